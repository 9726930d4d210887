/*
 * Runs the chat between the local player and the vendors, and turns some replies into item grants.
 * A chat line passes through the area the player stands in to its conversation, and the reply
 * comes back to the same area, which checks it for an offer, shows it in a bubble and frees the
 * guard. That guard lives in the manager, so one waiting area holds back the others that share it.
 * A grant goes through the shop, and its popup follows only on success.
 */
#include "living/npc/chat_gpt_area.h"

#include <fmt/format.h>

#include "chat/chatting_controller.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/local_avatar.h"
#include "economy/inventory_window.h"
#include "economy/shop_manager.h"
#include "living/text_service/conversation.h"
#include "platform/http/http.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/popups/popups.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr const char* kRewardColour = "#fda58f";
constexpr const char* kConfirm = "확인";

// Korean names of the flavours as the popups say them, then the English, row by row.
constexpr std::array<const char*, 5> kFlavourKo = {"딸기맛", "사과맛", "초코맛", "바닐라맛", "바나나맛"};
// Rows follow the first five of kFlavours. The sixth row has no name here, which is how Rewards
// knows to leave the flavour out.
constexpr std::array<const char*, 5> kFlavourEn = {"strawberry", "apple", "chocolet", "vanilla", "banana"};

const char* NameOf(ChatGptManager::NpcType type) {
  switch (type) {
    case ChatGptManager::NpcType::Donut: return "Donut";
    case ChatGptManager::NpcType::IceCream: return "IceCream";
    default: return "None";
  }
}

}  // namespace

// One row index picks the keywords, the product code, the picture and the reward text. A new or
// moved flavour must therefore change here, in both name lists and in the size of RewardTexts
// together.
const std::array<ChatGptArea::Flavour, 6> ChatGptArea::kFlavours = {{
    {"딸기", "strawberry", 300023, "ItemThumbnail/Event/donut-strawberry", 300033,
     "ItemThumbnail/Event/icecream-strawberry"},
    {"사과", "apple", 300022, "ItemThumbnail/Event/donut-apple", 300032, "ItemThumbnail/Event/icecream-apple"},
    {"초코", "choco", 300021, "ItemThumbnail/Event/donut-chocolet", 300031, "ItemThumbnail/Event/icecream-chocolet"},
    {"바닐라", "vanilla", 300024, "ItemThumbnail/Event/donut-vanilla", 300034, "ItemThumbnail/Event/icecream-vanilla"},
    {"바나나", "banana", 300025, "ItemThumbnail/Event/donut-banana", 300035, "ItemThumbnail/Event/icecream-banana"},
    {nullptr, nullptr, 300026, "ItemThumbnail/Event/donut", 300036, "ItemThumbnail/Event/icecream-vanilla"},
}};

// Builds a popup text and button label for each flavour row. For "donut" in English, row 0 reads
// "You got the strawberry donut" and row 5 "You got the donut". The Korean `thing` already carries
// its verb, so only the flavour is put before it.
ChatGptArea::RewardTexts ChatGptArea::Rewards(std::string_view thing, bool korean) {
  RewardTexts rows;
  for (size_t row = 0; row < rows.size(); ++row) {
    std::string message;
    if (korean) {
      message = row < kFlavourKo.size() ? fmt::format("{} {}", kFlavourKo[row], thing) : std::string(thing);
    } else {
      const std::string named =
          row < kFlavourEn.size() ? fmt::format("{} {}", kFlavourEn[row], thing) : std::string(thing);
      message = "You got the " + named;
    }
    rows[row] = {fmt::format("<color={}>{}</color>", kRewardColour, message), kConfirm};
  }
  return rows;
}

void ChatGptManager::OnCreate() {
  AddCommand("Waiting", [this] {
    Log::Info("Waiting for a vendor: {}; waiting bubbles shown: {}", OnWaitChat ? "yes" : "no", WaitingBubblesShown());
  });
}

int ChatGptManager::WaitingBubblesShown() const {
  int shown = 0;
  // Hidden objects are searched too, but an area counts only if its bubble is active and it
  // belongs to this manager.
  for (const Ref<ChatGptArea>& area : Object::FindAllOfType<ChatGptArea>(Hidden::Include)) {
    if (area->chatGptManager.Get() == this && area->loadingBubbleText && area->loadingBubbleText->IsActive()) ++shown;
  }
  return shown;
}

void ChatGptManager::OnStart() {
  for (const Ref<Verbrix::ChatGPTConversation>& conversation : chatGpt) {
    if (!conversation) continue;
    conversation->language = Language::code;
    conversation->_ApiKey = buildSettings.textServiceKey;
    conversation->object.SetActive(true);
  }
  Language::onChanged.Connect(*this, &ChatGptManager::SetLanguage);
}

