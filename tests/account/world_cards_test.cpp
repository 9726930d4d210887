/*
 * Tests a card for a listed world and the card for the player's own world against a listener that
 * plays the back end. Likes and status changes show at once and are kept or put back when the
 * reply comes, so the tests look both before and after it. Thumbnails are checked for decoding one
 * a frame and for what is left on the card when a download fails. The fixture signs a player in
 * and gives both cards the same world.
 */
#include "account/world_cards.h"

#include <gtest/gtest.h>

#include <thread>

#include "backend/server_manager.h"
#include "core/language.h"
#include "platform/device/device.h"
#include "platform/image/image.h"
#include "platform/render/texture.h"
#include "scenes/title/title_parts.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

/// A card and the own card against a stand-in back end, with a player signed in.
class WorldCardsTest : public SceneTest {
 protected:
  // ServerManager is built with the cards, so the sign-in has to follow Assemble. The cards get a
  // frame before their data, a public world with 12345 visits and 4 likes and no thumbnail.
  WorldCardsTest() {
    Language::Set(Language::kEnglish);
    listener.StandInForBackEnd();
    Assemble([&] {
      Object::Create("ServerManager").Add<ServerManager>();
      Object& list = Object::Create("List");
      card = BuildLatestWorldCard(list, 0);
      own = BuildOwnWorldCard(list);
      card->object.SetActive(true);
      own->object.SetActive(true);
    });
    ServerManager::Inst()->SetAuthToken("t");
    ServerManager::Inst()->isLogined = true;
    Step();
    const MyWorldData world{._id = "w1", .status = "public", .title = "Garden", .visits = 12345, .likeCount = 4};
    card->SetData(world);
    own->SetData(world);
  }

  // The count of requests is part of the wait because a card that has not sent anything yet is not
  // downloading either. The two frames afterwards let the reply take effect.
  void Settle() {
    ASSERT_TRUE(StepUntil([&] { return !card->isDownloading && listener.RequestCount() > 0; }, 10));
    Step(2);
  }

  RecordingListener listener;
  Ref<MyWorldWindow> card;
  Ref<MyWorldMyWindow> own;
};

TEST_F(WorldCardsTest, ShowsCountsGroupedAndALikeThatTheBackEndTakes) {
  EXPECT_EQ(card->visitCount->text, "12,345");
  listener.Answer({.status = 200, .body = "{}"});
  card->Like();
  card->Like();  // before the reply: ignored
  // The count rises from 4 to 5 before the back end has answered, and the second press adds
  // nothing.
  EXPECT_EQ(card->likeCount->text, "5");
  Settle();
  int likes = 0;
  // The comparison adds 1 for a match and 0 otherwise, so other requests do not disturb the count.
  for (const auto& request : listener.TakeRequests()) likes += request.target.ends_with("/w1/like");
  EXPECT_EQ(likes, 1);
  EXPECT_TRUE(card->isLiked);
  EXPECT_EQ(card->likeCountValue, 5);
  EXPECT_EQ(card->likeButton->sprite, card->like);
}

// The like is shown as 5 until the 500 arrives; then the count, the flag and the sprite must all
// return to their values before the press.
TEST_F(WorldCardsTest, AFailedLikePutsTheStateAndCountBack) {
  listener.Answer({.status = 500});
  card->Like();
  Settle();
  EXPECT_FALSE(card->isLiked);
  EXPECT_EQ(card->likeCountValue, 4);
  EXPECT_EQ(card->likeCount->text, "4");
  EXPECT_EQ(card->likeButton->sprite, card->unlike);
}

