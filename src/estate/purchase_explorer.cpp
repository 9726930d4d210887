/*
 * Runs the land view: a rig that glides, pans and turns over the zone, the tap that selects a
 * tile, and the switch between this view and walking. Each frame OnFrame advances a glide, then
 * applies a pan, then watches for a tap. A tap goes through TargettingLandbyUI, which stores the
 * tile in hTile and has GetBlockData ask for its rental; the answer picks the page and the
 * marker's colour. PurchaseState turns the rig on and off on the UI's onLandView signal, and
 * FavoritePlace starts glides to fixed places.
 */
#include "estate/purchase_explorer.h"

#include <cstdio>

#include "backend/server_manager.h"
#include "core/message.h"
#include "core/user_define_function.h"
#include "estate/real_estate_information.h"
#include "estate/real_estate_my_page.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "map/tile_resource_utility.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "platform/widgets/pointer.h"
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/smooth_camera_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kSmallestPan = 2.5f;
constexpr float kPanScale = 50 * 0.02f;
constexpr float kEdge = 2, kEdgeStop = 2.5f;
constexpr float kTurnSpeed = 3;

bool IsBuildable(const VornTile& tile) {
  return tile.GetTileResourceKind() == static_cast<uint8_t>(TileKind::Buildable);
}

}  // namespace

void PurchaseExplorer::OnCreate() {
  AddCommand("Toggle", &PurchaseExplorer::ToggleCameraView);
  AddCommand("Glide", [this](float x, float z) { SetTargetPos(x, z); });
  AddCommand("Hover", &PurchaseExplorer::TargettingLandbyHover);
  AddCommand("TestFindVoxel", [this](std::string name) {
    TextVoxelName = std::move(name);
    TestFindVoxel();
  });
  // Where a place of the ground lies on the screen, in fractions from the bottom left, as a script's drag takes them.
  AddCommand("ScreenOf", [this](float x, float z) {
    if (!purchaseCam) return;
    const Vec2 pixel(purchaseCam->WorldToScreenPoint({x, 0, z}));
    const Vec2 fraction = pixel / Vec2(Screen::Size());
    fmt::print("{:.4f} {:.4f}\n", fraction.x, fraction.y);
    std::fflush(stdout);
  });
  // Selects the tile at a world place as a tap there would, without the finger.
  AddCommand("TapAt", [this](float x, float z) {
    if (purchaseCam)
      TargettingLandbyUI(purchaseCam->ScreenPointToRay(Vec2(purchaseCam->WorldToScreenPoint({x, 0, z}))));
  });
}

void PurchaseExplorer::OnStart() {
  // The marker starts at scale 0, so it stays unseen until TargettingLandbyUI gives it scale 1 on
  // a tile.
  if (ClickUI) {
    Targetting = Instantiate(ClickUI);
    Targetting->SetLocalPosition({});
    Targetting->SetLocalScale(Vec3(0));
  }
  maxLength = UserDefineFunction::MapMaxLength;
  if (const VornZoneData* zone = MapLoader::Inst()->ZoneData()) {
    zoneSizeX = zone->xZoneLength * static_cast<int>(MapUtility::tileDiameter);
    zoneSizeZ = zone->yZoneLength * static_cast<int>(MapUtility::tileDiameter);
    maxLength = Vec2(zoneSizeX, zoneSizeZ);
  }
}

void PurchaseExplorer::OnEnable() {
  if (HoverLand) HoverLand->SetActive(true);
}

void PurchaseExplorer::OnDisable() {
  if (HoverLand) HoverLand->SetActive(false);
  // A press begun before the view closed must not end as a tap when it opens again.
  tapFinger.reset();
}

void PurchaseExplorer::OffTargetUI(bool shown) {
  if (Targetting) Targetting->SetActive(shown);
}

void PurchaseExplorer::StartTopViewMode(Vec3 startPos) {
  object.SetPosition({startPos.x, object.Position().y, startPos.z});
}

void PurchaseExplorer::ToggleCameraView() {
  constexpr float kTopPitch = 90, kQuarterPitch = 45, kQuarterYaw = 45;
  Log::Info("ToggleCamera");
  // Without the stop, the old turn and the new one would both write the same two rotations every
  // frame.
  turning.Stop();
  if (quaterViewMode) {
    turning = Start(TurnView(Euler(kTopPitch, 0, 0), Quat(1, 0, 0, 0)));
  } else {
    turning = Start(TurnView(Euler(kQuarterPitch, 0, 0), Euler(0, kQuarterYaw, 0)));
  }
  quaterViewMode = !quaterViewMode;
}

