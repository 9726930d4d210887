#include "account/title_manager.h"
#include "app/script/step.h"
#include "backend/server_manager.h"
#include "core/local_avatar.h"
#include "core/setting_keys.h"
#include "map/map_loader.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "scenes/city/city_scene.h"
#include "scenes/my_world/my_world_scene.h"

namespace vorn {
namespace {

constexpr float kPatience = 60;

/// Sends a request that ends in yes or no, and writes that to `answer`.
Routine Ask(std::function<void(ServerManager::Done)> send, bool* answer) {
  // The reply may come after this step has given up.
  const auto reply = std::make_shared<std::optional<bool>>();
  send({Forever(), [reply](bool yes) { *reply = yes; }});
  co_await Step::Await([reply] { return reply->has_value(); }, kPatience, "the server did not answer");
  *answer = **reply;
}

/// An address that is not known yet gets an account, named by what stands before the "@".
Routine SignIn(Step step) {
  const std::string& email = step.arguments[0];
  const std::string& password = step.arguments[1];
  if (!ServerManager::InstIfAny()) Object::Create("ServerManager").Add<ServerManager>();
  ServerManager& server = *ServerManager::Inst();
  const SignUpData account{.email = email,
                           .email_verified = 1,
                           .password = password,
                           .password_confirmation = password,
                           .username = email.substr(0, email.find('@'))};

  bool done = false;
  co_await Ask([&](auto reply) { server.SignUpVerifyEmail(email, {Forever(), reply}); }, &done);
  if (!done) co_await Ask([&](auto reply) { server.SignUpAccount(account, reply); }, &done);
  if (!done) throw std::runtime_error("the account could not be registered");
  co_await Ask([&](auto reply) { server.LoginQuelMarin(email, password, reply); }, &done);
  if (!done) throw std::runtime_error("the login was refused");
  if (const Ref title = Object::FindOfType<TitleManager>()) title->ShowHome();
}

bool AvatarStands() { return LocalAvatar::object && LocalAvatar::object->Get<CharacterController>()->IsGrounded(); }

/// Until the city has raised onMapLoaded; with "all", until every one of its sections is built as well.
Routine Loaded(Step step) {
  const bool whole = !step.arguments.empty() && step.arguments[0] == "all";
  if (!step.arguments.empty() && !whole) throw std::invalid_argument("the only argument is \"all\"");
  const auto done = [whole] {
    const Ref<MapLoader> map = MapLoader::InstIfAny();
    if (!map || !map->IsMapLoaded()) return false;
    return !whole || static_cast<int>(map->downloadedSectionList.size()) >= map->xSectionCount * map->ySectionCount;
  };
  co_await Step::Await(done, whole ? 10 * kPatience : kPatience, "the city did not load");
}

Routine Enter(Step step) {
  LocalSettings::SetText(setting::kCurrentZone, step.arguments[0]);
  Scenes::Load(kCityScene);
  co_await NextFrame();
  co_await Loaded({{}, step.stats});
  co_await Step::Await(AvatarStands, kPatience, "the avatar did not appear");
}

/// Opens a personal world, the own one without an id, and waits until the avatar stands in it.
Routine World(Step step) {
  LocalSettings::SetText(setting::kMyWorldId, step.arguments.empty() ? "" : step.arguments[0]);
  Scenes::Load(kMyWorldScene);
  co_await NextFrame();
  co_await Step::Await(AvatarStands, kPatience, "the avatar did not appear in the world");
}

/// Uploads one of the cities' building designs as the signed-in user's building, under a name of its own.
Routine UploadBuilding(Step step) {
  BuildingFiles files = DesignFiles(step.arguments[1]);
  const auto id = std::make_shared<std::optional<std::string>>();
  ServerManager::Inst()->UploadVoxelObjectData(step.arguments[0], std::move(files.document), std::move(files.mesh),
                                               std::move(files.thumbnail),
                                               {Forever(), [id](const std::string& made) { *id = made; }});
  co_await Step::Await([id] { return id->has_value(); }, kPatience, "the server did not answer");
  if ((*id)->empty()) throw std::runtime_error("the building was not uploaded");
  Step::Print(**id);
}

Routine Where(Step) {
  if (!LocalAvatar::object) throw std::runtime_error("there is no avatar");
  const Vec3 position = LocalAvatar::object->Position();
  Step::Print(fmt::format("{:.3f} {:.3f} {:.3f}", position.x, position.y, position.z));
  co_return;
}

constexpr StepKind kSteps[] = {{"signin", 2, 2, SignIn}, {"enter", 1, 1, Enter},           {"loaded", 0, 1, Loaded},
                               {"world", 0, 1, World},   {"upload", 2, 2, UploadBuilding}, {"where", 0, 0, Where}};

}  // namespace

std::span<const StepKind> VisitSteps() { return kSteps; }

}  // namespace vorn