void ChatGptManager::SetLanguage(int language) {
  for (const Ref<Verbrix::ChatGPTConversation>& conversation : chatGpt) {
    if (conversation) conversation->language = language;
  }
}

// The callback runs only for a successful response. A bad address or a failed request ends the
// routine with a warning, so a caller must not wait on the callback.
void ChatGptManager::GetOpenAIKey(std::function<void(std::string)> callback) {
  const std::string url = buildSettings.textServiceKeyFileUrl;
  Start([url, callback = std::move(callback)]() -> Routine {
    // Held in an optional so that the request can be built inside the try block and still live
    // across the wait after it.
    std::optional<HttpRequest> request;
    try {
      request.emplace(HttpMethod::Get, url);
    } catch (const std::exception&) {
      Log::Warning("The key file's address {} cannot be asked", url);
      co_return;
    }
    request->Send();
    co_await Until([&] { return request->IsDone(); });
    const HttpResponse& response = request->Response();
    if (!response.Ok()) {
      Log::Warning("The key file {} did not come: {} {}", url, response.status, response.error);
      co_return;
    }
    callback(std::string(response.Text()));
  });
}

// The language is looked up at each call, so a switch takes effect with the next greeting, and
// likewise for the filters and reward texts below.
const std::vector<std::string>& ChatGptArea::defaultChatMessage() const {
  return Language::IsEnglish() ? defaultChatMessageEng : defaultChatMessageKor;
}
const std::vector<std::string>& ChatGptArea::receiveFilter() const {
  return Language::IsEnglish() ? receiveFilterEn : receiveFilterKo;
}
const ChatGptArea::RewardTexts& ChatGptArea::donutRewardText() const {
  return Language::IsEnglish() ? donutRewardTextEn : donutRewardTextKo;
}
const ChatGptArea::RewardTexts& ChatGptArea::icecreamRewardText() const {
  return Language::IsEnglish() ? icecreamRewardTextEn : icecreamRewardTextKo;
}

void ChatGptArea::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &ChatGptArea::Entered);
  contacts.onTriggerExit.Connect(*this, &ChatGptArea::Left);
}

// Listens to chat only while enabled, and OnDisable undoes it, so enabling the area again does not
// send each line twice. If there is no controller at this moment, the area hears no chat until it
// is next enabled.
void ChatGptArea::OnEnable() {
  if (const Ref chat = ChattingController::InstIfAny())
    chat->OnSendChatMessage.Connect(*this, &ChatGptArea::SendToChatGpt);
}

void ChatGptArea::OnDisable() {
  if (const Ref chat = ChattingController::InstIfAny()) chat->OnSendChatMessage.Disconnect(*this);
}

void ChatGptArea::Entered(Collider& other) {
  if (other.object.tag != LocalAvatar::kTag) return;
  // Must be set before the greeting below, because SendToChatGpt drops lines while the area is
  // inactive.
  isActive = true;
  if (isFirst && !defaultChatMessage().empty()) {
    const auto& lines = defaultChatMessage();
    SendToChatGpt(lines[Random().Range(0, static_cast<int>(lines.size()))]);
  }
  isFirst = false;
}

// Leaving only stops new lines. A reply already asked for is still shown and can still grant an
// item.
void ChatGptArea::Left(Collider& other) {
  if (other.object.tag == LocalAvatar::kTag) isActive = false;
}

// Takes a line only if no vendor of this manager is waiting and the player is inside. Other lines
// are dropped, not queued.
void ChatGptArea::SendToChatGpt(const std::string& line) {
  if (!chatGptManager || chatGptManager->OnWaitChat || !isActive || !chatGpt) return;
  chatGptManager->OnWaitChat = true;
  if (loadingBubbleText) loadingBubbleText->SetActive(true);
  // The handlers of the last request are still connected. Without clearing them, a second line
  // would have its reply handled twice.
  chatGpt->chatGPTResponse.DisconnectAll();
  chatGpt->chatGPTFailure.DisconnectAll();
  chatGpt->chatGPTResponse.Connect(*this, &ChatGptArea::OnResponse);
  chatGpt->chatGPTFailure.Connect(*this, &ChatGptArea::OnFailure);
  chatGpt->SendToChatGPT(line);
}