Routine PurchaseExplorer::TurnView(Quat cameraTarget, Quat rigTarget) {
  Object& eye = purchaseCam->object;
  const Quat cameraStart = eye.LocalRotation(), rigStart = object.Rotation();
  for (float t = 0; t < 1;) {
    t = std::min(t + Time::Delta() * kTurnSpeed, 1.0f);
    eye.SetLocalRotation(Slerp(cameraStart, cameraTarget, t));
    object.SetRotation(Slerp(rigStart, rigTarget, t));
    co_await NextFrame();
  }
  eye.SetLocalRotation(cameraTarget);
  object.SetRotation(rigTarget);
}

void PurchaseExplorer::SetTargetPos(Vec3 pos) {
  timer = 0.1f;
  startingPos = object.Position();
  // std::clamp needs its low bound not above its high one, so std::max raises the high bound when
  // maxLength is the lower. With an offset of -15 and a length of 200, -40 becomes -15 and 250
  // becomes 200.
  targetPos.x = std::clamp(pos.x, quaterViewOffset, std::max(quaterViewOffset, maxLength.x));
  targetPos.z = std::clamp(pos.z, quaterViewOffset, std::max(quaterViewOffset, maxLength.y));
  // Zero restarts Glide, which interpolates from the startingPos stored above; a new target during
  // a glide thus sets out from the current position.
  glided = 0;
}

void PurchaseExplorer::OnFrame() {
  // The lock also freezes a glide under way, which goes on after UnlockMove.
  if (moveLock) return;
  timer += Time::Delta();
  Glide();
  DisposeOfIOMobile();
  WatchForTap();
}

void PurchaseExplorer::Glide() {
  if (glided >= kGlideSeconds) return;
  glided = std::min(glided + Time::Delta(), kGlideSeconds);
  const float t = glided / kGlideSeconds;
  // Eases in and out: a quarter of the time covers 0.0625 * 2.5 = 0.156 of the way, half of it
  // exactly half.
  const float eased = t * t * (3 - 2 * t);
  object.SetPosition(
      {glm::mix(startingPos.x, targetPos.x, eased), object.Position().y, glm::mix(startingPos.z, targetPos.z, eased)});
  // Runs once, on arrival, as the next frame returns at the top; the sections passed on the way
  // are not asked for.
  if (glided >= kGlideSeconds) MapLoader::Inst()->UpdateSections(object.Position());
}

void PurchaseExplorer::DisposeOfIOMobile() {
  if (UserDefineFunction::IsBolckedByUI()) return;
  const auto touches = Input::Touches();
  if (touches.empty()) return;
  const Touch& touch = touches.front();
  if (Widgets::IsPointerOverUi(touch.fingerId)) return;
  const Vec2 d = touch.delta;
  // The threshold applies to one frame's movement, so a finger that creeps less than 2.5 pixels a
  // frame never pans, however far it gets in all.
  if (glm::length(d) < kSmallestPan) return;
  glided = kGlideSeconds;  // a pan takes over from a glide
  const float k = Time::Delta() * kPanScale;
  Vec3 right = object.Right(), forward = object.Forward();
  right.y = forward.y = 0;
  // The minus sign moves the rig against the finger, so the ground seems to follow it. At 1/60
  // second a frame, 30 pixels move it by 30 / 60 = 0.5 units.
  object.Move(-k * (d.x * right + d.y * forward));
  ClampToZone();
  MapLoader::Inst()->UpdateSections(object.Position());
}

void PurchaseExplorer::ClampToZone() {
  Vec3 at = object.Position();
  // For a size of 100, 1 becomes 2.5 and 99 becomes 97.5, while 2 and 98 stay. SetTargetPos has
  // its own wider range, so a glide can end outside these edges and the next pan then pulls the
  // rig in.
  const auto clamp = [](float value, float size) {
    if (value < kEdge) return kEdgeStop;
    if (value > size - kEdge) return size - kEdgeStop;
    return value;
  };
  at.x = clamp(at.x, static_cast<float>(zoneSizeX));
  at.z = clamp(at.z, static_cast<float>(zoneSizeZ));
  object.SetPosition(at);
}

