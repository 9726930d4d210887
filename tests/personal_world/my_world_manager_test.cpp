/*
 * Follows a personal world from the stored id to the loaded scene, against a listener that plays
 * the backend. Open stores the id, makes the manager and counts its three signals; a test then
 * lets the requests finish and compares the counts, the loading steps and the exact requests sent.
 * An empty id means the player's own world, and any other id is asked for by name. The signed-in
 * player is "me", the owner that WorldReply is given for a world of one's own.
 */
#include "personal_world/my_world_manager.h"

#include "backend/client_test.h"
#include "core/setting_keys.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

std::string WorldReply(std::string_view id, std::string_view owner) {
  // Doubled braces are how fmt writes a single one, so the text comes out as plain JSON.
  return fmt::format(R"({{"result":{{"_id":"{}","userId":"{}","type":"outdoor","themeIndex":1,"title":"Mine"}}}})", id,
                     owner);
}

class MyWorldManagerTest : public ClientTest {
 protected:
  MyWorldManagerTest() { ActSignedIn(); }

  MyWorldManager& Open(std::string_view worldId) {
    // The id has to be stored before the manager is made, because the manager reads it when it
    // starts.
    LocalSettings::SetText(setting::kMyWorldId, worldId);
    MyWorldManager& manager = Make<MyWorldManager>();
    manager.OnDataLoaded.Connect(*this, [this] { ++dataLoaded; });
    manager.onLoadFailed.Connect(*this, [this] { ++failed; });
    manager.onGameLoaded.Connect(*this, [this] { ++gameLoaded; });
    Step();
    return manager;
  }

  std::vector<std::string> Targets() {
    std::vector<std::string> targets;
    // TakeRequests hands over what has come in since the last call, so a later list starts afresh.
    // The list is sorted to keep the order of arrival out of the comparison.
    for (const auto& request : listener.TakeRequests()) targets.push_back(request.method + " " + request.target);
    std::ranges::sort(targets);
    return targets;
  }

  int dataLoaded = 0, failed = 0, gameLoaded = 0;
};

TEST_F(MyWorldManagerTest, TheOwnWorldIsMineBeforeItAnswersAndPostsNoVisit) {
  listener.Answer("/api/v2/user/my-world", {.body = WorldReply("w1", "me")});
  MyWorldManager& manager = Open("");
  // Nothing has been answered yet: the empty id alone makes the world the player's own.
  EXPECT_TRUE(manager.isMine);
  EXPECT_EQ(LocalSettings::GetText(setting::kMyWorldId, "unset"), "");
  Settle();
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET /api/v2/user/my-world"});
  EXPECT_EQ(manager.myWorldData->_id, "w1");
  EXPECT_EQ(manager.LoadingSteps(), 2);
  EXPECT_EQ(dataLoaded, 1);
}

TEST_F(MyWorldManagerTest, AnotherPlayersWorldCountsOneVisitPerScene) {
  listener.Answer("/api/v2/user/my-world/w2", {.body = WorldReply("w2", "her")});
  listener.Answer("/api/v2/user/my-world/w2/visit", {.body = R"({"result":true})"});
  MyWorldManager& manager = Open("w2");
  Settle();
  // Called by hand after the loading has settled, yet the list below holds a single POST.
  manager.VisitOtherWorld("w2");
  Settle();
  EXPECT_FALSE(manager.isMine);
  EXPECT_EQ(Targets(),
            (std::vector<std::string>{"GET /api/v2/user/my-world/w2", "POST /api/v2/user/my-world/w2/visit"}));
  EXPECT_EQ(dataLoaded, 1);
}

TEST_F(MyWorldManagerTest, TheOwnWorldByItsIdIsMineAndALinkCannotChangeThePath) {
  listener.Answer("/api/v2/user/my-world/w1", {.body = WorldReply("w1", "me")});
  MyWorldManager& own = Open("w1");
  Settle();
  EXPECT_TRUE(own.isMine);
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET /api/v2/user/my-world/w1"});
  own.object.Destroy();
  Step();

  Open("../../admin%2F?x");
  Settle();
  TakeWarnings();
  // The slashes become %2F, the percent sign %25 and the question mark %3F, so "%2F" arrives as
  // "%252F". The whole id stays one segment of the path and cannot climb out of it or start a
  // query.
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET /api/v2/user/my-world/..%2F..%2Fadmin%252F%3Fx"});
}

TEST_F(MyWorldManagerTest, AFailedOrEmptyRecordStopsTheLoadingAndSaysSo) {
  for (const RecordingListener::Reply& reply :
       {RecordingListener::Reply{.status = 500}, RecordingListener::Reply{.body = R"({"result":null})"},
        RecordingListener::Reply{.body = "not json"}}) {
    // An error status, an empty result and a body that is no JSON must all end alike: one failure,
    // no data, and a step count of 1 where a good answer brings 2.
    listener.Answer("/api/v2/user/my-world", reply);
    failed = dataLoaded = 0;
    MyWorldManager& manager = Open("");
    Settle();
    TakeWarnings();
    TakeErrors();
    EXPECT_EQ(failed, 1) << reply.body;
    EXPECT_EQ(dataLoaded, 0);
    EXPECT_EQ(manager.LoadingSteps(), 1);
    EXPECT_FALSE(manager.myWorldData);
    manager.object.Destroy();
    Step();
  }
}

TEST_F(MyWorldManagerTest, TheBarHoldsForItsLastPhaseAndShowsAHundredPercent) {
  listener.Answer("/api/v2/user/my-world", {.body = WorldReply("w1", "me")});
  Label* text = nullptr;
  MyWorldManager& manager = Open("");
  Assemble([&] {
    manager.loadingText = text = &Object::Create("Text").Add<Label>();
    manager.loadingUI = text->object;
  });
  Settle();
  // The answered record has brought the count to 2, so this call is the third and last step.
  manager.UpdateLoadingProcess("Avatar");
  Step();
  int framesUntilLoaded = 0;
  for (; gameLoaded == 0 && framesUntilLoaded < 120; ++framesUntilLoaded) {
    Step();
    // The bar already reads 100% while onGameLoaded is still held back.
    if (framesUntilLoaded == 18) EXPECT_EQ(text->text, "100%");
  }
  EXPECT_EQ(gameLoaded, 1);
  // The hold lasts at least 0.7 seconds. One frame of slack allows for the step taken before the
  // counting began.
  EXPECT_GE(framesUntilLoaded * kFrame, 0.7f - kFrame);
  EXPECT_FALSE(text->object.ActiveSelf());
  // One report too many takes the count to 4 of 3. It is logged, but the game must not be
  // announced as loaded a second time.
  manager.UpdateLoadingProcess("Avatar");
  EXPECT_TRUE(Logged("Loading4/3 from Avatar"));
  Pass(2);
  EXPECT_EQ(gameLoaded, 1);
}

}  // namespace
}  // namespace vorn
