/*
 * Drives a pooled floating earn text through SetData, frame runs and ClearData, and checks its
 * label, its icon and what its owner is told. The tests take the text from the pool under one
 * template name and hand it a recording owner, which shows a missing end call as well as a
 * repeated one. Game time is advanced with Run, so the expected ends can be placed to the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoinFxFixture.h"
#include "engine/core/Time.h"
#include "framework/util/Util.h"
#include "ui/coin/FxEarnProxy.h"

namespace {

// Keeps the calls in order, so a text that reported its end twice would show up as two entries.
struct Owner : IFlyTxtParent {
  std::vector<IFlyTxtChild*> hidden;
  void HideEarn(IFlyTxtChild& child) override { hidden.push_back(&child); }
};

class FxEarnProxyTest : public CoinFxTest {
 protected:
  static FxEarnProxy& Take() { return Taken<FxEarnProxy>("Particle/CoinFlyTxt"); }
  static std::string Text(const FxEarnProxy& proxy) { return proxy.txtEarn->text(); }
  static bool IconShown(const FxEarnProxy& proxy) { return proxy.mImg->sceneObject().IsActiveSelf(); }
};

TEST_F(FxEarnProxyTest, EachStyleWritesItsPrefixAndTheUnflooredShortForm) {
  struct Case {
    FxEarnType type;
    double gain;
    bool showDecimal;
    std::string text;
    bool icon;
  };
  const std::vector<Case> cases = {
      {FxEarnType::Default, 1500.0, false, "+" + Util::ShortStr(1500.0, false, false), true},
      {FxEarnType::Default, 1999.0, false, "+" + Util::ShortStr(1999.0, false, false), true},
      {FxEarnType::Gold, 12.5, true, "+" + Util::ShortStr(12.5, true, false), true},
      {FxEarnType::Silver, 7.0, false, "+7", true},
      {FxEarnType::Damage, 3.0, false, "-3", false},
      {FxEarnType::HP, 2.25, false, "+" + Util::ShortStr(2.25, true, false), false},
  };
  Owner owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.type)));
    FxEarnProxy& text = Take();
    // The prefix is a template field, so it is set here to keep the expected strings independent
    // of the template.
    text.mPreStr = "+";
    text.SetData(c.gain, &owner, c.type, c.showDecimal);
    EXPECT_EQ(Text(text), c.text);
    EXPECT_EQ(IconShown(text), c.icon);
    text.ClearData();
  }
  // Guards the 1999 case: if the floored and unfloored forms were equal, it could not prove that
  // SetData passes false as the last argument.
  EXPECT_NE(Util::ShortStr(1999.0, false, false), Util::ShortStr(1999.0, false, true)) << "the case shows no floor";

  // A style outside the five leaves the text as it was.
  FxEarnProxy& text = Take();
  text.SetData(5.0, &owner, FxEarnType::Damage, false);
  // The label stays at -5, although this call still takes the owner and restarts the timer.
  text.SetData(9.0, &owner, static_cast<FxEarnType>(9), false);
  EXPECT_EQ(Text(text), "-5");
}

TEST_F(FxEarnProxyTest, DisappearsAfterTwoSecondsOfGameTimeAndTellsItsOwnerOnce) {
  Owner owner;
  FxEarnProxy& text = Take();
  text.SetData(10.0, &owner);
  Run(1.0f);
  engine::Time::SetClockRate(0.0f);
  Run(5.0f);
  EXPECT_TRUE(text.sceneObject().IsActiveSelf());
  engine::Time::SetClockRate(1.0f);
  // One second has counted so far, since the five at clock rate 0 add nothing; stopping one frame
  // short of two seconds pins the end to that last frame.
  Run(1.0f - kFrame);
  EXPECT_TRUE(text.sceneObject().IsActiveSelf());
  Run(kFrame);
  EXPECT_FALSE(text.sceneObject().IsActiveSelf());
  EXPECT_EQ(owner.hidden, (std::vector<IFlyTxtChild*>{&text}));
  EXPECT_EQ(text.OnClear, nullptr);
  EXPECT_EQ(text.sceneObject().parent(), ObjectPool::Instance().PoolTrans());
}

TEST_F(FxEarnProxyTest, ATextClearedEarlyIsNotClearedAgainByItsOldTimer) {
  Owner first;
  Owner second;
  FxEarnProxy& text = Take();
  text.SetData(10.0, &first);
  Run(1.0f);
  text.ClearData();
  EXPECT_EQ(first.hidden.size(), 1u);

  // Reused at once by another owner: the old timer would have ended it one second in.
  FxEarnProxy& again = Take();
  ASSERT_EQ(&again, &text);
  again.SetData(20.0, &second);
  Run(1.5f);
  EXPECT_TRUE(again.sceneObject().IsActiveSelf());
  EXPECT_TRUE(second.hidden.empty());
  Run(0.5f);
  EXPECT_EQ(second.hidden.size(), 1u);
  EXPECT_EQ(first.hidden.size(), 1u);

  // Clearing again after the end tells nobody.
  again.ClearData();
  EXPECT_EQ(second.hidden.size(), 1u);
}

}  // namespace
