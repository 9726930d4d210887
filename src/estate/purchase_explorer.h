#pragma once

#include "core/singleton.h"
#include "map/map_objects.h"
#include "platform/math/shapes.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"

namespace vorn {

class RealEstateInformation;
class RealEstateMyPage;

/// The land view's camera rig: its root pans and turns about y, its child camera pitches. A tap on a buildable tile
/// selects it and opens the page for who rents it.
class PurchaseExplorer : public Component {
 public:
  static constexpr Color kFreeColor{0.5058824f, 1, 0, 0.7f};
  static constexpr Color kOthersColor{1, 0, 0.7529412f, 0.7f};
  static constexpr Color kOwnColor{0, 0, 0.98039216f, 0.7f};
  /// Seconds of a glide to a shortcut.
  static constexpr float kGlideSeconds = 0.5f;
  /// Pixels that a press may wander and still be a tap.
  static constexpr float kTapSlop = 12;

  /// The selection marker, made once at scale 0; its particle systems take the marker colour.
  Template ClickUI;
  /// Shown while the rig is enabled.
  Ref<Object> HoverLand;
  float kExploringSpeed = 0;
  float timer = 0;
  Vec3 startingPos, targetPos;
  /// The zone's length in world units, x and z.
  Vec2 maxLength;
  int zoneSizeX = 0, zoneSizeZ = 0;
  float quaterViewOffset = -15;
  bool quaterViewMode = true;
  float curruentTargetHeight = 15;
  Ref<Camera> purchaseCam;
  Ref<RealEstateMyPage> MyPage;
  /// The card of land rented by another player, and that of free land.
  Ref<RealEstateInformation> InfoPage, EstatePage;
  /// The selected block; it outlives leaving the land view.
  Ref<VornTile> hTile;
  Ref<Object> Targetting;
  bool moveLock = false;
  LayerMask vornLayer = Layers::Mask("VornTile");
  std::string TextVoxelName;

  Ref<VornTile> GetTile() const { return hTile; }
  bool IsQuaterView() const { return quaterViewMode; }
  float GetCurTargetHeight() const { return curruentTargetHeight; }
  void LockMove() { moveLock = true; }
  void UnlockMove() { moveLock = false; }
  void OffTargetUI(bool shown);
  /// Keeps the rig's own height.
  void StartTopViewMode(Vec3 startPos);
  /// Turns to the other view in about a third of a second; a second toggle turns back from where the first got to.
  void ToggleCameraView();
  /// The rig glides there on x and z, each clamped to [quaterViewOffset, maxLength]; a pan ends the glide.
  void SetTargetPos(Vec3 pos);
  void SetTargetPos(float x, float z) { SetTargetPos({x, 0, z}); }
  /// Rewrites hTile with whatever tile is under the pointer, even none; nothing calls it on a phone.
  void TargettingLandbyHover();
  /// Selects a buildable tile under the ray, and asks who rents it.
  void TargettingLandbyUI(const Ray& ray);
  /// An answer that comes after another block was selected is dropped.
  void GetBlockData();
  void ChangeClickUIColor(Color color);
  void DisposeOfIO() { DisposeOfIOMobile(); }
  void DisposeOfIOMobile();
  void TestFindVoxel();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  Routine TurnView(Quat cameraTarget, Quat rigTarget);
  void Glide();
  void WatchForTap();
  void ClampToZone();
  Ref<VornTile> TileUnder(const Ray& ray) const;

  RoutineHandle turning;
  float glided = kGlideSeconds;
  /// The press that may still become a tap.
  std::optional<int> tapFinger;
  Vec2 tapStart;
  bool tapMoved = false;
};

/// The four shortcut buttons of the land view.
class FavoritePlace : public Component {
 public:
  std::vector<Ref<Button>> favoritePlaces;

 private:
  void OnCreate() override;
};

/// Switches between walking and the land view.
class PurchaseState : public Manager<PurchaseState> {
 public:
  Ref<Button> purchaseViewChanger;
  /// The avatar's follow camera rig.
  Ref<Object> mainPlayerCamera;
  Ref<PurchaseExplorer> purchaseExplorer;

  /// The estate button: in or out, refused while riding.
  void RequestStateTransition();
  void ConvertToPurchaseState();
  void ConvertToPlayState();
  void OffAllSubPanel();

 private:
  void OnCreate() override;
};

}  // namespace vorn
