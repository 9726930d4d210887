#pragma once

#include "backend/records/product.h"
#include "core/singleton.h"
#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"
#include "player/look/customizer.h"

namespace vorn {

/// The shop's stage, shown in the HUD states eShop and eAvatar: a modular model that tries parts, a costume model for
/// one-body characters and dances, and a pet beside the avatar.
class AvatarPreviewImage;

class VornAvatarPreviewer : public Manager<VornAvatarPreviewer> {
 public:
  /// The costume models' names, from eOneBodyJ on.
  static constexpr std::array<const char*, 16> kCostumeNames = {
      "VornMan",       "VornWoman",       "VornSummerMan", "VornSummerWoman", "VornVacationMan", "VornVacationWoman",
      "VornFallMan",   "VornFallWoman",   "VornWinterMan", "VornWinterWoman", "VornHanbokMan",   "VornHanbokWoman",
      "VornSchoolMan", "VornSchoolWoman", "VornKingMan",   "VornKingWoman"};

  /// The customising panel's pictures, loaded before the first look is copied.
  Ref<AvatarPreviewImage> avatarPreviewImage;
  Ref<Customizer> PreviewModelCustomizer;
  Ref<UiGroup> canvasGroup;
  Ref<Object> pivot, oneBodyPivot, petPivot;
  /// What RequestOn shows and RequestOff hides: the stage below the previewer's own object.
  Ref<Object> stage;
  bool initialized = false;
  int first = 0;
  bool avatarSelected = false;
  Vec3 avatarPosition{0.3f, 0, 0};
  float avatarAngle = -20;
  int32_t currentDanceCode = 0;
  std::string currentPetName;
  Ref<Object> oneBodyAvatar, pet;

  Ref<Customizer> GetPreviewCustom() const { return PreviewModelCustomizer; }
  void RequestOn();
  void FirstOpen();
  void RequestOff();
  void AvatarInitialize(Customizer& source);
  void AvatarRefresh();
  void MakePreviewAvatar(CharacterTypes type);
  void CreateOneBodyAvatar(const std::string& name);
  void DestroyOneBodyAvatar();
  void CreatePet(const std::string& name);
  void DestroyPet();
  void CreateDance(int32_t code);
  void StopDance();

  // What a shop tile's basket button shows.
  void AvatarChangePreview(const VornProductClient& product);
  void PetChangePreview(const VornProductClient& product);

 private:
  void OnStart() override;
  void PlacePivots(Vec3 position, float yaw);
  int StageLayer() const;
};

/// Turns the previewed model by dragging, and by a quarter turn at a time.
class PreviewRotator : public PointerTarget {
 public:
  static constexpr float kFacingYaw = 180;
  float timer = 0;
  Quat targetQuat = Euler({0, kFacingYaw, 0});
  Ref<Object> preview;

  /// Yaw of the current rotation, rounded to 0.001 degree, in [0, 360).
  static float YawOf(Quat rotation);
  void Rotate90Dgr();
  void ExitAvatarPanel();
  /// A drag across the preview, in pixels.
  void Drag(float horizontalPixels);

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// On a one-body model; it only says that it is there.
class OneBodyAvatarController : public Component {
  void OnEnable() override;
};

/// Draws the preview only while the shop is open. The avatar button and the panel's exit switch it too.
class AvatarRanderCameraActiveController : public Component {
 public:
  Ref<Camera> cam;
  void ActiveCamera(bool on);

 private:
  void OnCreate() override;
};

}  // namespace vorn
