/*
 * Drives WindowMgr and small probe windows through opening, closing, ticking, layering and
 * tapping, with templates built in code instead of loaded from assets. The windows write each hook
 * call into a shared journal, and Take() hands back what has gathered and empties it, so an
 * expectation covers just the calls since the previous Take(). Tests therefore register a template
 * first, act, step frames when a tween has to run, and then compare the journal in exact order.
 * Tests that loop over cases rebuild the statics and the UI root in every round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "shell/events/AppEvents.h"

namespace {

using namespace windowtest;
using TQArt::OpenAnimType;
using TQArt::WindowType;

// Writes the window manager's open and close broadcasts into the probe journal.
struct BusLog : engine::Trackable {
  // Subscribes on construction, so a test declares it before the action whose broadcasts it wants.
  // Without one the journal holds hook calls alone, which is why some tests expect the same
  // opening with no open-event entry.
  BusLog() {
    Pebblekit::EventManager::AddListener(this, &BusLog::Opened);
    Pebblekit::EventManager::AddListener(this, &BusLog::Closed);
  }
  void Opened(const LGEventOpenWindow& e) { TheJournal().push_back("open-event " + e.mName); }
  void Closed(const LGEventCloseWindow& e) { TheJournal().push_back("close-event " + e.mName); }
};

// Follows a window with 0.3 s scale tweens through open, close and a second open. It pins down
// which hooks run inside the call and which wait for the end of the tween.
TEST_F(WindowTest, HooksRunInOrderOnOpenAndClose) {
  Register<WinA>({.open = OpenAnimType::Scale, .close = OpenAnimType::Scale, .animTime = 0.3f});
  BusLog bus;
  WinA* window = WinA::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Take(), (Journal{"WinA.InitCtrl"}));

  WinA::OpenWindow();
  // With a tween, the open broadcast goes out while the animation is still ahead and OnOpen comes
  // last. Without a tween OnOpen already runs inside the call, before the broadcast, as the group
  // test further down shows.
  EXPECT_EQ(Take(), (Journal{"WinA.OnPreOpen", "WinA.InitMsg", "open-event WinA"}));
  EXPECT_TRUE(window->sceneObject().IsActiveSelf());
  EXPECT_TRUE(window->hasOpen);
  // The tween takes six default frames: after five nothing has been logged, and the sixth brings
  // OnOpen.
  Frames(5);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"WinA.OnOpen"}));
  EXPECT_FALSE(window->tweener.IsActive());

  WindowMgr::Instance().CloseWindow<WinA>();
  // Closing drops the message handlers first, then runs OnPreClose and broadcasts, all before the
  // first frame of the tween.
  EXPECT_EQ(Take(), (Journal{"WinA.ClearMsg", "WinA.OnPreClose", "close-event WinA"}));
  EXPECT_FALSE(window->hasOpen);
  // hasOpen turns false at once, but the object has to stay active until the tween ends, or the
  // closing animation could not be seen. OnClose and the deactivation come together six frames
  // later.
  EXPECT_TRUE(window->sceneObject().IsActiveSelf());
  Frames(6);
  EXPECT_EQ(Take(), (Journal{"WinA.OnClose"}));
  EXPECT_FALSE(window->sceneObject().IsActiveSelf());

  // A second open runs the open hooks again but not InitCtrl.
  WinA::OpenWindow();
  Frames(6);
  EXPECT_EQ(Take(), (Journal{"WinA.OnPreOpen", "WinA.InitMsg", "open-event WinA", "WinA.OnOpen"}));
}

// Asking for the instance must give a closed, inactive window whether its template is active or
// not, and InitCtrl must run once in both cases.
TEST_F(WindowTest, InstanceMakesTheWindowClosedWithInitCtrlRunOnce) {
  for (const bool activeTemplate : {false, true}) {
    ResetStatics();
    MakeRoot();
    Register<WinA>({.activeTemplate = activeTemplate});
    WinA* window = WinA::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Take(), (Journal{"WinA.InitCtrl"})) << activeTemplate;
    ASSERT_NE(window->mArtWin, nullptr);
    EXPECT_FALSE(window->hasOpen);
    EXPECT_FALSE(window->sceneObject().IsActiveSelf());
    EXPECT_EQ(window->sceneObject().name(), "Win_WinA");
    // A second request returns the same window. The journal after the next open has no further
    // InitCtrl, so neither this call nor the open sets the window up again.
    EXPECT_EQ(WinA::Instance(), window);
    WinA::OpenWindow();
    EXPECT_EQ(Take(), (Journal{"WinA.OnPreOpen", "WinA.InitMsg", "WinA.OnOpen"}));
    EXPECT_NE(window->canvasGroup.Get(), nullptr);
  }
}

// The template brings no WinB component, so the manager has to add one. The InitCtrl entry shows
// that an added component goes through the same setup as one that came with the template.
TEST_F(WindowTest, TemplateWithoutWindowComponentGetsOneOfTheClass) {
  WindowMgr::Instance().RegPrefab(WindowPrefab("Win_WinB", [] () -> engine::SceneObject& {
    return BuildWindow("Win_WinB", {}, nullptr);
  }));
  WinB* window = WinB::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Take(), (Journal{"WinB.InitCtrl"}));
}

// Stops the game clock and checks that windows still animate, using an ordinary tween of the same
// length as the control.
TEST_F(WindowTest, WindowTweensRunOnUnscaledTime) {
  Register<WinA>({.open = OpenAnimType::Position,
                  .close = OpenAnimType::Position,
                  .animTime = 0.3f,
                  .defaultPos = {0.0f, -2000.0f, 0.0f},
                  .openPos = {0.0f, 0.0f, 0.0f}});
  engine::SceneObject& effect = engine::SceneObject::Create("effect");
  engine::Tweens::LocalMove(effect, {10.0f, 0.0f, 0.0f}, 0.3f);
  engine::Time::SetClockRate(0.0f);
  WinA::OpenWindow();
  engine::SceneObject& object = WinA::Instance()->sceneObject();
  // The start position is set inside OpenWindow, before any frame, so the window does not flash at
  // its open position first.
  EXPECT_EQ(object.localPosition(), (engine::Vec3{0.0f, -2000.0f, 0.0f}));
  // Three frames of 0.1 s cover the 0.3 s tween exactly, and OnOpen is the last entry although the
  // clock rate is zero.
  Frames(3, 0.1f);
  EXPECT_EQ(object.localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Take().back(), "WinA.OnOpen");
  WindowMgr::Instance().CloseWindow<WinA>();
  Frames(3, 0.1f);
  EXPECT_EQ(Take().back(), "WinA.OnClose");
  EXPECT_EQ(object.localPosition(), (engine::Vec3{0.0f, -2000.0f, 0.0f}));
  // The plain tween ran over the same frames and has not moved, so it was the window tweens that
  // ignored the clock rate.
  EXPECT_EQ(effect.localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

// Opens and closes a window with each kind in the table and compares scale and alpha at both ends.
// Scale kinds end closed at zero scale, alpha kinds at zero alpha, and a property that the kind
// does not animate stays at one throughout.
TEST_F(WindowTest, EveryAnimationKindSetsItsStartAndEndState) {
  struct Case {
    OpenAnimType type;
    engine::Vec3 openedScale;
    float openedAlpha;
    engine::Vec3 closedScale;
    float closedAlpha;
  };
  const engine::Vec3 one{1.0f, 1.0f, 1.0f}, zero{};
  const Case cases[] = {
      {OpenAnimType::None, one, 1.0f, one, 1.0f},          {OpenAnimType::Scale, one, 1.0f, zero, 1.0f},
      {OpenAnimType::Alpha, one, 1.0f, one, 0.0f},         {OpenAnimType::ScaleAndAlpha, one, 1.0f, zero, 0.0f},
      {OpenAnimType::Custom, one, 1.0f, one, 1.0f},
  };
  for (const Case& c : cases) {
    ResetStatics();
    MakeRoot();
    engine::LogCapture log;
    Register<WinA>({.open = c.type, .close = c.type});
    WinA::OpenWindow();
    WinA* window = WinA::Instance();
    // One frame in, the animated property must still be below one, which proves that opening
    // starts from the hidden state. The end values alone would also be right if nothing had moved.
    Frames(1);
    if (c.type == OpenAnimType::Scale || c.type == OpenAnimType::ScaleAndAlpha) {
      EXPECT_LT(window->sceneObject().localScale().x, 1.0f);
    }
    if (c.type == OpenAnimType::Alpha || c.type == OpenAnimType::ScaleAndAlpha) {
      EXPECT_LT(window->canvasGroup->alpha(), 1.0f);
    }
    Frames(10);
    EXPECT_EQ(window->sceneObject().localScale(), c.openedScale) << static_cast<int>(c.type);
    EXPECT_EQ(window->canvasGroup->alpha(), c.openedAlpha) << static_cast<int>(c.type);
    WindowMgr::Instance().CloseWindow<WinA>();
    Frames(10);
    EXPECT_EQ(window->sceneObject().localScale(), c.closedScale) << static_cast<int>(c.type);
    EXPECT_EQ(window->canvasGroup->alpha(), c.closedAlpha) << static_cast<int>(c.type);
    const Journal journal = Take();
    // One OnOpen for each round, even for the kinds without a tween, where it runs during the call
    // and the later frames must not repeat it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "WinA.OnOpen"), 1);
    EXPECT_EQ(journal.back(), "WinA.OnClose");
    // Custom opens and closes like None but logs a not-implemented line each way, hence two for
    // one open and one close.
    EXPECT_EQ(log.Count("未实现"), c.type == OpenAnimType::Custom ? 2u : 0u);
  }
}

// Interrupts the six-frame tweens twice: closed after two frames, reopened after two more. Of the
// three tweens only the last may finish, so the journal has one OnOpen and no OnClose.
TEST_F(WindowTest, ReopeningDuringTheCloseTweenKillsItAndClosingDuringTheOpenTween) {
  Register<WinA>({.open = OpenAnimType::Scale, .close = OpenAnimType::Scale, .animTime = 0.3f});
  WinA::OpenWindow();
  Frames(2);
  WindowMgr::Instance().CloseWindow<WinA>();
  Frames(2);
  WinA::OpenWindow();
  Frames(10);
  const Journal journal = Take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "WinA.OnOpen"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "WinA.OnClose"), 0);
  EXPECT_EQ(journal.back(), "WinA.OnOpen");
  EXPECT_TRUE(WinA::Instance()->sceneObject().IsActiveSelf());
  // The final opening must reach full scale although it began while the window was partly shrunk.
  EXPECT_EQ(WinA::Instance()->sceneObject().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

// Closes itself as soon as its open tween ends.
class Blink : public ProbeWindow<Blink> {
 public:
  // The base call comes first so that the journal records OnOpen before the close begins. The
  // close tween is then started from within the hook that ends the open tween.
  void OnOpen() override {
    ProbeWindow::OnOpen();
    CloseWindow();
  }
};

// Guards the tween handle: finishing the open tween must not wipe out the close tween that OnOpen
// has just stored in its place.
TEST_F(WindowTest, ACloseStartedByOnOpenStaysTracked) {
  Register<Blink>({.open = OpenAnimType::Scale, .close = OpenAnimType::Scale, .animTime = 0.3f});
  Blink::OpenWindow();
  // Six frames finish the opening and start the close; the seventh moves the close by one frame,
  // so it is still active here.
  Frames(7);
  EXPECT_FALSE(Blink::Instance()->hasOpen);
  EXPECT_TRUE(Blink::Instance()->tweener.IsActive());
  // Reopening during that close kills it: OnClose never runs and the window stays shown.
  Blink::OpenWindow();
  Frames(2);
  WindowMgr::Instance().CloseWindow<Blink>();
  Blink::OpenWindow();
  // A first close tween that survived would end here, with one frame before the reopening, two
  // after it and these three making its six. Three frames are also too few for the newest open
  // tween, so OnOpen has not closed the window again.
  Frames(3);
  const Journal journal = Take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Blink.OnClose"), 0);
  EXPECT_TRUE(Blink::Instance()->sceneObject().IsActiveSelf());
}

// A template is registered under its object name with each "Win_" removed, wherever it stands.
// "Win_Win_Shop" gives "Shop" and "MyWin_Shop" gives "MyShop", while "CoinWindow" has no "Win_"
// with the underscore and stays whole.
TEST_F(WindowTest, RegisteredNamesDropEveryWinPrefixAndLaterRegistrationsReplace) {
  struct Case {
    const char* objectName;
    const char* registered;
  };
  const Case cases[] = {{"Win_MainWindow", "MainWindow"}, {"Win_Win_Shop", "Shop"}, {"MyWin_Shop", "MyShop"},
                        {"CoinWindow", "CoinWindow"},     {"Win_", ""}};
  for (const Case& c : cases) EXPECT_EQ(WindowMgr::RegisteredName(c.objectName), c.registered) << c.objectName;

  Register<WinA>({.group = 1});
  // The same name registered again replaces the entry: the table keeps one prefab, and the window
  // made afterwards has group 7.
  Register<WinA>({.group = 7});
  EXPECT_EQ(WindowMgr::Instance().mUIPrefabs.Size(), 1u);
  EXPECT_EQ(WinA::Instance()->windowInfo()->group, 7);
  // The class name is what follows the namespace, so a qualified name leads to the same key as a
  // registered template.
  EXPECT_EQ(WindowMgr::ClassName("Tidewell.MainWindow"), "MainWindow");
}

// A failed lookup must leave no trace, so that registering the template later is enough to make
// the window work.
TEST_F(WindowTest, MissingTemplateIsLoggedAndNothingIsKept) {
  engine::LogCapture log;
  EXPECT_EQ(WinA::Instance(), nullptr);
  WinA::OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无法获得窗口WinA资源！"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "open window fail window is null WinA"));
  // A name cached for a window that was never made would hide the template registered on the next
  // line.
  EXPECT_TRUE(WindowMgr::Instance().mCachedWinNames.empty());
  Register<WinA>();
  EXPECT_NE(WinA::Instance(), nullptr);
  // Closing a name that has no window does nothing and logs nothing, unlike closing a window that
  // exists but is not open.
  WindowMgr::Instance().CloseWindow("NeverMade");
  EXPECT_FALSE(log.Contains("NeverMade"));
}

// Both the settings and the art record are required. Each case leaves one out and expects an error
// naming the missing part, followed by the failure of the open itself.
TEST_F(WindowTest, TemplateWithoutSettingsOrArtRecordIsReportedAndNotOpened) {
  struct Case {
    bool withInfo;
    bool withArt;
    const char* missing;
  };
  const Case cases[] = {{false, true, "WindowInfo"}, {true, false, "art record"}};
  for (const Case& c : cases) {
    ResetStatics();
    MakeRoot();
    engine::LogCapture log;
    Register<WinA>({.withInfo = c.withInfo, .withArt = c.withArt});
    WinA::OpenWindow();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("Window WinA not made: its template Win_WinA has no ") + c.missing));
    EXPECT_TRUE(log.Contains("open window fail window is null WinA"));
    EXPECT_EQ(WinA::Instance(), nullptr);
    // The journal is empty, so the window is rejected before InitCtrl and not after a partial
    // setup.
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(WindowMgr::Instance().mCachedWinNames.empty());
    // The lookup waits one frame, so that an object whose destruction is put off to the end of the
    // frame is gone as well.
    player.Step(0.02f);
    EXPECT_EQ(engine::Scene::Find("Win_WinA"), nullptr);
  }
}

// A and B share group 3, C joins it only after opening, and D stays in group 0, which means no
// group. Opening A must therefore close B and C and leave D alone.
TEST_F(WindowTest, OpeningAWindowOfAGroupClosesTheOthersOfThatGroupFirst) {
  Register<WinA>({.group = 3});
  Register<WinB>({.group = 3});
  Register<WinC>({.group = 0});
  Register<WinD>({.group = 0});
  BusLog bus;
  // Making A early puts its InitCtrl into the part of the journal that is thrown away below, so
  // the expected list holds only the switch itself.
  WinA::Instance();
  WinD::OpenWindow();
  WinB::OpenWindow();
  // Opening C in group 3 would close B: it joins the group once open.
  WinC::OpenWindow();
  WinC::Instance()->windowInfo()->group = 3;
  Take();
  WinA::OpenWindow();
  // B and then C close completely, close-event included, before A runs its first hook. These
  // windows have no tween, so OnClose runs inside the call and ahead of the broadcast.
  EXPECT_EQ(Take(), (Journal{"WinB.ClearMsg", "WinB.OnPreClose", "WinB.OnClose", "close-event WinB", "WinC.ClearMsg",
                             "WinC.OnPreClose", "WinC.OnClose", "close-event WinC", "WinA.OnPreOpen", "WinA.InitMsg",
                             "WinA.OnOpen", "open-event WinA"}));
  // The closed windows leave the list and the new one goes to its end: D was there already, A
  // follows.
  EXPECT_EQ(WindowMgr::Instance().mOpenWinNames, (std::vector<std::string>{"WinD", "WinA"}));
  // Group 0 closes nothing.
  WindowMgr::Instance().CloseWindow<WinD>();
  Take();
  WinD::OpenWindow();
  // A is still open in group 3 while D reopens, and no close entry appears.
  EXPECT_EQ(Take(), (Journal{"WinD.OnPreOpen", "WinD.InitMsg", "WinD.OnOpen", "open-event WinD"}));
  EXPECT_TRUE(WinA::Instance()->hasOpen);
}

// Repeated calls are harmless: no hook runs and no event is sent a second time, there is only a
// log line. Callers need not check the state first.
TEST_F(WindowTest, OpeningAnOpenWindowOrClosingAClosedOneOnlyLogs) {
  Register<WinA>();
  BusLog bus;
  engine::LogCapture log;
  WinA::OpenWindow();
  Take();
  WinA::OpenWindow();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(log.Contains("open window is open WinA"));
  WindowMgr::Instance().CloseWindow<WinA>();
  Take();
  WindowMgr::Instance().CloseWindow<WinA>();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(log.Contains("close win while not open: WinA"));
}

// A, B and C are created in that order and only A and C are opened. The tick reaches C first, then
// A, and skips B, which exists but is closed.
TEST_F(WindowTest, TickVisitsOpenWindowsInReverseOrderOfCreation) {
  Register<WinA>();
  Register<WinB>();
  Register<WinC>();
  WinA::Instance();
  WinB::Instance();
  WinC::Instance();
  WinA::OpenWindow();
  WinC::OpenWindow();
  Take();
  WindowMgr::Instance().LogicUpdate();
  EXPECT_EQ(Take(), (Journal{"WinC.LogicUpdate", "WinA.LogicUpdate"}));
}

// Blocking depends on both the setting and the open state, and a single open window that blocks is
// enough.
TEST_F(WindowTest, OnlyOpenWindowsThatSayTheyBlockStopCameraControl) {
  Register<WinA>({.blockCtrl = false});
  Register<WinB>({.blockCtrl = false});
  Register<WinC>({.blockCtrl = true});
  WindowMgr& mgr = WindowMgr::Instance();
  WinA::OpenWindow();
  WinB::OpenWindow();
  // C now exists with its blocking flag set but is closed, so it neither blocks the camera nor
  // counts among the two open windows.
  WinC::Instance();
  EXPECT_FALSE(mgr.IsBlockCtrl());
  EXPECT_EQ(mgr.mOpenedWinNum(), 2);
  WinC::OpenWindow();
  EXPECT_TRUE(mgr.mBlockCtrl());
  mgr.CloseWindow<WinC>();
  EXPECT_FALSE(mgr.IsBlockCtrl());
}

// The window type picks the canvas, and within a canvas the order of children decides what is on
// top. Opening moves the window to the end of its siblings.
TEST_F(WindowTest, WindowsSitOnTheCanvasOfTheirTypeAndOpenOnTopOfTheirLayer) {
  Register<WinA>({.type = WindowType::Modal});
  Register<WinB>({.type = WindowType::Modal});
  Register<WinC>({.type = WindowType::System});
  const UIRootTwoD& root = *UIRootTwoD::Instance();
  WinA::OpenWindow();
  WinB::OpenWindow();
  WinC::OpenWindow();
  engine::SceneObject& a = WinA::Instance()->sceneObject();
  EXPECT_EQ(a.parent(), &root.modalCanvas->sceneObject());
  EXPECT_EQ(a.localPosition(), (engine::Vec3{540.0f, 960.0f, 0.0f}));
  EXPECT_EQ(WinC::Instance()->sceneObject().parent(), &root.systemCanvas->sceneObject());
  // A opened first and has index 0, B has index 1. Once A is closed and opened again it must have
  // index 1, above B.
  EXPECT_EQ(WinB::Instance()->sceneObject().IndexInParent(), 1u);
  WindowMgr::Instance().CloseWindow<WinA>();
  WinA::OpenWindow();
  EXPECT_EQ(a.IndexInParent(), 1u);
  // The system layer draws over the modal one: its action button takes the tap.
  EXPECT_TRUE(engine::PointerRouter::TapObject(*WinC::Instance()->sceneObject().Find("btnAction")));
  EXPECT_FALSE(engine::PointerRouter::TapObject(*a.Find("btnAction")));
  // Both taps land on C: its own, and the one aimed at A's button, which C's button covers. That
  // makes two actions for C and none for A.
  EXPECT_EQ(WinC::Instance()->actions, 2);
  EXPECT_EQ(WinA::Instance()->actions, 0);
}

// Taps go through the pointer routing by object path, so they reach a handler only as far as the
// window is drawn and its messages are connected.
TEST_F(WindowTest, TappingAButtonOfAnOpenWindowByItsPathRunsItsHandler) {
  // The alpha close keeps the window on screen for a while after hasOpen turns false, which the
  // middle part of the test needs.
  Register<WinA>({.close = OpenAnimType::Alpha});
  WinA::OpenWindow();
  const auto tap = [](const std::string& path) { return engine::PointerRouter::TapPath("UIRoot/" + path); };
  EXPECT_TRUE(tap("NormalCanvas/Win_WinA/btnAction"));
  EXPECT_EQ(WinA::Instance()->actions, 1);
  EXPECT_TRUE(tap("NormalCanvas/Win_WinA/btnClose"));
  EXPECT_FALSE(WinA::Instance()->hasOpen);
  // During the close tween the buttons are still drawn, but their handlers are gone.
  EXPECT_TRUE(tap("NormalCanvas/Win_WinA/btnAction"));
  // The tap found a button, yet the count stays at 1 because closing had already disconnected the
  // handlers.
  EXPECT_EQ(WinA::Instance()->actions, 1);
  Frames(10);
  // Once the tween is over the object is inactive and the same path can no longer be tapped.
  EXPECT_FALSE(tap("NormalCanvas/Win_WinA/btnAction"));
  engine::LogCapture log;
  EXPECT_FALSE(tap("NormalCanvas/Win_Nothing/btnAction"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tap: nothing at UIRoot/NormalCanvas/Win_Nothing/btnAction"));
}

// The check happens while the component is being added: the second object is already destroyed
// when AddComponent returns, and the first root remains the instance.
TEST_F(WindowTest, ASecondUIRootDestroysItself) {
  engine::LogCapture log;
  UIRootTwoD* first = UIRootTwoD::Instance();
  engine::SceneObject& second = engine::SceneObject::Create("UIRoot2");
  second.AddComponent<UIRootTwoD>();
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_TRUE(log.Contains(" UIRoot2D Already Awaked !!! "));
  EXPECT_EQ(UIRootTwoD::Instance(), first);
}

}  // namespace

// Loses the window component while its tween still runs on the surviving object. The end of that
// tween must not call into the destroyed component.
TEST_F(WindowTest, AWindowDestroyedDuringItsOpenTweenIsNotCalledAndOpensAgainAsOneEntry) {
  Register<WinA>({.open = OpenAnimType::Scale, .animTime = 0.3f});
  WinA::OpenWindow();
  Frames(2);
  // The tween drives the object, which lives on; the window component goes.
  WinA::Instance()->Destroy();
  Frames(10);
  // Ten frames are more than the six the tween needs, so a missing OnOpen means the callback was
  // dropped and is not just late.
  EXPECT_EQ(Take(), (Journal{"WinA.InitCtrl", "WinA.OnPreOpen", "WinA.InitMsg"}));

  WinA::OpenWindow();
  Frames(10);
  // InitCtrl appears again because a new window was made to replace the destroyed one.
  EXPECT_EQ(Take(), (Journal{"WinA.InitCtrl", "WinA.OnPreOpen", "WinA.InitMsg", "WinA.OnOpen"}));
  // The first opening had already put this name on the list, and the second must not add it twice,
  // or the count of open windows would be wrong.
  EXPECT_EQ(WindowMgr::Instance().mOpenWinNames, (std::vector<std::string>{"WinA"}));
  EXPECT_EQ(WindowMgr::Instance().mOpenedWinNum(), 1);
}

// Here the settings vanish after the window was made, so the check at creation has already passed.
// Opening has to look again and give up before it marks the window open or lists it.
TEST_F(WindowTest, AWindowThatLostItsSettingsIsLoggedAndNotOpened) {
  Register<WinA>();
  WinA* window = WinA::Instance();
  window->windowInfo()->Destroy();
  engine::LogCapture log;
  WinA::OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "open window fail window has no WindowInfo WinA"));
  EXPECT_FALSE(window->hasOpen);
  EXPECT_TRUE(WindowMgr::Instance().mOpenWinNames.empty());
}
