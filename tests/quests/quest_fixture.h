#pragma once

#include "backend/client_test.h"
#include "core/sound_manager.h"
#include "economy/shop_manager.h"
#include "economy/vorn_inventory.h"
#include "platform/widgets/graphic.h"
#include "ui/hud/hud_root.h"
#include "ui/popups/popups.h"
#include "ui/ui_manager.h"

namespace vorn {

/// A signed-in player whose catalogue holds the missions' and the roulette's products, with the shop and the
/// inventory loaded from a recording back end.
class QuestTest : public ClientTest {
 protected:
  static constexpr const char* kGrant = "/api/v2/property/product";

  QuestTest() {
    ActSignedIn();
    server.loginedUserInfo.username = "mina";
    Language::Set(Language::kKorean);
  }

  static std::string Product(int32_t code, const std::string& id, const std::string& type, bool stack) {
    return fmt::format(R"({{"productId":"{}","productCode":{},"type":"{}","name":"n{}","name_eng":"e{}",)"
                       R"("value":{{"Key":{},"Value":"x"}},"vornCoin":0,"allowStack":{},"resourcesPath":"r{}"}})",
                       id, code, type, code, code, code, stack, code);
  }
  /// The owned properties: `stamps` mission stamps, `tickets` roulette tickets, and the board when `board`.
  static std::string Owned(int stamps, int tickets = 0, int32_t board = 0) {
    std::vector<std::string> properties;
    for (int i = 0; i < stamps; ++i)
      properties.push_back(fmt::format(R"({{"_id":"s{}","productId":"p29177","count":1}})", i));
    if (tickets > 0) properties.push_back(fmt::format(R"({{"_id":"t","productId":"p29176","count":{}}})", tickets));
    if (board) properties.push_back(fmt::format(R"({{"_id":"b","productId":"p{}","count":1}})", board));
    return fmt::format(R"({{"data":[{}]}})", fmt::join(properties, ","));
  }
  /// A property record for a grant's reply.
  static std::string Granted(const std::string& productId, int count = 1) {
    return fmt::format(R"([{{"_id":"g{}","productId":"{}","count":{}}}])", ++grants, productId, count);
  }

  VornInventory& LoadInventory(const std::string& owned) {
    std::string file;
    for (const int32_t code : {301001, 301002, 301003, 301004, 301005, 301006, 402001, 402002})
      file += Product(code, fmt::format("p{}", code), "eventItem", true) + "\n";
    for (int potion = 0; potion < 4; ++potion)
      file += Product(302001 + potion, buildSettings.potionProductIds[potion], "eventItem", true) + "\n";
    file += Product(29176, "p29176", "bag", true) + "\n" + Product(29177, "p29177", "bag", false) + "\n";
    file += Product(17801, "p17801", "vehicle", false) + "\n" + Product(17802, "p17802", "vehicle", false) + "\n";
    listener.Answer("/StreamingAssets/productInfoAndroid.json", {.body = file});
    listener.Answer("/api/v2/my-account/properties/count", {.body = owned});
    VornInventory& inventory = Make<VornInventory>();
    EXPECT_TRUE(StepUntil([&] { return inventory.initialized; }));
    Settle();
    listener.TakeRequests();
    return inventory;
  }

  /// The product ids that grants asked for since the last call.
  std::vector<std::string> GrantsAskedFor() {
    std::vector<std::string> ids;
    for (const auto& request : listener.TakeRequests()) {
      if (request.target != kGrant) continue;
      const size_t at = request.body.find("productId=");
      ids.push_back(request.body.substr(at + 10, request.body.find('&', at) - at - 10));
    }
    return ids;
  }

  /// A HUD with the alert window and the item popup, whose texts the tests read.
  void MakeHud() {
    Make<SoundManager>([](SoundManager& sound) {
      sound.bgmSource = Object::Create("Music").Add<AudioSource>();
      sound.sfxSource = Object::Create("Effects").Add<AudioSource>();
    });
    Make<UI2DVisibilityController>();
    UIManager& ui = Make<UIManager>(
        [](UIManager& made) { made.Alret = {"Alert", [](Object& root) { root.AddChild("Text").Add<Label>(); }}; });
    auto& popups = Object::Create("Popups").Add<VornPopupManager>();
    for (int i = 0; i < 2; ++i) {
      Object& holder = Object::Create(fmt::format("Popup{}", i), &popups.object);
      auto& popup = holder.Add<ItemGetPopUp>();
      popup.texts = {holder.AddChild("Message").Add<Label>(), holder.AddChild("Caption").Add<Label>()};
      popup.image = holder.AddChild("Picture").Add<Picture>();
      holder.SetActive(false);
      popups.popUps.emplace_back(popup);
    }
    ui.PopUp = popups;
  }
  /// The texts of the alerts on screen.
  static std::vector<std::string> Alerts() {
    std::vector<std::string> texts;
    for (const auto& label : UI2DVisibilityController::Inst()->object.GetAllInChildren<Label>()) {
      texts.push_back(label->text);
    }
    return texts;
  }
  /// The item popup's message, or nothing while it is hidden.
  static std::string ItemPopup() {
    const auto& popup = UIManager::POPUP()->popUps[kItemPopup];
    return popup->object.ActiveSelf() ? popup->object.GetInChildren<Label>()->text : "";
  }

  ShopManager& shop = Make<ShopManager>();
  static inline int grants = 0;
};

}  // namespace vorn