TEST_F(WorldCardsTest, AFailedStatusPostPutsTheSwitchBack) {
  EXPECT_EQ(own->publicText->text, "Pub");
  listener.Answer({.status = 500});
  own->ChangeStatus();
  // The switch turns before the reply, so the wait below is for the failed post to put the status
  // back to public.
  EXPECT_EQ(own->publicText->text, "None");
  ASSERT_TRUE(StepUntil([&] { return own->data->status == "public"; }, 10));
  EXPECT_EQ(own->publicText->text, "Pub");
  // The same change with an accepted post, to show that the switch still works after a failure and
  // this time stays.
  listener.Answer({.status = 200, .body = R"({"result":true})"});
  own->ChangeStatus();
  Pass(3);
  EXPECT_EQ(own->data->status, "private");
  EXPECT_EQ(own->publicText->text, "None");
}

TEST_F(WorldCardsTest, ThumbnailsThatArriveTogetherAreDecodedOneAFrameAndAFailedOneShowsNone) {
  // A real PNG, so the decoder runs and the texture's size can be compared with 96 by 54.
  const Bytes png = Image(96, 54, {10, 200, 30, 255}).EncodePng();
  const std::string picture(AsText(png));
  listener.Answer("/pictures/one", {.body = picture});
  // Held so that the first picture arrives alone; the case of two together comes further down.
  listener.Answer("/pictures/two", {.body = picture, .held = true});
  listener.Answer("/missing/three", {.status = 404});
  const auto world = [&](const char* id, const char* path) {
    return MyWorldData{._id = id, .title = id, .thumbnail = listener.Address() + path};
  };
  card->SetData(world("a", "/pictures/one"));
  own->SetData(world("b", "/pictures/two"));
  ASSERT_TRUE(StepUntil([&] { return card->thumbnail->sprite != nullptr; }, 10));
  listener.Release();
  ASSERT_TRUE(StepUntil([&] { return own->thumbnail->sprite != nullptr; }, 10));
  EXPECT_EQ(card->thumbnail->sprite->texture->Size(), Vec2i(96, 54));
  EXPECT_EQ(card->thumbnail->color, kWhite);
  EXPECT_FALSE(card->thumbnail->object.Child(0).ActiveSelf()) << "the placeholder stays over the picture";

  // Two pictures come in one frame: the second waits a frame.
  card->thumbnail->sprite = own->thumbnail->sprite = nullptr;
  card->SetData(world("a", "/pictures/one"));
  own->SetData(world("b", "/pictures/two"));
  Step();
  // Both replies are in before the next frame looks.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(StepUntil([&] { return card->thumbnail->sprite || own->thumbnail->sprite; }, 10));
  // The wait stops at the first frame with a sprite; had both been decoded in that frame, both
  // would be set here.
  EXPECT_FALSE(card->thumbnail->sprite && own->thumbnail->sprite) << "both decoded in one frame";
  EXPECT_TRUE(StepUntil([&] { return card->thumbnail->sprite && own->thumbnail->sprite; }, 10));

  // Black is a marker: the failed download sets the colour to white, which tells the test that it
  // has been handled.
  card->thumbnail->color = kBlack;
  card->SetData(world("c", "/missing/three"));
  ASSERT_TRUE(StepUntil([&] { return card->thumbnail->color == kWhite; }, 10));
  EXPECT_FALSE(card->thumbnail->sprite);
  EXPECT_TRUE(card->thumbnail->object.Child(0).ActiveSelf()) << "no picture, so the placeholder shows";
}

TEST_F(WorldCardsTest, ShareCopiesTheWorldsAddressAndSaysSo) {
  std::vector<std::string> shared;
  // Captures the share call, joining text and title so that one comparison covers both. The
  // address is shareUrl with the world's id behind it.
  Device::onShare.Connect(
      *card, [&](const std::string& text, const std::string& title) { shared.push_back(text + " | " + title); });
  buildSettings.shareUrl = "https://example.com/share/";
  card->Share();
  EXPECT_EQ(shared, (std::vector<std::string>{"https://example.com/share/w1 | Share via"}));
  // buildSettings is no member of the fixture, so the test empties the address itself; EXPECT lets
  // it get here even after a mismatch.
  buildSettings.shareUrl.clear();
}

}  // namespace
}  // namespace vorn
