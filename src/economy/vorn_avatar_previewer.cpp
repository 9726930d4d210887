/*
 * Runs the shop's preview stage: it dresses a modular model, swaps in a costume model, sets a pet
 * beside the avatar and turns the preview under drags. A costume model hides pivot, and
 * DestroyOneBodyAvatar shows it again. Pet and dance exclude each other: a pet that appears stops
 * the dance, and a dance that starts removes the pet. Events from the shop, the UI manager, the
 * pedestrian spawner and the preview customizer drive the stage, and shop tiles call the
 * ChangePreview methods and CreateDance directly.
 */
#include "economy/vorn_avatar_previewer.h"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "backend/item_utility.h"
#include "core/game_events.h"
#include "economy/avatar_customizing.h"
#include "economy/items.h"
#include "economy/keepers.h"
#include "economy/shop_manager.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/gestures/empathy_controller.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kTurnRate = 5;
constexpr float kDragTimer = 0.25f;
constexpr float kQuarter = 90;
constexpr int kSlotWhole = static_cast<int>(Parts::eCnt);

// Null in, null out, so the dance code can pass oneBodyAvatar without checking whether a costume
// stands there.
Ref<Animator> AnimatorOf(const Ref<Object>& model) { return model ? model->GetInChildren<Animator>() : nullptr; }

}  // namespace

void VornAvatarPreviewer::OnStart() {
  // For scripts: the previewed pet, where it stands beside the avatar, and how many of its colliders and agents run.
  AddCommand("Pet", [this] {
    if (pet && petPivot) {
      const Vec3 at = petPivot->LocalPosition(), model = pet->LocalPosition();
      const auto running = [this]<class T>(std::type_identity<T>) {
        return std::ranges::count_if(pet->GetAllInChildren<T>(Hidden::Include),
                                     [](const Ref<T>& part) { return part->Enabled(); });
      };
      fmt::print("{} {:.3f} {:.3f} {:.3f} {:.1f} {:.3f} model={:.3f},{:.3f},{:.3f} colliders={} agents={}\n",
                 currentPetName, at.x, at.y, at.z, petPivot->LocalEuler().y, pet->LocalScale().x, model.x, model.y,
                 model.z, running(std::type_identity<Collider>()), running(std::type_identity<NavMeshAgent>()));
    }
    std::fflush(stdout);
  });
  GameEvents::OnShopEnter.Connect(*this, [this](bool open) {
    // Closing the shop ends the pet and the dance; a costume model stays.
    if (open) return;
    DestroyPet();
    StopDance();
  });
  PedestrianSpawner::onDressed.Connect(*this, &VornAvatarPreviewer::AvatarInitialize);
  if (PreviewModelCustomizer) {
    PreviewModelCustomizer->preview = true;
    PreviewModelCustomizer->onPreviewType.Connect(*this, &VornAvatarPreviewer::MakePreviewAvatar);
  }
  if (const auto ui = UIManager::InstIfAny()) {
    ui->onShopPreview.Connect(*this, [this](bool on) { on ? RequestOn() : RequestOff(); });
  }
}

// Models instantiated here get this layer over their whole tree, so that they match the stage
// whatever layer their template has.
int VornAvatarPreviewer::StageLayer() const { return stage ? stage->Layer() : object.Layer(); }

void VornAvatarPreviewer::RequestOn() {
  // The stage goes on first, since FirstOpen gives up while it is inactive.
  if (stage) stage->SetActive(true);
  if (first == 0) FirstOpen();
}

void VornAvatarPreviewer::FirstOpen() {
  // Returning here leaves first at 0, so the next RequestOn tries again. Once it has been counted,
  // the canvas group is not touched any more.
  if (!object.IsActive() || (stage && !stage->IsActive()) || first != 0) return;
  if (canvasGroup) {
    canvasGroup->interactable = canvasGroup->blocksRays = true;
    canvasGroup->alpha = 1;
  }
  ++first;
}

void VornAvatarPreviewer::RequestOff() {
  if (const auto shop = ShopManager::InstIfAny()) shop->ClearBaksetButton();
  if (stage) stage->SetActive(false);
}

void VornAvatarPreviewer::AvatarInitialize(Customizer& source) {
  if (avatarPreviewImage) avatarPreviewImage->LoadPrevTextures();
  // The first look is copied from any source. After that a one-body source leaves the preview as
  // it is.
  if (initialized && source.OneBody) return;
  DestroyOneBodyAvatar();
  if (!PreviewModelCustomizer) return;
  const UserAvatarData data = source.GetAvatarData();
  PreviewModelCustomizer->SetAvatarDesc(data, static_cast<CharacterTypes>(data.charType));
  MakePreviewAvatar(static_cast<CharacterTypes>(data.charType));
  initialized = true;
}

