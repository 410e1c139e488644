/*
 * Takes the price from a producer's seat info and puts it on a text that is turned to the camera.
 * The object is reused through the pool: SetData prepares it, LogicUpdate serves it while it is
 * shown, and ClearData ends its use.
 */
#include "features/parkscreens/Product.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "framework/camera/CameraMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "park/model/ProducerInfo.h"
#include "park/scene/Producer.h"

namespace {
const engine::ComponentRegistrar<Product> registerProduct;
}  // namespace

void Product::BindFields(engine::TemplateFields& fields) { fields("mTxtReward", mTxtReward); }

void Product::SetData(Tidewell::Producer& producer) {
  mProducer(&producer);
  const Tidewell::ProducerInfo* seat = producer.mProducerInfo();
  mRewardCoin = seat ? seat->UnitPrice() : 0.0;
  if (engine::Text* text = mTxtReward.Get()) {
    // ClearData leaves the text hidden, so an object that comes back from the pool has to be made
    // visible again.
    text->sceneObject().SetActive(true);
    text->SetText(Util::ShortStr(mRewardCoin, false, false));
  }
}

void Product::LogicUpdate() {
  engine::Text* text = mTxtReward.Get();
  const Pebblekit::CameraMgr* camera = Pebblekit::CameraMgr::Instance();
  if (text && camera) camera->LookCamera(text->sceneObject());
}

void Product::ClearData() {
  if (engine::Text* text = mTxtReward.Get()) text->sceneObject().SetActive(false);
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}