// Follows one press from Began to Ended. Only a press that began off the UI sets tapFinger, so one
// that slides off a button onto the land is ignored to its end.
void PurchaseExplorer::WatchForTap() {
  const auto touches = Input::Touches();
  if (touches.empty()) {
    tapFinger.reset();
    return;
  }
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) {
    tapFinger.reset();
    if (Widgets::IsPointerOverUi(touch.fingerId) || UserDefineFunction::IsBolckedByUI()) return;
    tapFinger = touch.fingerId;
    tapStart = touch.position;
    tapMoved = false;
    return;
  }
  if (tapFinger != touch.fingerId) return;
  // Once set, it stays set for the press: wandering 20 pixels and coming back is no tap.
  tapMoved |= glm::distance(touch.position, tapStart) > kTapSlop;
  if (touch.phase == TouchPhase::Canceled) tapFinger.reset();
  if (touch.phase != TouchPhase::Ended) return;
  tapFinger.reset();
  if (!tapMoved && purchaseCam) TargettingLandbyUI(purchaseCam->ScreenPointToRay(touch.position));
}

Ref<VornTile> PurchaseExplorer::TileUnder(const Ray& ray) const {
  const auto hit = Physics::Raycast(ray, Physics::kFar, vornLayer);
  if (!hit) return nullptr;
  Ref tile = hit->collider->object.Get<VornTile>();
  // The collider may sit on a child of the tile, so the parents are searched next.
  if (!tile) tile = hit->collider->object.GetInParents<VornTile>();
  return tile;
}

void PurchaseExplorer::TargettingLandbyHover() {
  if (!purchaseCam) return;
  const Ray ray = purchaseCam->ScreenPointToRay(Input::MousePosition());
  // A ray that hits nothing leaves hTile as it was; TileUnder alone could not tell this from a hit
  // with no tile on it.
  if (!Physics::Raycast(ray, Physics::kFar, vornLayer)) return;
  hTile = TileUnder(ray);
  if (!hTile || !IsBuildable(*hTile) || !HoverLand) return;
  HoverLand->SetParent(&hTile->object, Keep::LocalPose);
  HoverLand->SetLocalPosition({0, 0.01f, 0});
  HoverLand->SetLocalEuler({90, 0, 0});
}

void PurchaseExplorer::TargettingLandbyUI(const Ray& ray) {
  const Ref tile = TileUnder(ray);
  // The test comes before hTile is written, so a tap on other ground keeps the present selection.
  if (!tile || !IsBuildable(*tile)) return;
  hTile = tile;
  if (Targetting) {
    Targetting->SetParent(&tile->object, Keep::LocalPose);
    Targetting->SetLocalPosition({});
    Targetting->SetLocalScale(Vec3(1));
    Targetting->SetActive(true);
  }
  GetBlockData();
  UIManager::Inst()->ClickSomething();
}

void PurchaseExplorer::GetBlockData() {
  if (!hTile) return;
  const Ref<VornTile> tile = hTile;
  const auto answer = [this, tile](const std::optional<VornBlockRentalship>& rental) {
    if (!tile || hTile != tile) return;  // another block is shown now
    const auto show = [&](Component* page) {
      // The comparison also hides the other two pages when the wanted one is not set.
      for (Component* each : std::initializer_list<Component*>{MyPage.Get(), InfoPage.Get(), EstatePage.Get()}) {
        if (each) each->object.SetActive(each == page);
      }
    };
    // No rental means free land; otherwise the renter's id decides between another player's block
    // and the player's own.
    if (!rental) {
      show(EstatePage.Get());
      if (EstatePage) EstatePage->SetRealEstateDesc(*tile);
      ChangeClickUIColor(kFreeColor);
    } else if (rental->renterId != ServerManager::Inst()->loginedUserInfo.id) {
      show(InfoPage.Get());
      if (InfoPage) InfoPage->SetRealEstateDesc(*tile);
      ChangeClickUIColor(kOthersColor);
    } else {
      show(MyPage.Get());
      if (MyPage) MyPage->SetLandinfoDesc(*tile);
      ChangeClickUIColor(kOwnColor);
    }
  };
  ServerManager::Inst()->DownloadBlockRentalship(tile->GetVornBlockInfo()._id, {*this, answer});
}

