/*
 * Keeps a list of named debug actions and puts text labels with mesh counts on the scene's shapes.
 * ShowTriangles repeats a counting pass, which hands the counts of each shape that has a mesh to
 * SetTriangleLabel; that finds the object's label or makes one. mLabels ties objects to labels
 * through references, which are tested or compared after Get rather than assumed to be set.
 */
#include "framework/debug/DebugMgr.h"

#include <utility>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Shape.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/camera/CameraMgr.h"
#include "framework/render/DynamicFrameMgr.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/Util.h"

namespace Pebblekit {
namespace {
const engine::ComponentRegistrar<DebugMgr> registerDebugMgr;
constexpr float kTriangleInterval = 1.0f;
}  // namespace

void DebugMgr::BindFields(engine::TemplateFields& fields) {
  fields("ForceAdNotReady", ForceAdNotReady);
  fields("_IsShowTriangleNum", _IsShowTriangleNum);
  fields("_IsShowVertex", _IsShowVertex);
  fields("mTriangleLabelTxt", mTriangleLabelTxt);
  fields("mBaseFontSize", mBaseFontSize);
  fields("mDefaultColor", mDefaultColor);
  fields("mBigThan", mBigThan);
  fields("mBigThanColor", mBigThanColor);
}

void DebugMgr::SetDebug(bool on) {
  // Hands the registry a callback that turns the static flag off again, since the flag belongs to
  // no instance.
  SingletonRegistry::Track([] { sIsDebug = false; });
  sIsDebug = on;
}

void DebugMgr::InitSingleton() {
  AddDebugMenu("60FPS", [] { engine::DisplaySettings::SetTargetFrameRate(60); });
  AddDebugMenu("Dynamic", [] {
    // The manager is looked up when the entry runs, not when it is registered, so its absence just
    // makes the entry do nothing.
    if (DynamicFrameMgr* dynamic = DynamicFrameMgr::Instance()) dynamic->IncForceDynamic();
  });
}

void DebugMgr::AddDebugMenu(std::string menuName, engine::HotKey keyCode, Action action) {
  _menus.push_back({std::move(menuName), keyCode, std::move(action)});
}

void DebugMgr::AddDebugMenu(std::string menuName, Action action) {
  AddDebugMenu(std::move(menuName), engine::HotKey::None, std::move(action));
}

engine::Routine DebugMgr::ShowTriangles() {
  // Counts first and waits afterwards, so the first labels need no delay; the loop has no exit of
  // its own.
  for (;;) {
    CountTriangles();
    co_await engine::WaitSeconds{kTriangleInterval};
  }
}

void DebugMgr::CountTriangles() {
  const std::vector<engine::Shape*> shapes = engine::Scene::FindComponents<engine::Shape>();
  engine::Log::Info(engine::Culture::Format("ShowTriangles meshFilters:{0}", shapes.size()));
  for (engine::Shape* shape : shapes) {
    // The mesh the world drawing draws: set by code, or built from the shape's kind.
    const engine::ShapeMesh* mesh = shape->DrawnMesh();
    if (!mesh) {
      engine::Log::Warning("ShowTriangles no mesh:" + shape->name() + " ");
      continue;
    }
    SetTriangleLabel(shape->sceneObject(), mesh->triangleCount(), mesh->vertexCount());
  }
}

void DebugMgr::SetTriangleLabel(engine::SceneObject& trans, int triangleCount, int vertexCount) {
  engine::Text* label = FindLabel(trans);
  if (!label) {
    label = MakeLabel(trans);
    if (!label) return;
    label->SetText(Util::ShortStr(_IsShowVertex ? vertexCount : triangleCount, false));
    // Integer division adds one size step per full thousand triangles: with the base of 30, 4500
    // triangles give 34. Size and colour follow the triangle count even when the text shows
    // vertices.
    label->SetFontSize(mBaseFontSize + triangleCount / 1000);
    // The limit itself already counts as big: at 2000, 1999 triangles keep the default colour and
    // 2000 do not.
    label->SetColor(triangleCount < mBigThan ? mDefaultColor : mBigThanColor);
    label->sceneObject().SetActive(true);
  }
  // Runs for new and existing labels alike, so a moved shape gets its label back on the next pass.
  engine::SceneObject& object = label->sceneObject();
  object.SetPosition(trans.position());
  if (const CameraMgr* cameras = CameraMgr::Instance()) cameras->LookCamera(object);
}

void DebugMgr::ClearTriangleLabels() {
  for (const TriangleLabel& entry : mLabels) {
    if (engine::Text* label = entry.label.Get()) label->sceneObject().Destroy();
  }
  mLabels.clear();
}

engine::Text* DebugMgr::FindLabel(const engine::SceneObject& trans) const {
  for (const TriangleLabel& entry : mLabels) {
    // Matches by object identity, so shapes sharing a name keep separate labels.
    if (entry.target.Get() == &trans) return entry.label.Get();
  }
  return nullptr;
}

engine::Text* DebugMgr::MakeLabel(engine::SceneObject& trans) {
  const engine::Text* original = mTriangleLabelTxt.Get();
  if (!original) {
    engine::Log::Error("DebugMgr has no mTriangleLabelTxt to label " + trans.name());
    return nullptr;
  }
  const engine::SceneObject& source = original->sceneObject();
  engine::SceneObject& copy = engine::SceneObject::Create(source.name() + "(Clone)", source.parent());
  // Stays inactive until SetTriangleLabel has set text, size and colour, so no half-prepared label
  // shows.
  copy.SetActive(false);
  copy.SetLayer(source.layer());
  copy.SetLocalScale(source.localScale());
  engine::Text& label = copy.AddComponent<engine::Text>();
  label.SetPointerTarget(original->pointerTarget());
  // Recording the pair lets the next pass reuse this label instead of making another.
  mLabels.push_back({engine::Ref<engine::SceneObject>(trans), engine::Ref<engine::Text>(label)});
  return &label;
}

}  // namespace Pebblekit
