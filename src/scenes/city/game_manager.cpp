/*
 * Sets up the device when the manager is created and leaves the rest to the map loader's events.
 * When the map is loaded, a player who is logged in gets the room manager started and the avatar's
 * look downloaded, while the sun modifier is started for everybody. Requests for a store review
 * pass through here too.
 */
#include "scenes/city/game_manager.h"

#include "backend/server_manager.h"
#include "core/setting_keys.h"
#include "map/lighting/sun_modifier.h"
#include "map/map_loader.h"
#include "multiplayer/relmo_manager.h"
#include "platform/device/screen.h"
#include "platform/device/system_prompts.h"
#include "platform/log/log.h"
#include "platform/storage/local_settings.h"
#include "player/main_player_legacy.h"

namespace vorn {

void VornGameManager::OnCreate() {
  Time::targetFrameRate = kFrameRate;
  Screen::SetOrientation(Orientation::Landscape);
  MapLoader& map = *MapLoader::Inst();
  // The login view reads this setting when it starts, so the next entry leads to the zone loaded
  // last.
  map.onZoneLoaded.Connect(*this,
                           [](const VornZone& zone) { LocalSettings::SetText(setting::kCurrentZone, zone.data._id); });
  map.onMapLoaded.Connect(*this, &VornGameManager::OnMapLoaded);
  Language::Settle();
}

Ref<RelmoManager> VornGameManager::GetRelmoManager() {
  // Needs an object of this name in the scene, which BuildCityRoom creates. The result is kept, so
  // the search is not repeated.
  if (!relmo) relmo = Object::Find("RelmoManager")->Get<RelmoManager>();
  return relmo;
}

void VornGameManager::OnMapLoaded() {
  ServerManager& server = *ServerManager::Inst();
  if (relmo && server.isLogined) relmo->Init();
  // An account without a saved look arrives as an empty optional and gets the default character.
  const auto takeLook = [](const std::optional<UserAvatarData>& look) {
    MainPlayerLegacy::Inst()->SetUserAvatarData(
        look.value_or(UserAvatarData{.charType = UserAvatarData::kDefaultCharType}));
  };
  if (server.isLogined) server.DownloadUserAvatarData(server.loginedUserInfo.id, {*this, takeLook});
  SunModifier::Inst()->Init();
}

void VornGameManager::CallReview(const Callback<>& action) {
  if (LocalSettings::HasKey(setting::kReview)) return action();
  // Written before the request is answered, so a failed request counts as done too and the next
  // call goes straight to `action`.
  LocalSettings::SetInt(setting::kReview, 1);
  RequestReview(action);
}

void VornGameManager::RequestReview(Callback<> failed) {
  StoreReview::Request({*this, [failed = std::move(failed)](const std::string& error) {
                          // An empty text means success; `failed` is then not run.
                          if (error.empty()) return StoreReview::Launch();
                          Log::Info("REVIEW_ERROR:{}", error);
                          failed();
                        }});
}

}  // namespace vorn
