#pragma once
// The currency bar's art record: the coin counter (its icon is where coin flights end), the diamond
// group with its counter (its icon is where diamond and biz-point flights end).

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class CoinArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Image> mImgCoin;
  engine::Ref<engine::Text> mTxtCoin;
  engine::Ref<engine::SceneObject> mGoDiamond;
  engine::Ref<engine::Image> mImgDiamond;
  engine::Ref<engine::Text> mTxtDiamond;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
