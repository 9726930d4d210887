#pragma once

#include <optional>

#include "platform/render/particles.h"
#include "platform/rooms/rooms.h"
#include "voxel/voxel_object.h"

namespace vorn {

/// Tells the other players of changes to buildings and to the display board, and applies what they tell. An event whose
/// items do not fit, or that speaks in another player's name, is dropped whole.
class RaiseEvent : public Component {
 public:
  enum Code : uint8_t {
    VOXEL_BUILD_EVENT,
    SHOW_ALRET_EVENT,
    DISTRUCT_VOXEL_EVENT,
    CHANGE_TEXT_EVENT,
    TURNNING_VOXEL_EVENT,
    MAKE_PET_EVENT,  ///< Reserved.
    MAKE_EFFECT_EVENT,
  };

  /// What the next build, demolish or turn event is about.
  Ref<VornVoxelObject> VoxelObject;
  Vec3 VoxelPositon;
  /// What MakeEffect can name: the HUD's effects, which are the same on every player's side.
  std::vector<Ref<ParticleSystem>> effects;

  /// Asks the land view for the building on its selected tile, when none is remembered.
  Signal<std::optional<VornVoxelObjectData>&> onAskSelectedBuilding;
  /// For the land view's particles, which take the shape of the building that was placed, turned or demolished.
  Signal<const MeshPtr&> onBuildShape, onDemolishShape;

  void SetVoxelData(VornVoxelObject* voxelObject, Vec3 position);
  /// Sends once the building's mesh has been downloaded; nothing while no building is remembered.
  void BuildVoxeltoOtherPlayer();
  void DistructVoxel();
  /// The building turns by minus that many degrees.
  void TurnningVoxel(float Rot);
  void ChangeDisplayText(std::string text);
  void ShowAiret();
  void MakeEffect(const ParticleSystem& effect, Vec3 position);
  /// Waits until the particles are playing.
  static Routine ShowEffect(Ref<ParticleSystem> particles);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Rooms::onEvent.Disconnect(*this); }
  /// The remembered building, or else the selected one, with the position to send in its record.
  std::optional<VornVoxelObjectData> Subject() const;

  void NetworkingClient_EventReceive(uint8_t code, const RoomValues& items, const RoomPlayer& sender);
  void ReceiveBuild(const RoomValues& items, const RoomPlayer& sender);
  void ReceiveDemolition(const RoomValues& items, const RoomPlayer& sender);
  void ReceiveTurn(const RoomValues& items, const RoomPlayer& sender);
  void ReceiveEffect(const RoomValues& items);
  /// Shows a notice of a peer's building on the board, in this player's language, and passes it on to the room as
  /// shown, so that the builder, who hears no event of its own, reads it too.
  void Announce(const std::string& notice);
};

}  // namespace vorn
