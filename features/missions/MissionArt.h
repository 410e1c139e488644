#pragma once
// The art records of the mission window and of one of its rows.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "monetisation/AdBtnArtViews.h"
#include "ui/art/ScrollListArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class MissionArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<ScrollListArtView> mScrollListArtView;

  void BindFields(engine::TemplateFields& fields);
};

class MissionItemArtView : public ArtRecord {
 public:
  // The row's sliding background.
  engine::Ref<engine::UiRect> bg;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::Text> txtProfress;  // optional
  engine::Ref<ConditionBtnArtView> btnComplete;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
