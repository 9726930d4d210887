/*
 * Tests a vendor that talks through the text service and hands out goods. Walking into the trigger
 * makes ChatGptArea send a greeting; a later reply is searched for an offering word and a flavour,
 * the back end is asked for the grant, and the popup follows once that has succeeded. One listener
 * plays both the text service and the back end, so Lines() has to sort the requests by target.
 * Tests set the answers first, then walk or send, then call Settled before looking at the outcome.
 */
#include <gmock/gmock.h>

#include "backend/client_test.h"
#include "core/cypher_generator.h"
#include "core/language.h"
#include "economy/shop_manager.h"
#include "economy/vorn_inventory.h"
#include "living/npc/chat_gpt_area.h"
#include "living/text_service/conversation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "ui/popups/popups.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using Verbrix::ChatGPTConversation;
using NpcType = ChatGptManager::NpcType;

std::string ChatReply(const std::string& text) {
  return Json(Json::Object{{"choices", Json::Array{Json::Object{
                                           {"message", Json::Object{{"role", "assistant"}, {"content", text}}}}}}})
      .Dump();
}

TEST(VendorReplies, TheFirstFlavourRowNamedAnywhereWinsAndCaseMatters) {
  struct Case {
    const char* reply;
    int row;
  };
  // The rows are searched in order and the first one named wins, wherever it stands in the reply.
  // "banana and apple" gives apple's row 1 although banana, row 4, is named first, and "pineapple"
  // counts because it contains "apple". Row 5 means no flavour was found, as for "Strawberry" with
  // its capital letter.
  for (const auto& [reply, row] : std::vector<Case>{
           {"Here is your pineapple donut", 1},
           {"Strawberry it is, have it", 5},
           {"have a banana and apple mix", 1},
           {"딸기맛 도넛 드세요", 0},
           {"바닐라 아니고 바나나요", 3},
           {"plain one", 5},
       }) {
    EXPECT_EQ(ChatGptArea::FlavourOf(reply), row) << reply;
  }
}

class VendorTexts : public SceneTest {};

TEST_F(VendorTexts, OfferingWordsAndPopupsComeInTheGamesLanguage) {
  const ChatGptArea& defaults = Make<ChatGptArea>();
  EXPECT_EQ(ChatGptArea::OfferingIn("맛있게 드세요", defaults.receiveFilterKo), "드세요");
  EXPECT_EQ(ChatGptArea::OfferingIn("Which flavour would you like?", defaults.receiveFilterEn), "");
  // The offering word is matched in exactly the spelling that the default list has.
  EXPECT_EQ(ChatGptArea::OfferingIn("It is Comming", defaults.receiveFilterEn), "Comming");
  // The reward texts are indexed by the flavour row, so 0 is strawberry and 4 banana; entry 5
  // names no flavour. Each pair holds the message and the button's text.
  EXPECT_EQ(defaults.donutRewardTextEn[0].first, "<color=#fda58f>You got the strawberry donut</color>");
  EXPECT_EQ(defaults.donutRewardTextKo[2].first, "<color=#fda58f>초코맛 도넛을 획득하였습니다</color>");
  EXPECT_EQ(defaults.icecreamRewardTextEn[4].first, "<color=#fda58f>You got the banana ice cream</color>");
  EXPECT_EQ(defaults.icecreamRewardTextKo[5],
            (ChatGptArea::TextPair{"<color=#fda58f>아이스크림을 획득하였습니다</color>", "확인"}));
}

/// Notes what it was asked to show.
class RecordingPopUp : public VornUIPopUp {
 public:
  void Show(const Texts& text, SpritePtr sprite, bool) override { shown.push_back({text, sprite != nullptr}); }
  void Show(const std::string& text) override { shown.push_back({{text}, false}); }

  std::vector<std::pair<Texts, bool>> shown;
};

