/*
 * Exercises the platform services around a game: window size, web links, saved pictures, folders,
 * handed-over links and reminders. Most of these keep process-wide state or files under the
 * configured data folder, so the tests work inside the fixture's own folder and configure the
 * device again where they switch it. Signals are connected before the call that should raise them,
 * and the received values are gathered in a local list.
 */
#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/device/screen.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using DeviceTest = SceneTest;

TEST_F(DeviceTest, TheWindowGetsBackThePlayersSizeWhenItTurnsBack) {
  Screen::Resize({1600, 900});
  Screen::SetOrientation(Orientation::Portrait);
  EXPECT_EQ(Screen::Size(), Screen::kPortraitSize);
  // This size belongs to portrait alone; the landscape size set above has to survive it, and each
  // orientation gets its own back.
  Screen::Resize({600, 1000});
  Screen::SetOrientation(Orientation::Landscape);
  EXPECT_EQ(Screen::Size(), Vec2i(1600, 900));
  // Setting the orientation that is already in force must leave the size alone.
  Screen::SetOrientation(Orientation::Landscape);
  EXPECT_EQ(Screen::Size(), Vec2i(1600, 900));
  Screen::SetOrientation(Orientation::Portrait);
  EXPECT_EQ(Screen::Size(), Vec2i(600, 1000));
  Screen::Close();
  EXPECT_EQ(Screen::Size(), Screen::kLandscapeSize);
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  Device::onOpenUrl.Connect(*this, [&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "example.org"}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  // The shell characters in the query must reach the listener unchanged.
  EXPECT_TRUE(Device::OpenUrl("https://example.org/a?b=$(c)"));
  EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=$(c)"));
}

TEST_F(DeviceTest, TheGalleryOverwritesNothingAndStaysInItsFolder) {
  EXPECT_EQ(Gallery::Save("Album", "a.png", AsBytes("1")), dataFolder / "Pictures/Album/a.png");
  // A name already taken gets a number before its extension, so the first picture stays as it was.
  EXPECT_EQ(Gallery::Save("Album", "a.png", AsBytes("2")), dataFolder / "Pictures/Album/a (2).png");
  // Neither the file name nor the album may climb out of the pictures folder.
  EXPECT_FALSE(Gallery::Save("Album", "../a.png", AsBytes("3")));
  EXPECT_FALSE(Gallery::Save("..", "a.png", AsBytes("3")));
}

TEST_F(DeviceTest, AHeadlessRunTakesRelativePathsInItsDataFolder) {
  // Relative paths land under the data folder, while an absolute path is kept as given.
  EXPECT_EQ(Device::Resolve("Screenshots/a.png"), std::filesystem::absolute(dataFolder / "Screenshots/a.png"));
  EXPECT_EQ(Device::Resolve("/tmp/a.png"), Path("/tmp/a.png"));
  EXPECT_EQ(Device::StreamingAssetsFolder(), std::filesystem::absolute(dataFolder / "StreamingAssets"));
}

TEST_F(DeviceTest, TheDesktopIsTheFolderTheDesktopNamesElseHome) {
  // A stand-in for the desktop's own tool, which answers what the file `answer` holds.
  const Path tools = dataFolder / "bin", answer = dataFolder / "answer";
  std::filesystem::create_directories(tools);
  ASSERT_TRUE(WriteFile(tools / "xdg-user-dir", AsBytes(fmt::format("#!/bin/sh\ncat '{}'\n", answer.string()))));
  std::filesystem::permissions(tools / "xdg-user-dir", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH"), home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("PATH", (tools.string() + ":" + path).c_str(), 1);
  setenv("HOME", "/home/someone", 1);
  // A headless run uses a folder inside the data folder and creates it, without regard to HOME.
  EXPECT_EQ(Device::DesktopFolder(), dataFolder / "Desktop") << "headless";
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Desktop"));
  Device::Configure({.dataFolder = dataFolder.path, .headless = false});
  // An absolute answer is taken without its line break, even when it is the home folder itself. A
  // relative or empty answer falls back to HOME.
  for (const auto& [answered, wanted] : {std::pair{"/home/someone/Bureau\n", "/home/someone/Bureau"},
                                         {"/home/someone\n", "/home/someone"},
                                         {"Bureau\n", "/home/someone"},
                                         {"", "/home/someone"}}) {
    ASSERT_TRUE(WriteFile(answer, AsBytes(answered)));
    EXPECT_EQ(Device::DesktopFolder(), Path(wanted)) << answered;
  }
  Device::Configure({.dataFolder = dataFolder.path});
  setenv("PATH", path.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
}

TEST_F(DeviceTest, AHandedOverLinkArrivesOnce) {
  std::vector<std::string> links;
  Links::onLink.Connect(*this, [&](const std::string& link) { links.push_back(link); });
  ASSERT_TRUE(Links::HandOver(dataFolder.path, "game://world?7"));
  Links::Collect();
  // The second call finds nothing, since the first one used the link up.
  Links::Collect();
  EXPECT_THAT(links, ElementsAre("game://world?7"));
}

TEST_F(DeviceTest, RemindersOutliveARestartAndShowWhenDue) {
  using std::chrono::seconds;
  Calendar::Simulate(Calendar::FromLocal({2030, 1, 1}));
  const auto start = Calendar::Now();
  Notifications::RegisterChannel({"pets"});
  Notifications::Schedule({.channel = "pets", .text = "feed"}, start + seconds(5));
  Notifications::Schedule({.channel = "unknown", .text = "never"}, start + seconds(5));
  // The value returned by Schedule is what Cancel needs to find the reminder again.
  Notifications::Cancel(Notifications::Schedule({.channel = "pets", .text = "cancelled"}, start + seconds(6)));
  Step();
  // Switching to another data folder and back plays the part of a restart: the list is empty
  // there, and the reminders have to come back from the first folder.
  Device::Configure({.dataFolder = dataFolder / "other"});
  EXPECT_TRUE(Notifications::Scheduled().empty());
  Device::Configure({.dataFolder = dataFolder.path});

  std::vector<std::string> shown;
  Device::onNotice.Connect(*this, [&](const std::string&, const std::string& text) { shown.push_back(text); });
  // The checks fall at about 3, 6 and 9 seconds. The reminder is due at 5, so it is missing at
  // first, then shown, and the last round proves that it is not shown twice.
  for (const size_t expected : {0, 1, 1}) {
    Pass(3);
    Notifications::ShowDue(true);
    EXPECT_EQ(shown, std::vector<std::string>(expected, "feed"));
  }
}

}  // namespace
}  // namespace vorn
