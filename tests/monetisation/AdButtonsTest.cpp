/*
 * Puts FreeBtn, AdTicketBtn and ConditionBtn over art views assembled from bare scene objects and
 * checks what a refresh shows and what a click leads to. SetAdLoaded fixes whether an ad can show,
 * a refresh turns a check result or a number of uses left into ad mode or normal mode, and Click
 * then fires the main button. Accepted clicks come back through mCommonEvent into the shared
 * Clicks recorder. The order matters: the ad state has to be set before the refresh, because the
 * refresh picks the mode that the click later acts on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "shell/RefIcon.h"
#include "monetisation/AdTicketBtn.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/ConditionBtn.h"
#include "monetisation/FreeBtn.h"
#include "monetisation/MonetisationFixture.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

// Hands back the new object itself, so a component can be added to it in the same expression.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  return engine::SceneObject::Create(name, &parent);
}

// What the owner heard: one entry per accepted click, true when an ad paid for it.
struct Clicks : engine::Trackable {
  // An empty list means that no click was accepted, so one comparison checks count, order and kind
  // of payment together.
  std::vector<bool> heard;
  void On(bool isAD) { heard.push_back(isAD); }
};

class AdButtonsTest : public montest::MonetisationTest {
 protected:
  // Wires up by hand the references that FreeBtn works with. txtAdDesc hangs under goADInfo, so
  // switching that one object covers the ad text as well.
  TQArt::FreeBtnArtView& FreeView() {
    engine::SceneObject& root = engine::SceneObject::Create("FreeBtn");
    auto& view = root.AddComponent<TQArt::FreeBtnArtView>();
    view.btnMain = &Child(root, "btnMain").AddComponent<engine::Button>();
    view.txtSubDesc = &Child(root, "txtSubDesc").AddComponent<engine::Text>();
    view.txtCost = &Child(root, "txtCost").AddComponent<engine::Text>();
    view.goADInfo = &Child(root, "goADInfo");
    view.txtAdDesc = &Child(*view.goADInfo, "txtAdDesc").AddComponent<engine::Text>();
    return view;
  }

  // The ticket text sits under mGoTicketInfo, which lets the button swap the ticket display for
  // the ad display by switching two objects.
  TQArt::AdTicketBtnArtView& TicketView() {
    engine::SceneObject& root = engine::SceneObject::Create("AdTicketBtn");
    auto& view = root.AddComponent<TQArt::AdTicketBtnArtView>();
    view.mBtnMain = &Child(root, "btnMain").AddComponent<engine::Button>();
    view.mGoADInfo = &Child(root, "goADInfo");
    view.mGoTicketInfo = &Child(root, "goTicketInfo");
    view.mTxtTicket = &Child(*view.mGoTicketInfo, "txtTicket").AddComponent<engine::Text>();
    return view;
  }

  // A condition button without its optional text and image.
  TQArt::ConditionBtnArtView& BareConditionView() {
    // txtReward and imgRewardType stay unset here. The reward test adds them to one view before it
    // builds the button and leaves them out of another.
    engine::SceneObject& root = engine::SceneObject::Create("ConditionBtn");
    auto& view = root.AddComponent<TQArt::ConditionBtnArtView>();
    view.btnMain = &Child(root, "btnMain").AddComponent<engine::Button>();
    view.goADInfo = &Child(root, "goADInfo");
    return view;
  }

  // Invokes the click event directly instead of simulating a touch, so tests check interactable()
  // separately.
  static void Click(const BaseADBtn& button) { button.mBtnMain()->onClick.Invoke(); }
  // Counts all requests so far, so a second click in the same test is expected to read 2, not 1.
  static std::size_t Haptics() { return engine::Haptics::Requests().size(); }

  // A fixture member outlives the buttons, which are locals of the test bodies, so a late call
  // from a button would still be recorded here.
  Clicks clicks;
};

// Ad mode needs three things at once: a failure that an ad can settle (coins short or a forced
// ad), a loaded ad and no force-off. A success stays clickable in normal mode with or without an
// ad, while a failure that gets no ad leaves the button greyed out.
TEST_F(AdButtonsTest, ModeAndInteractivityFollowTheResultAndWhetherAnAdCanShow) {
  struct Case {
    CheckResult result;
    bool adLoaded;
    // Keeps ad mode off even with an ad loaded: coins short gives ad mode in the first row, and
    // the same result with this flag gives a disabled button in the second.
    bool forceOff;
    bool adMode;
    bool interactable;
  };
  const CheckResult coinsShort = CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  const CheckResult forceAD = CheckResult::BuildFail(CheckStatus::Fail_ForceAD);
  // Stands for a failure that watching an ad does not settle, so a loaded ad must not make the
  // button clickable.
  const CheckResult otherFail = CheckResult::BuildFail(CheckStatus::Fail_Wait);
  const std::vector<Case> cases = {
      {coinsShort, true, false, true, true},          {coinsShort, true, true, false, false},
      {coinsShort, false, false, false, false},       {forceAD, true, false, true, true},
      {otherFail, true, false, false, false},         {CheckResult::DefaultSuccess, true, false, false, true},
      {CheckResult::DefaultSuccess, false, false, false, true},
  };
  TQArt::FreeBtnArtView& view = FreeView();
  // One button goes through all rows, so each row also proves that the state of the row before is
  // overwritten. The second row, for instance, has to take down the ad info that the first one put
  // up.
  FreeBtn button(view);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    SetAdLoaded(c.adLoaded);
    // The cost is the same in each row, and 1500 has to read "1.5K" whatever the mode.
    button.RefreshAD(c.result, CommonAdType::CommonAD_UnlockBlock, c.forceOff, 1500.0);
    EXPECT_EQ(button.mADActived(), c.adMode);
    EXPECT_EQ(view.btnMain->interactable(), c.interactable);
    EXPECT_EQ(view.goADInfo->IsActiveSelf(), c.adMode);
    EXPECT_EQ(view.txtCost->text(), "1.5K");
  }
  // The last row is in normal mode, so the ad text carries the cost even while goADInfo is hidden.
  EXPECT_EQ(view.txtAdDesc->text(), "1.5K");
  EXPECT_FALSE(view.txtSubDesc->sceneObject().IsActiveSelf());
}

// The click only asks for the ad. The action waits for the reward, which arrives separately
// through EarnReward, and is then reported with true.
TEST_F(AdButtonsTest, AnAdModeClickRunsTheActionOnlyOnceTheAdHasPaid) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  button.mCommonEvent.Add({&clicks, &Clicks::On});
  SetAdLoaded(true);
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), CommonAdType::CommonAD_UnlockBlock,
                   false, 10.0);
  // Capturing starts after the refresh, so the lines found below come from the click or from what
  // follows it.
  engine::LogCapture log;
  Click(button);
  EXPECT_TRUE(clicks.heard.empty());
  // The haptic answers the touch itself and does not wait for the ad to pay.
  EXPECT_EQ(Haptics(), 1u);
  EXPECT_TRUE(log.Contains("DataMgr commonAdType:CommonAD_UnlockBlock"));

  // Closed without a reward: nothing.
  for (int frame = 0; frame < 10; ++frame) player.Step(0.1f);
  // Ten frames of 0.1 make a full second, so the action is not started by time passing.
  EXPECT_TRUE(clicks.heard.empty());

  EarnReward();
  EXPECT_EQ(clicks.heard, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains("SuccessAD adType CommonAD_UnlockBlock"));
  // A reward earned by watching is not counted against the no-ads cap.
  EXPECT_EQ(Store().GetString("NoAdLimit_Keys"), "");
}

// Covers both clicks that need no reward: one in normal mode, which runs the action at once and
// reports false, and one in ad mode whose ad has gone by the time of the click.
TEST_F(AdButtonsTest, ANormalClickRunsTheActionWithTheHapticAndALostAdOnlyShowsTheToast) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  button.mCommonEvent.Add({&clicks, &Clicks::On});
  button.RefreshAD(CheckResult::DefaultSuccess, CommonAdType::CommonAD_UnlockBlock, false, 10.0);
  Click(button);
  EXPECT_EQ(clicks.heard, std::vector<bool>{false});
  EXPECT_EQ(Haptics(), 1u);

  // The ad is there for the refresh and gone before the click. Unloading it before the refresh
  // would give a disabled button in normal mode instead of the lost-ad case.
  SetAdLoaded(true);
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), CommonAdType::CommonAD_UnlockBlock,
                   false, 10.0);
  SetAdLoaded(false);
  Click(button);
  // Still the single entry from the first click, so the lost ad ran no action, though the haptic
  // count below did go up.
  EXPECT_EQ(clicks.heard, std::vector<bool>{false});
  EXPECT_EQ(Haptics(), 2u);
  // An assertion that stops the test, because the next line reads through this pointer.
  ASSERT_NE(MsgTipWindow::Instance(), nullptr);
  EXPECT_EQ(MsgTipWindow::Instance()->mMsgTipArtWin->txtTitle->text(), "Please wait, AD not ready");
}

// Tries the two ways of having no working trigger: the flag set without an instance, then an
// instance with the flag cleared. Both clicks must report false.
TEST_F(AdButtonsTest, WithoutAnInterstitialTriggerAClickIsAlwaysTheAction) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  button.mCommonEvent.Add({&clicks, &Clicks::On});
  button.RefreshAD(CheckResult::DefaultSuccess, CommonAdType::CommonAD_UnlockBlock, false, 10.0);
  // The click must cope with the flag being true while no instance exists.
  AdTriggerMgr::IsEnabled = true;  // switched on but never created
  Click(button);
  AdTriggerMgr::IsEnabled = false;
  AdTriggerMgr::Create().mCurShowAdTime = 500.0f;
  // Create leaves IsEnabled true, as the trigger tests check, so the flag has to be cleared again
  // after it. The 500 seconds are well past the 120 at which those tests find an interstitial due.
  AdTriggerMgr::IsEnabled = false;
  Click(button);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(clicks.heard, (std::vector<bool>{false, false}));
}

// Here the trigger is enabled and its time has run out, but no interstitial is loaded. The log
// line proves that the click did ask the trigger before it fell through to the action.
TEST_F(AdButtonsTest, ATriggerWithoutAReadyInterstitialLeavesTheClickToTheAction) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  button.mCommonEvent.Add({&clicks, &Clicks::On});
  button.RefreshAD(CheckResult::DefaultSuccess, CommonAdType::CommonAD_UnlockBlock, false, 10.0);
  AdTriggerMgr& trigger = AdTriggerMgr::Create();
  trigger.mCurShowAdTime = 500.0f;
  engine::LogCapture log;
  Click(button);
  EXPECT_EQ(clicks.heard, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("Ad Not Ready"));
}

// A locked result hides the view's whole object, while the top level keeps it visible but
// disabled.
TEST_F(AdButtonsTest, LockedHidesACostButtonWholeAndTheTopLevelReadsMax) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_Locked), CommonAdType::CommonAD_UnlockBlock, false, 5.0);
  EXPECT_FALSE(view.sceneObject().IsActiveSelf());
  // The same view was hidden by the refresh before, so this one also has to switch it back on. The
  // cost of 5 passed in gives way to "Max".
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_MAX), CommonAdType::CommonAD_UnlockBlock, false, 5.0);
  EXPECT_TRUE(view.sceneObject().IsActiveSelf());
  EXPECT_EQ(view.txtCost->text(), "Max");
  EXPECT_FALSE(view.btnMain->interactable());
  EXPECT_EQ(button.ArtObject(), &view.sceneObject());
  EXPECT_EQ(button.txtSubDesc(), view.txtSubDesc.Get());
}

// The first coins-short refresh enters ad mode at once. A repeat drops out of it, shows the new
// cost straight away and returns to ad mode about a second later.
TEST_F(AdButtonsTest, RightAfterCoinsRunShortTheAdWaitsASecondAndANewerRefreshWins) {
  TQArt::FreeBtnArtView& view = FreeView();
  FreeBtn button(view);
  SetAdLoaded(true);
  const CheckResult coinsShort = CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  button.RefreshADWithDelay(coinsShort, CommonAdType::CommonAD_UnlockBlock, 10.0);
  EXPECT_TRUE(button.mADActived());

  button.RefreshADWithDelay(coinsShort, CommonAdType::CommonAD_UnlockBlock, 20.0);
  EXPECT_FALSE(button.mADActived());
  EXPECT_EQ(view.txtCost->text(), "20");
  // Nine frames reach 0.9 seconds and the two after them 1.1. Checking on either side of the full
  // second keeps float rounding in the summed frames from deciding the result.
  for (int frame = 0; frame < 9; ++frame) player.Step(0.1f);
  EXPECT_FALSE(button.mADActived());
  for (int frame = 0; frame < 2; ++frame) player.Step(0.1f);
  EXPECT_TRUE(button.mADActived());

  // A success arriving while the delay runs is not overwritten by it.
  button.RefreshADWithDelay(coinsShort, CommonAdType::CommonAD_UnlockBlock, 30.0);
  // Replaces the coins-short refresh that is still waiting. If that one were not dropped, it would
  // bring back the failure and ad mode a second later.
  button.RefreshADWithDelay(CheckResult::DefaultSuccess, CommonAdType::CommonAD_UnlockBlock, 30.0);
  // One and a half seconds, well past the point where the replaced delay would have run out.
  for (int frame = 0; frame < 15; ++frame) player.Step(0.1f);
  EXPECT_TRUE(button.mCheckResult().mSuccess);
  EXPECT_FALSE(button.mADActived());
}

// The inner block destroys the button while a reward and a delayed refresh are both outstanding.
// Either could still come in later, and neither may reach the button or its listener.
TEST_F(AdButtonsTest, ButtonsGoneBeforeTheirRewardOrDelayAreNeverCalled) {
  SetAdLoaded(true);
  const CheckResult coinsShort = CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  {
    FreeBtn button(FreeView());
    button.mCommonEvent.Add({&clicks, &Clicks::On});
    button.RefreshAD(coinsShort, CommonAdType::CommonAD_UnlockBlock, false, 10.0);
    // The click has to come before the delayed refresh, because a repeated coins-short refresh
    // takes the button out of ad mode and the click would then ask for no ad.
    Click(button);
    button.RefreshADWithDelay(coinsShort, CommonAdType::CommonAD_UnlockBlock, 10.0);
  }
  // Delivers the reward after the button is gone. The frames that follow carry the clock past the
  // delay.
  EarnReward();
  for (int frame = 0; frame < 15; ++frame) player.Step(0.1f);
  EXPECT_TRUE(clicks.heard.empty());
}

// A maximum of -1 gives the FREE texts, with the number left out at zero; otherwise the text is
// left/max. Ad mode starts only when no uses are left and an ad is loaded, so 2 of 3 stays normal
// despite the ad, and 0 of 3 switches over.
TEST_F(AdButtonsTest, TicketTextsAndModesByUsesLeft) {
  struct Case {
    int left;
    int max;
    bool adLoaded;
    std::string text;
    bool adMode;
    bool interactable;
  };
  const std::vector<Case> cases = {
      {1, -1, false, "FREE 1", false, true}, {0, -1, false, "FREE", false, false},
      {0, -1, true, "FREE", true, true},     {2, 3, true, "2/3", false, true},
      {0, 3, true, "0/3", true, true},
  };
  TQArt::AdTicketBtnArtView& view = TicketView();
  AdTicketBtn button(view);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetAdLoaded(c.adLoaded);
    button.RefreshAD(c.left, c.max, CommonAdType::CommonAD_Spin, false);
    EXPECT_EQ(view.mTxtTicket->text(), c.text);
    EXPECT_EQ(button.mADActived(), c.adMode);
    EXPECT_EQ(view.mBtnMain->interactable(), c.interactable);
    // One of the two displays is up at a time. A button with neither uses nor an ad keeps the
    // ticket display and is merely disabled.
    EXPECT_EQ(view.mGoTicketInfo->IsActiveSelf(), !c.adMode);
    EXPECT_EQ(view.mGoADInfo->IsActiveSelf(), c.adMode);
  }
}

// Follows one button through an ad reward, a plain success and a lock, then repeats the ad case on
// a view without the optional parts.
TEST_F(AdButtonsTest, RewardButtonsShowTheirRewardAndIconAndHideWholeWhileLocked) {
  // The icon table is loaded first because the sprites compared below are looked up by dataMgr.
  BaseRefDataMgr::LoadTableNow(RefIcon::cacheMap, "");
  // Without this check a missing sprite on both sides would compare equal and the icon test would
  // pass for nothing.
  ASSERT_NE(dataMgr->Sprite_Diamond(), nullptr);
  TQArt::ConditionBtnArtView& view = BareConditionView();
  view.txtReward = &Child(view.sceneObject(), "txtReward").AddComponent<engine::Text>();
  view.imgRewardType = &Child(view.sceneObject(), "imgRewardType").AddComponent<engine::Image>();
  ConditionBtn button(view);
  SetAdLoaded(true);
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_ForceAD), CommonAdType::CommonAD_MissionSkip, false,
                   RewardType::Diamond, 25.0);
  EXPECT_EQ(view.imgRewardType->sprite(), dataMgr->Sprite_Diamond());
  EXPECT_EQ(view.txtReward->text(), "25");
  EXPECT_TRUE(view.goADInfo->IsActiveSelf());
  // BizPoint is expected to show the coin sprite, not one of its own. The amount of 2500000
  // shortens to "2.5M".
  button.RefreshAD(CheckResult::DefaultSuccess, CommonAdType::CommonAD_MissionSkip, false, RewardType::BizPoint,
                   2500000.0);
  EXPECT_EQ(view.imgRewardType->sprite(), dataMgr->Sprite_Coin());
  EXPECT_EQ(view.txtReward->text(), "2.5M");
  EXPECT_FALSE(view.goADInfo->IsActiveSelf());
  button.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_Locked), CommonAdType::CommonAD_MissionSkip, false,
                   RewardType::Coin, 1.0);
  EXPECT_FALSE(view.sceneObject().IsActiveSelf());
  EXPECT_EQ(button.ArtObject(), &view.sceneObject());

  // The optional parts may be missing.
  TQArt::ConditionBtnArtView& bare = BareConditionView();
  ConditionBtn bareButton(bare);
  // Neither a reward text nor an image is set here, so the refresh must skip both and still put up
  // the ad info.
  bareButton.RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_ForceAD), CommonAdType::CommonAD_MissionSkip, false,
                       RewardType::Coin, 1.0);
  EXPECT_TRUE(bare.goADInfo->IsActiveSelf());
}

// With no-ads owned, the click itself pays and no EarnReward is needed. Each such use counts
// against the placement's cap, and a used-up cap disables the button even though an ad is loaded.
TEST_F(AdButtonsTest, UnderNoAdsAnAdClickPaysAtOnceUntilThePlacementsDailyCap) {
  NoAdMgr& noAds = StartNoAds();
  noAds.NoAd();
  SetAdLoaded(true);
  // Lowers the cap for this placement to 2, so the two clicks in the loop use it up exactly.
  dataMgr->mCommonAd2CountDict.Set(CommonAdType::CommonAD_Spin, 2);
  TQArt::AdTicketBtnArtView& view = TicketView();
  AdTicketBtn button(view);
  button.mCommonEvent.Add({&clicks, &Clicks::On});
  for (int use = 0; use < 2; ++use) {
    button.RefreshAD(0, -1, CommonAdType::CommonAD_Spin, false);
    // Stops the test if the cap bites too early, since a click outside ad mode would say nothing
    // about the no-ads path.
    ASSERT_TRUE(button.mADActived());
    Click(button);
  }
  EXPECT_EQ(clicks.heard, (std::vector<bool>{true, true}));
  EXPECT_EQ(noAds.QueryUsedCount(CommonAdType::CommonAD_Spin), 2);
  button.RefreshAD(0, -1, CommonAdType::CommonAD_Spin, false);
  EXPECT_FALSE(button.mADActived());
  EXPECT_FALSE(view.mBtnMain->interactable());

  // Moves the local clock to another day. The next refresh then finds uses available again, with
  // the same button and no other reset.
  clock.SetLocal({2025, 3, 10, 8, 0, 0, 0});
  button.RefreshAD(0, -1, CommonAdType::CommonAD_Spin, false);
  EXPECT_TRUE(button.mADActived());
}

}  // namespace
