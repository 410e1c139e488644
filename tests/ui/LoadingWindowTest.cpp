/*
 * Opens the shipped loading window on the fixture's bare setup, before a project folder is chosen,
 * and follows it from its parent canvas through a live language change to its fade-out.
 */
#include <gtest/gtest.h>

#include "ShippedWindowFixture.h"
#include "engine/ui/Text.h"
#include "ui/loading/LoadingWindow.h"

class LoadingWindowTest : public ShippedWindowTest {};

TEST_F(LoadingWindowTest, OpensFromTheResourceRootBeforeTheProjectFolderIsSetAndCloses) {
  // The fixture leaves this path empty until UseProjectFolder() is called, so the window has to be
  // found without it.
  ASSERT_TRUE(WindowMgr::Instance().mUIPath.empty());
  WindowMgr::Instance().OpenWindow<LoadingWindow>();
  LoadingWindow* loading = LoadingWindow::Instance();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->hasOpen);
  EXPECT_EQ(loading->sceneObject().parent(), &UIRootTwoD::Instance()->systemCanvas->sceneObject());
  EXPECT_TRUE(WindowMgr::Instance().IsBlockCtrl());

  const auto label = [loading](const char* path) {
    return loading->sceneObject().Find(path)->GetComponent<engine::Text>()->text();
  };
  Frames(1);
  EXPECT_EQ(label("txtAppName"), "Tidewell");
  EXPECT_EQ(label("txtLoading"), "Loading...");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("简体中文"));
  EXPECT_EQ(label("txtLoading"), "加载中……");

  WindowMgr::Instance().CloseWindow<LoadingWindow>();
  EXPECT_FALSE(loading->hasOpen);
  // Seven steps of 0.05 s make 0.35 s; six would only just reach the fade's end.
  Frames(7);  // the 0.3 s fade, on unscaled time
  EXPECT_FALSE(loading->sceneObject().IsActiveSelf());
}