// Puts the player's own look back on the preview model, then passes that model to AvatarInitialize
// as the source. Without an own customizer the model's present look is applied again; a one-body
// player changes nothing.
void VornAvatarPreviewer::AvatarRefresh() {
  const auto legacy = MainPlayerLegacy::InstIfAny();
  const Ref<Customizer> own = legacy ? legacy->GetCustomizer() : nullptr;
  if ((own && own->OneBody) || !PreviewModelCustomizer) return;
  PreviewModelCustomizer->DoUndoCombineMeshs();
  if (own) PreviewModelCustomizer->SetAvatarDesc(own->GetAvatarData());
  AvatarInitialize(*PreviewModelCustomizer);
}

void VornAvatarPreviewer::MakePreviewAvatar(CharacterTypes type) {
  // The names must follow the enum's order from eOneBodyJ on: that type gives 0, "VornMan", and
  // the type three later gives 3, "VornSummerWoman". A type outside the 16 names is modular and
  // takes any costume away.
  const int index = static_cast<int>(type) - static_cast<int>(CharacterTypes::eOneBodyJ);
  if (index >= 0 && index < std::ssize(kCostumeNames)) {
    CreateOneBodyAvatar(kCostumeNames[index]);
  } else {
    DestroyOneBodyAvatar();
  }
}

void VornAvatarPreviewer::CreateOneBodyAvatar(const std::string& name) {
  if (oneBodyAvatar) oneBodyAvatar->DestroyNow();
  if (pivot) pivot->SetActive(false);
  oneBodyAvatar = Instantiate("OriginAvatar/" + name + "Shop", {.parent = oneBodyPivot.Get()});
  if (!oneBodyAvatar) return;
  oneBodyAvatar->SetActive(true);
  // Placed exactly on its pivot, so that PlacePivots alone decides where the avatar stands.
  oneBodyAvatar->SetLocalPose({}, Quat(1, 0, 0, 0), Vec3(1));
  oneBodyAvatar->SetLayerOfTree(StageLayer());
}

void VornAvatarPreviewer::DestroyOneBodyAvatar() {
  if (!oneBodyAvatar) return;
  oneBodyAvatar->DestroyNow();
  // Cleared before StopDance, which then finds no animator and merely forgets the dance code.
  oneBodyAvatar = nullptr;
  if (pivot) pivot->SetActive(true);
  StopDance();
}

// Moves both avatar pivots alike, so that switching between costume and modular model keeps the
// place. Their scale is kept.
void VornAvatarPreviewer::PlacePivots(Vec3 position, float yaw) {
  for (const Ref<Object>& avatarPivot : {oneBodyPivot, pivot}) {
    if (avatarPivot) avatarPivot->SetLocalPose(position, Euler({0, yaw, 0}), avatarPivot->LocalScale());
  }
}

void VornAvatarPreviewer::CreatePet(const std::string& name) {
  // Choosing the pet already shown takes it away.
  if (name == currentPetName) return DestroyPet();
  if (pet) pet->DestroyNow();
  currentPetName = name;
  pet = Instantiate("Pet/" + name, {.parent = petPivot.Get()});
  if (!pet) return;
  pet->SetActive(true);
  pet->SetLayerOfTree(StageLayer());
  // The avatar steps aside, by default 0.3 along x and turned by -20 degrees, to make room;
  // DestroyPet puts it back at zero.
  PlacePivots(avatarPosition, avatarAngle);
  // With a keeper present, its placement overrides the pivot's position and angle and the pet's
  // scale.
  if (PetKeeper* pets = PetKeeper::registered; pets && petPivot) {
    pets->SwitchOffForPreview(*pet);
    const PetKeeper::ShopPlacement placement = pets->GetShopPlacement(*pet);
    petPivot->SetLocalPose(placement.position, Euler({0, placement.angle, 0}), petPivot->LocalScale());
    pet->SetLocalScale(Vec3(placement.scale));
  }
  StopDance();
}

void VornAvatarPreviewer::DestroyPet() {
  if (!pet) return;
  pet->DestroyNow();
  pet = nullptr;
  PlacePivots({}, 0);
  // Without this, choosing the same pet again would count as a second tap in CreatePet and show
  // nothing.
  currentPetName = "";
}

void VornAvatarPreviewer::CreateDance(int32_t code) {
  // A second tap on the running dance stops it.
  if (code == currentDanceCode) return StopDance();
  const Ref<Animator> animator = AnimatorOf(oneBodyAvatar);
  // Only a costume model dances. Without one the call leaves the pet and the current code alone.
  if (!animator) return;
  currentDanceCode = code;
  const int32_t trigger = EmpathyController::GetDanceHashByProductCode(code);
  // -1 means that no dance belongs to the code, so no trigger is set.
  if (trigger != -1) animator->SetTrigger(NameHash(trigger));
  DestroyPet();
}