void PurchaseExplorer::ChangeClickUIColor(Color color) {
  if (!Targetting) return;
  for (ParticleSystem* particles : Targetting->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
    particles->colors = {color};
    // Particles already alive are recoloured as well, so the marker does not show the former
    // colour until they die.
    for (Particle& particle : particles->particles) particle.color = color;
  }
}

void PurchaseExplorer::TestFindVoxel() {
  const MapLoader& loader = *MapLoader::Inst();
  const VornZoneData* zone = loader.ZoneData();
  if (!zone) return;
  const auto& sections = loader.allVoxelData.voxelDataList;
  for (int index = 0; index < std::ssize(sections); ++index) {
    // Sections are stored row by row: with 4 to a row, index 6 is section (2, 1). The std::max
    // keeps a count of 0 from dividing by zero.
    const Vec2i section{index % std::max(1, loader.xSectionCount), index / std::max(1, loader.xSectionCount)};
    for (const VornVoxelObjectData& record : sections[index].voxelListData) {
      if (record.name.find(TextVoxelName) == std::string::npos) continue;
      const Vec3 at = Vec3(record.position.x, record.position.y, record.position.z) +
                      MapUtility::GetSectionCenterPositionBySectionIndex(section, *zone);
      Log::Info("{}:({}, {}, {})", record.name, at.x, at.y, at.z);
    }
  }
}

void FavoritePlace::OnCreate() {
  static constexpr Vec2 kPlaces[] = {{0, 0}, {125, 125}, {150, 0}, {0, 150}};
  for (size_t i = 0; i < favoritePlaces.size() && i < std::size(kPlaces); ++i) {
    favoritePlaces[i]->onClick.Connect(*this, [place = kPlaces[i]] {
      const Ref cameras = CameraStateController::Inst();
      const Ref rig = cameras ? cameras->GetPurchaseExplorer() : nullptr;
      if (const Ref explorer = rig ? rig->Get<PurchaseExplorer>() : nullptr) explorer->SetTargetPos(place.x, place.y);
    });
  }
}

void PurchaseState::OnCreate() {
  if (purchaseViewChanger && purchaseExplorer) {
    purchaseViewChanger->onClick.Connect(*purchaseExplorer, &PurchaseExplorer::ToggleCameraView);
  }
  // The cameras change on this signal; RequestStateTransition just asks the UI for the new state.
  UIManager::Inst()->onLandView.Connect(*this, [this](bool entering) {
    if (entering) {
      ConvertToPurchaseState();
    } else {
      ConvertToPlayState();
    }
  });
}

void PurchaseState::RequestStateTransition() {
  UIManager& ui = *UIManager::Inst();
  if (ui.GetCurState() == FunctionalState::eRealEstate) {
    ui.RequestStateTransition(FunctionalState::ePlay);
    ui.AnimateScreen();
    return;
  }
  const Ref player = MainPlayerLegacy::Inst()->GetMainVornPlayer();
  // Checked only on the way in, so a riding player can still leave the land view.
  if (player && player->RideState) {
    ui.ShowAlert(Message::rideNoticeMessage());
    ui.SomethingWrong();
    return;
  }
  ui.AnimateScreen();
  ui.RequestStateTransition(FunctionalState::eRealEstate);
}

void PurchaseState::ConvertToPurchaseState() {
  purchaseExplorer->object.SetActive(true);
  if (mainPlayerCamera) {
    mainPlayerCamera->SetActive(false);
    purchaseExplorer->StartTopViewMode(mainPlayerCamera->Position());
  }
}

void PurchaseState::ConvertToPlayState() {
  PurchaseExplorer& explorer = *purchaseExplorer;
  explorer.LockMove();
  OffAllSubPanel();
  const Ref avatar = MainPlayerLegacy::Inst()->GetVornPlayer();
  if (avatar) avatar->LockMove();
  if (mainPlayerCamera) mainPlayerCamera->SetActive(true);
  explorer.object.SetActive(false);
  SmoothCameraController::StartPlayMode(explorer.GetCurTargetHeight());
  explorer.UnlockMove();
  if (avatar) {
    avatar->UnlockMove();
    // Panning had moved the loaded sections to the rig, so they are brought back around the
    // avatar.
    MapLoader::Inst()->UpdateSections(avatar->object.Position());
  }
}

void PurchaseState::OffAllSubPanel() {
  if (purchaseExplorer) purchaseExplorer->OffTargetUI(false);
}

}  // namespace vorn
