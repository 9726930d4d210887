/*
 * Creates the local player's networked avatar, dresses it from the saved record and publishes the
 * outcome as room properties. MakePedestrian waits for the room and for the avatar to be ready,
 * while MakePedestrianSync does it all in one call. Both end in the same dressing and publishing
 * step.
 */
#include "player/avatars/pedestrian_spawner.h"

#include "backend/server_manager.h"
#include "platform/rooms/rooms.h"
#include "player/avatars/custom_property_key.h"
#include "player/look/customizer.h"

namespace vorn {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kArrivalYaw = 90;

Ref<Customizer> Spawn(const UserAvatarData& custom, Vec3 position, Quat rotation) {
  return Rooms::Instantiate(AvatarPath(CharacterTypes(custom.charType)), position, rotation)->Get<Customizer>();
}

void DressAndPublish(Customizer& customizer, const UserAvatarData& custom) {
  // Must come first: the packet published below is read back from the customizer.
  PedestrianSpawner::Dress(customizer, custom);
  const auto& user = ServerManager::Inst()->loginedUserInfo;
  Rooms::SetProperties({{CustomPropertyKey::avatar, RoomType<UserAvatarPacket>::Pack(customizer.GetAvatarPacket())},
                        {CustomPropertyKey::userName, user.username},
                        {CustomPropertyKey::userId, user.id}});
  // Raised last, when listeners can read the finished look.
  PedestrianSpawner::onDressed(customizer);
}

}  // namespace

std::string AvatarPath(CharacterTypes type) {
  // Each is a man's costume and then a woman's.
  static constexpr std::array kCostumes = {"", "Summer", "Vacation", "Fall", "Winter", "Hanbok", "School", "King"};
  if (!IsOneBody(type) || static_cast<int>(type) >= kCharacterTypeCount) return "Human";
  const int costume = static_cast<int>(type) - static_cast<int>(CharacterTypes::eOneBodyJ);
  // Offset 3 from eOneBodyJ gives 3 / 2 = 1, "Summer", and an odd remainder:
  // "OriginAvatar/VornSummerWoman".
  return fmt::format("OriginAvatar/Vorn{}{}", kCostumes[costume / 2], costume % 2 == 0 ? "Man" : "Woman");
}

Routine PedestrianSpawner::MakePedestrian(UserAvatarData custom, Vec3 position) {
  while (!Rooms::InRoom()) co_await RealSeconds(kPollSeconds);
  // Raised before the avatar is spawned, so listeners cannot count on finding the new one.
  OnCharacterChange(CharacterTypes(custom.charType));
  const Ref customizer = Spawn(custom, position, Euler(0, kArrivalYaw, 0));
  while (!customizer->contstrctor) co_await RealSeconds(kPollSeconds);
  DressAndPublish(*customizer, custom);
}

void PedestrianSpawner::MakePedestrianSync(const UserAvatarData& custom, Vec3 position) {
  // Nothing here waits for the room or for contstrctor, so the room must already be joined.
  DressAndPublish(*Spawn(custom, position, {}), custom);
}

void PedestrianSpawner::Dress(Customizer& customizer, const UserAvatarData& custom) {
  // A record with a type that does not exist got a "Human", which would stay invisible without a body of its own.
  const bool fits =
      customizer.OneBody || (custom.charType >= 0 && CharacterTypes(custom.charType) < CharacterTypes::eCnt);
  // An unfit type falls back to costume 0; the record's parts are still put on over it.
  customizer.SetMeshCostume(fits ? custom.charType : 0);
  for (const CustomizerConfiguration& part : custom.customCfg) customizer.SetPart(part);
}

}  // namespace vorn