/// A donut vendor whose text service and back end are a recording listener, with a shop that grants from a small
/// catalogue, and the local player as a ball that walks in and out.
class VendorTest : public ClientTest {
 protected:
  VendorTest() {
    Language::Set(Language::kKorean);  // The default offering words and opening lines are the Korean ones.
    ActSignedIn();
    // The catalogue and the empty property list must be in place before the scene is assembled,
    // since the inventory loads from them.
    listener.Answer("/StreamingAssets/productInfoAndroid.json", {.body = Catalogue()});
    listener.Answer("/api/v2/my-account/properties/count", {.body = R"({"data":[]})"});
    Assemble([this] {
      Object& ui = Object::Create("UIManager");
      auto& popups = ui.Add<VornPopupManager>();
      Object& item = Object::Create("ItemPopUp");
      popup = item.Add<RecordingPopUp>();
      popups.popUps = {nullptr, popup, nullptr};
      ui.Add<UIManager>().PopUp = popups;
      Object::Create("Shop").Add<ShopManager>();
      inventory = Object::Create("Inventory").Add<VornInventory>();

      Object& root = Object::Create("DonutVendor");
      manager = root.Add<ChatGptManager>();
      Object& talk = root.AddChild("Conversation");
      conversation = talk.Add<ChatGPTConversation>();
      conversation->_baseUri = listener.Address();
      conversation->_initialPromptList = {"도넛 가게", "Donuts"};
      talk.SetActive(false);
      manager->chatGpt = {conversation};
      buildSettings.textServiceKey = CypherGenerator::Encrypt256("sk-vendor");

      bubble = root.AddChild("WaitingBubble");
      bubble->Add<ChatGptBubbleText>();
      bubble->SetActive(false);
      Object& zone = root.AddChild("Area", {0, 1, 0});
      zone.Add<BoxCollider>(Vec3(4, 2, 4)).SetTrigger(true);
      area = zone.Add<ChatGptArea>();
      area->chatGptManager = manager;
      area->chatGpt = conversation;
      area->npc = root;
      area->npcType = NpcType::Donut;
      area->loadingBubbleText = bubble;

      player = Object::Create("Me");
      player->tag = "MainPlayer";
      player->SetPosition({0, 1, -10});
      player->Add<SphereCollider>(0.3f);
    });
    EXPECT_TRUE(StepUntil([&] { return inventory->initialized; }));
    Settle();
  }
  // One JSON object to a line, not an array. In the format string doubled braces stand for single
  // ones and {0} repeats the code, so 300023 gives the product "p300023".
  static std::string Catalogue() {
    std::string file;
    for (const int code : {300021, 300022, 300023, 300024, 300025, 300026}) {
      file +=
          fmt::format(R"({{"productId":"p{0}","productCode":{0},"type":"eventItem","name":"n{0}",)"
                      R"("name_eng":"e{0}","value":{{"Key":{0},"Value":"donut"}},"vornCoin":-1,"allowStack":true}})",
                      code) +
          "\n";
    }
    return file;
  }
  // Moves at once instead of walking; the three frames let the trigger notice who has come or
  // gone.
  void Walk(Vec3 to) {
    player->SetPosition(to);
    Step(3);
  }
  /// The user lines that reached the text service, in order.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // Taking the requests empties the listener, so each call gives just the lines sent since the
    // one before.
    for (const auto& request : listener.TakeRequests()) {
      if (request.target != "/v1/chat/completions") continue;
      lines.push_back(Json::Parse(request.body)["messages"].AsArray().back()["content"].AsText());
    }
    return lines;
  }
  void Settled() {
    // The wait for the reply comes first because the reply is what starts a grant; Settle then
    // lets the grant's own request finish. With no line under way the wait ends at once.
    ASSERT_TRUE(StepUntil([&] { return !manager->OnWaitChat; }));
    Settle();
  }

  ~VendorTest() override { Language::Set(previousLanguage); }

  // Initialised before the constructor's body runs, so it holds the language from before the
  // switch to Korean.
  const int previousLanguage = Language::code;
  Ref<ChatGptManager> manager;
  Ref<ChatGPTConversation> conversation;
  Ref<ChatGptArea> area;
  Ref<Object> bubble, player;
  Ref<RecordingPopUp> popup;
  Ref<VornInventory> inventory;
};

