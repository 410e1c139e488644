/*
 * Holds the references through which tip code reaches its buttons, texts and images. The records
 * carry no behaviour beyond BindFields, which fills them by field name; the tip button and windows
 * read them afterwards. A reference may be empty, so it is tested before use.
 */
#pragma once
// The art records of the tips: the tip button and the gift, gold-item, guide and news windows.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class TipBtnArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnTip;
  engine::Ref<engine::Image> imgIcon;

  // A new reference also needs its line in BindFields, or it stays empty.
  void BindFields(engine::TemplateFields& fields);
};

class TipGiftArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtRewardCount;
  // Pays the reward times the window's multiplier after a rewarded ad; txtADReward shows that
  // larger sum.
  engine::Ref<engine::Button> btnAD;
  engine::Ref<engine::Text> txtAdMul;
  engine::Ref<engine::Text> txtADReward;
  // Shown 2 s after the window opens.
  engine::Ref<engine::Button> btnOK;

  void BindFields(engine::TemplateFields& fields);
};

class TipGoldItemArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnSell;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgIcon;

  void BindFields(engine::TemplateFields& fields);
};

class TipGuideArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Button> btnOK;
  engine::Ref<engine::Text> txtBtn;

  void BindFields(engine::TemplateFields& fields);
};

class TipNewsArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtNewsTitle;
  engine::Ref<engine::Text> txtNewsDesc;
  engine::Ref<engine::Button> btnOK;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