void VornAvatarPreviewer::StopDance() {
  currentDanceCode = -1;
  if (const Ref<Animator> animator = AnimatorOf(oneBodyAvatar)) animator->SetTrigger("Idle");
}

void VornAvatarPreviewer::AvatarChangePreview(const VornProductClient& product) {
  if (product.type == "originAvatar") {
    CreateOneBodyAvatar(ItemUtility::Getfilename(product.productCode));
    // The next part product then sets the character type anew before its part goes on.
    avatarSelected = false;
    return;
  }
  DestroyOneBodyAvatar();
  const auto value = ReadProductValue(product);
  if (!value || !PreviewModelCustomizer) return;
  Customizer& model = *PreviewModelCustomizer;
  const std::string path = product.resourcesPath;
  // The part's name is what follows the last slash: "a/b/c" gives "c". Without a slash, rfind
  // returns npos, and adding 1 wraps to 0, which keeps the whole path.
  const std::string partName = path.substr(path.rfind('/') + 1);
  // The slot count itself serves as the mark for a whole character instead of a single part.
  if (static_cast<int>(value->part) == kSlotWhole) {
    model.ChangeCharacterType(value->characterType);
    return;
  }
  // The character type is set for the first part only, so that later parts add to the look being
  // tried.
  if (!avatarSelected) {
    model.ChangeCharacterType(value->characterType);
    avatarSelected = true;
  }
  // A part already worn is neither set again nor celebrated with the effect.
  if (Customizer::CheckPartIdx(partName) != model.GetCurPartIdx(value->part)) {
    model.SetPart(value->part, partName);
    if (const auto ui = UIManager::InstIfAny()) ui->PlayParticle(kEffectLookPreviewed);
  }
}

void VornAvatarPreviewer::PetChangePreview(const VornProductClient& product) {
  CreatePet(ItemUtility::Getfilename(product.productCode));
}

float PreviewRotator::YawOf(Quat rotation) {
  // Rounding absorbs the noise of the Euler conversion: 89.9999 becomes 90. fmod keeps the sign,
  // so -90 stays -90 and is then lifted to 270.
  const float yaw = std::round(ToEuler(rotation).y * 1000) / 1000;
  const float wrapped = std::fmod(yaw, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

void PreviewRotator::OnCreate() {
  onBeginDrag.Connect(*this, [](const PointerEvent&) {});
  onDrag.Connect(*this, [this](const PointerEvent& event) { Drag(event.delta.x); });
}

void PreviewRotator::OnFrame() {
  if (!preview) return;
  // The timer is the share of the remaining turn made in this frame. A drag sets it to 0.25, and
  // at 5 per second it reaches 1 after 0.15 seconds. From then on the preview is held at
  // targetQuat, so code that turns the model must set targetQuat too.
  timer += Time::Delta() * kTurnRate;
  preview->SetLocalRotation(glm::slerp(preview->LocalRotation(), targetQuat, std::min(timer, 1.0f)));
}

void PreviewRotator::Drag(float horizontalPixels) {
  if (!preview) return;
  timer = kDragTimer;
  Vec3 angles = ToEuler(preview->LocalRotation());
  // One pixel is one degree, counted from where the model is now, not from the target: at yaw 180
  // a delta of 30 aims at 150.
  angles.y = YawOf(preview->LocalRotation()) - horizontalPixels;
  targetQuat = Euler(angles);
}

void PreviewRotator::Rotate90Dgr() {
  if (!preview) return;
  Vec3 angles = ToEuler(preview->LocalRotation());
  // Goes down a quarter and snaps to a multiple of 90: 180 gives 90, 200 gives 90, and 0 gives
  // -90, which is the same as 270. trunc rounds towards zero, so 45 gives 0.
  angles.y = kQuarter * std::trunc((YawOf(preview->LocalRotation()) - kQuarter) / kQuarter);
  targetQuat = Euler(angles);
  preview->SetLocalRotation(targetQuat);
}

void PreviewRotator::ExitAvatarPanel() {
  if (!preview) return;
  Vec3 angles = ToEuler(preview->LocalRotation());
  angles.y = kFacingYaw;
  // Target and rotation are set together; otherwise OnFrame would turn the model back to the old
  // target.
  targetQuat = Euler(angles);
  preview->SetLocalRotation(targetQuat);
}

void OneBodyAvatarController::OnEnable() { Log::Info("OneBodyAvatarController {}", object.name); }

void AvatarRanderCameraActiveController::OnCreate() {
  // A camera assigned beforehand wins over the one on this object.
  if (!cam) cam = object.Get<Camera>();
  GameEvents::OnShopEnter.Connect(*this, &AvatarRanderCameraActiveController::ActiveCamera);
}

void AvatarRanderCameraActiveController::ActiveCamera(bool on) {
  if (cam) cam->SetEnabled(on);
}

}  // namespace vorn