TEST_F(VendorTest, TheVendorGreetsOnceAndHandsOverTheFlavourAskedForAfterTheGrant) {
  // The greeting's reply waits until the test has looked at the waiting vendor.
  listener.Answer("/v1/chat/completions", {.body = ChatReply("어서 오세요! 어떤 맛을 원하세요?"), .held = true});
  // Dropped, because the player is still outside; the line sent while the greeting's reply is held
  // back is dropped as well.
  area->SendToChatGpt("밖에서 한 말");
  Walk({0, 1, 0});
  EXPECT_TRUE(area->isActive);
  EXPECT_TRUE(manager->OnWaitChat);
  EXPECT_TRUE(bubble->ActiveSelf());
  area->SendToChatGpt("기다리는 동안의 말");
  listener.Release();
  Settled();
  EXPECT_FALSE(bubble->ActiveSelf());
  const auto greeting = Lines();
  ASSERT_EQ(greeting.size(), 1u) << "nothing from outside, nothing while waiting";
  EXPECT_THAT(area->defaultChatMessageKor, testing::Contains(greeting[0]));
  EXPECT_TRUE(popup->shown.empty()) << "a reply without an offering word grants nothing";

  // Holds both things a grant needs: the offering word "드세요" and the flavour "딸기", which is row 0
  // and so picks the strawberry text.
  listener.Answer("/v1/chat/completions", {.body = ChatReply("네, 딸기맛 도넛 여기 있어요. 맛있게 드세요!")});
  listener.Answer("/api/v2/property/product", {.body = R"([{"_id":"d1","productId":"p300023","count":1}])"});
  area->SendToChatGpt("딸기 도넛 주세요");
  Settled();
  EXPECT_THAT(Lines(), testing::ElementsAre("딸기 도넛 주세요"));
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_THAT(popup->shown[0].first,
              testing::ElementsAre("<color=#fda58f>딸기맛 도넛을 획득하였습니다</color>", "확인"));
  EXPECT_TRUE(inventory->OwnsProperty("p300023"));

  // Leaving and coming back sends no second greeting; a refused grant shows no popup.
  Walk({0, 1, -10});
  EXPECT_FALSE(area->isActive);
  Walk({0, 1, 0});
  Step(5);
  EXPECT_TRUE(Lines().empty());
  // The text service still gives the offering reply from above, so a grant is asked for again. The
  // back end's refusal is what keeps the popup count at one.
  listener.Answer("/api/v2/property/product", {.status = 500});
  area->SendToChatGpt("딸기 도넛 하나 더");
  Settled();
  EXPECT_EQ(popup->shown.size(), 1u);
  TakeErrors();  // The refusal's alert finds no sound or alert window here.
  TakeWarnings();
}

TEST_F(VendorTest, AFailedLineTakesTheWaitingBubbleAwayAndTheNextIsSent) {
  Walk({0, 1, 0});
  Settled();
  // Drops the greeting's request, so that Lines() below starts with the donut line.
  listener.TakeRequests();
  listener.Answer("/v1/chat/completions", {.status = 401, .body = R"({"error":{"message":"Incorrect API key"}})"});
  area->SendToChatGpt("딸기 도넛 주세요");
  EXPECT_TRUE(bubble->ActiveSelf());
  Settled();
  EXPECT_FALSE(bubble->ActiveSelf());
  listener.Answer("/v1/chat/completions", {.body = ChatReply("네")});
  area->SendToChatGpt("다시 한 번");
  Settled();
  // The failed line is listed too, since it did reach the service; the second shows that the
  // vendor no longer waits.
  EXPECT_THAT(Lines(), testing::ElementsAre("딸기 도넛 주세요", "다시 한 번"));
  EXPECT_FALSE(Logged("sk-vendor"));
  TakeWarnings();
}

TEST_F(VendorTest, TheWaitingBubbleGrowsInAFifthOfASecondAndFacesTheCamera) {
  Object& eye = Object::Create("Eye");
  eye.tag = "MainCamera";
  eye.Add<Camera>();
  eye.SetEulerAngles({20, 135, 0});
  Step();
  bubble->SetActive(true);
  Step(3);
  // The scale is the share of the growing time that has passed: with 60 frames a second and 0.2
  // seconds to grow, three frames give 0.25.
  EXPECT_NEAR(bubble->LocalScale().x, 3 * kFrame / ChatGptBubbleText::kGrowSeconds, 0.01f);
  // Runs past the end of the growth, so the scale has to stop at exactly 1.
  Pass(0.3f);
  EXPECT_EQ(bubble->LocalScale(), Vec3(1));
  EXPECT_LT(glm::angle(bubble->Rotation() * glm::inverse(eye.Rotation())), 0.01f);
  // Showing the bubble again must start the growth afresh and not keep the full size.
  bubble->SetActive(false);
  bubble->SetActive(true);
  Step();
  EXPECT_LT(bubble->LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace vorn