void ChatGptArea::OnResponse(const std::string& reply) {
  // The offering word only decides whether something is given. Which flavour it is gets read from
  // the whole reply by FlavourOf.
  if (const std::string word = OfferingIn(reply, receiveFilter()); !word.empty()) {
    Log::Info("{} 획득", NameOf(npcType));
    // Passed on as the completion of a grant, so the inventory turns to the event items only once
    // the item has been granted.
    const auto toEventItems = [] {
      if (InventoryViewController* inventory = Object::FindOfType<InventoryViewController>(Hidden::Include)) {
        inventory->currentType = ItemType::eventItem;
        inventory->UpdateCategory(ItemType::eventItem);
      }
    };
    if (npcType == ChatGptManager::NpcType::Donut) GetDonut(reply, toEventItems);
    if (npcType == ChatGptManager::NpcType::IceCream) GetIcecream(reply, toEventItems);
  }
  if (npc) {
    if (const Ref bubbles = EmoticonManager::InstIfAny()) bubbles->PopupBubbleText(reply, *npc);
  }
  // Every path through this method has to reach this call. A return before it would leave
  // OnWaitChat set and block all areas of the manager.
  Release();
}

void ChatGptArea::OnFailure() { Release(); }

void ChatGptArea::Release() {
  if (chatGptManager) chatGptManager->OnWaitChat = false;
  if (loadingBubbleText) loadingBubbleText->SetActive(false);
}

int ChatGptArea::FlavourOf(std::string_view reply) {
  // Stops before the last row, whose keywords are null and must not be searched for. A reply with
  // both "apple" and "strawberry" gives row 0, since row order decides and not the place in the
  // text; one with no keyword gives 5.
  for (size_t row = 0; row + 1 < kFlavours.size(); ++row) {
    const Flavour& flavour = kFlavours[row];
    if (reply.find(flavour.ko) != std::string_view::npos || reply.find(flavour.en) != std::string_view::npos) {
      return static_cast<int>(row);
    }
  }
  return static_cast<int>(kFlavours.size()) - 1;
}

std::string ChatGptArea::OfferingIn(std::string_view reply, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    // An empty word would be found in any reply, so it is skipped. The match is case-sensitive:
    // "Here is your donut" fails on "here is" and returns "Here is".
    if (!word.empty() && reply.find(word) != std::string_view::npos) return word;
  }
  return {};
}

void ChatGptArea::GetDonut(const std::string& reply, std::function<void()> completion) {
  const int row = FlavourOf(reply);
  // FlavourOf returns 0 to 5, and both tables have six rows, so the index needs no check. A
  // strawberry reply grants 300023.
  Grant(kFlavours[row].donut, kFlavours[row].donutPicture, donutRewardText()[row], std::move(completion));
}

void ChatGptArea::GetIcecream(const std::string& reply, std::function<void()> completion) {
  const int row = FlavourOf(reply);
  Grant(kFlavours[row].iceCream, kFlavours[row].iceCreamPicture, icecreamRewardText()[row], std::move(completion));
}

// Without a shop only a warning is logged and `completion` never runs. The picture path and texts
// are copied into the callback because the answer can come after this call has returned.
void ChatGptArea::Grant(int32_t productCode, const std::string& picture, const TextPair& texts,
                        std::function<void()> completion) {
  const Ref shop = ShopManager::InstIfAny();
  if (!shop) {
    Log::Warning("No shop grants the vendor's item {}", productCode);
    return;
  }
  // The popup waits for the back end's yes: a refused grant has its own alert.
  shop->GetProductItem(productCode, {*this, [picture, texts, completion = std::move(completion)] {
                                       const Ref ui = UIManager::InstIfAny();
                                       if (const Ref popups = ui ? ui->PopUp : nullptr) {
                                         popups->ShowPopup(kItemPopup, {texts.first, texts.second},
                                                           Resources<Sprite>::Load(picture), true);
                                       }
                                       // Runs even when there was no UI to show the popup, since
                                       // the item has been granted by then.
                                       if (completion) completion();
                                     }});
}

void ChatGptBubbleText::OnEnable() {
  // Time and scale both start from zero each time the bubble is shown. Otherwise it would appear
  // at the size it had when last hidden.
  shownFor = 0;
  if (const Ref camera = Camera::Main()) mainCam = camera->object;
  object.SetLocalScale(Vec3(0));
}

void ChatGptBubbleText::OnLateFrame() {
  shownFor += Time::Delta();
  // After 0.05 s the scale is 0.25; from kGrowSeconds on, the minimum holds it at 1.
  object.SetLocalScale(Vec3(std::min(1.0f, shownFor / kGrowSeconds)));
  if (mainCam) object.SetRotation(mainCam->Rotation());
}

}  // namespace vorn
