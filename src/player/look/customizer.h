#pragma once

#include <array>

#include "backend/records/avatar.h"
#include "platform/animation/animator.h"
#include "player/look/mesh_combiner.h"

namespace vorn {

/// One alternative of a slot.
struct VornAvatarParts {
  Ref<Object> Part;  ///< Empty in a slot where nothing is worn.
  bool Usable = true;
  int idx = 0;
};

/// On the parent of a mesh root: where the bones of that body lie at rest.
class CostumeAvatar : public Component {
 public:
  struct Joint {
    Ref<Object> bone;
    Vec3 localPosition;
  };
  using Skeleton = std::vector<Joint>;

  Skeleton avatar;

  const Skeleton& GetAvatar() const { return avatar; }
};

/// The look of a body: its character type and what it wears in each of five slots. Types, slots and alternatives
/// may come from other players, so one that does not exist changes nothing.
class Customizer : public MeshCombiner {
 public:
  /// The word in an object's name that sorts it into a slot.
  static constexpr std::array<std::string_view, kPartCount> meshDelimiters = {"Hair", "Head", "Shirt", "Pants",
                                                                              "Shoes"};
  /// For each modular type, the parent of its alternatives, which start hidden and lie in letter order.
  /// A one-body character has a single root.
  std::vector<Ref<Object>> meshsRoot;
  int curMeshIdx = 0;
  bool OneBody = false;
  /// The shop's model, which raises `onPreviewType`.
  bool preview = false;
  /// True once a look can be applied.
  bool contstrctor = false;

  /// Before a preview model changes its type.
  Signal<CharacterTypes> onPreviewType;
  /// After the body or one of its worn parts has changed.
  Signal<> onLookChanged;

  /// The first look of a body that has just spawned.
  void SetMeshCostume(int type);
  void ChangeCharacterType(CharacterTypes type);
  /// Wears the first alternative of each slot. A one-body type leaves a modular body with nothing to show.
  void ChangeRoot(int type);
  CharacterTypes GetCharacterTypes() const { return static_cast<CharacterTypes>(curMeshIdx); }

  void SetPart(Parts slot, int index);
  void SetPart(Parts slot, std::string_view name);
  void SetPart(CustomizerConfiguration pair) { SetPart(static_cast<Parts>(pair.partIdx), pair.partDetails); }
  /// Null if there is none.
  const VornAvatarParts* GetPart(Parts slot, int index) const;
  std::span<const VornAvatarParts> GetParts(Parts slot) const;
  /// -1 when nothing is worn there.
  int GetCurPartIdx(Parts slot) const;
  /// 0 for a name with "_A" in it, and so on to "_Z"; the earliest letter wins. Otherwise -1.
  static int CheckPartIdx(std::string_view name);

  UserAvatarData GetAvatarData() const;
  UserAvatarPacket GetAvatarPacket() const { return GetAvatarData().GetAvatarPacket(); }
  void SetAvatarDesc(const UserAvatarData& data) { Wear(data.charType, data.customCfg); }
  void SetAvatarDesc(const UserAvatarData& data, CharacterTypes type) { Wear(static_cast<int>(type), data.customCfg); }
  void SetAvatarDesc(const UserAvatarPacket& packet) { Wear(packet.charType, packet.customCfg); }
  /// Stores the look on the back end and publishes it to the room.
  void SyncAvatarData();

  void OnRender() { SetRendered(true); }
  void OffRender() { SetRendered(false); }
  bool IsRendered() const { return isRendered; }
  /// Hides the worn pants and shoes, or shows them again.
  void ToggleUpperBodyMode();
  Ref<Object> GetMeshCostumeRootForPrevImage() const;

  /// Downloads which alternatives of the current type are usable.
  void LoadUsableAvatarInfo();
  /// For developers: writes such a list, chosen at random, to "UsableAvatar.json" in the data folder.
  void SaveUsableAvatar() const;

  std::vector<Ref<SkinnedMeshRenderer>> GetCurSkinnedMesh() const override;
  /// The top of what the body wears, standing at rest, in the body's own units; 0 when it wears nothing.
  float CrownHeight() const;

 private:
  struct Slot {
    std::vector<VornAvatarParts> alternatives;
    int worn = -1;

    void Show(bool shown) const;
  };

  void OnCreate() override;
  bool IsModular(int type) const;
  const Slot* Find(Parts slot) const;
  void Wear(int type, std::span<const CustomizerConfiguration> pairs);
  void SetRendered(bool shown);
  void TakeSkeletonOf(const Object& meshRoot);

  std::array<Slot, kPartCount> slots;
  bool isRendered = true;
  bool upperBodyMode = false;
};

}  // namespace vorn
