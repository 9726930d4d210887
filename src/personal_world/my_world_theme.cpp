/*
 * Loads the personal world's theme, swaps it for another and stands the player's buildings on its
 * tiles. On load, OnDataLoaded runs LoadTheme, which makes the theme copy, perhaps after
 * converting the record, and then asks for the buildings. On a change, ChangeTheme asks the
 * player, Fade blackens the screen and raises OnThemeChanged, and that runs ApplyTheme and then
 * AfterChange. Buildings hang under the controller's root for their type and not under the theme
 * copy, so they outlive it and are only moved when their type returns. The type held by
 * MyWorldManager decides which theme list and which root are used, so the old theme must be left
 * before that type changes.
 */
#include "personal_world/my_world_theme.h"

#include <algorithm>

#include "backend/server_manager.h"
#include "core/yielder.h"
#include "living/pets/pet_manager.h"
#include "living/vehicles/vehicle_manager.h"
#include "living/vehicles/vorn_vehicle.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_rules.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

// Alpha gained per unit of Time::Delta: the fade is full after a total of 0.5.
constexpr float kFadePace = 2;
constexpr const char* kLandBorder = "LandBorder";

Ref<MyWorldManager> WorldManager() { return MyWorldManager::Inst(); }

}  // namespace

void MyWorldTile::OnClick() {
  if (const Ref controller = MyWorldController::Inst()) controller->OnTileClick(*this);
}

void MyWorldThumbnailMaker::OnCreate() {
  if (!thumbnailCamera) thumbnailCamera = object.Get<Camera>();
  // A live camera would draw every frame.
  if (thumbnailCamera) thumbnailCamera->SetEnabled(false);
}

// Without the background the view is drawn twice. The first pass has an empty layer mask and so
// holds just the bare background, against which ComposeThumbnail compares the second. The camera
// must be set, as it is used here without a check.
void MyWorldThumbnailMaker::ScreenShot(Bytes& thumbnail, bool withBackground) {
  const Vec2i size{resWidth, resHeight};
  std::optional<Image> background;
  if (!withBackground) {
    thumbnailCamera->cullingMask = 0;
    background = thumbnailCamera->RenderToImage(size);
  }
  // Needed after the bare pass too, whose mask of 0 would leave the world out of the picture.
  thumbnailCamera->cullingMask = layerMask;
  const Image world = thumbnailCamera->RenderToImage(size);
  thumbnail = ComposeThumbnail(background ? &*background : nullptr, world);
}

Bytes ComposeThumbnail(const Image* background, const Image& world) {
  Image picture(world.Width(), world.Height());
  const std::span<const Color32> drawn = world.Pixels();
  const std::span<Color32> out = picture.Pixels();
  // With no background, or one of another size, nothing is compared and the whole picture becomes
  // opaque. The size check also keeps the shared index i within both images.
  const bool compare = background && background->Size() == world.Size();
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Color32 pixel = drawn[i];
    // Byte channels differ by at least 1/255, far above the threshold, so only equal ones count as untouched.
    if (compare) {
      const Color32 bare = background->Pixels()[i];
      // Alpha plays no part. A world pixel of 10, 20, 30 over a bare 10, 20, 30 turns clear, while
      // 10, 20, 31 is kept.
      if (bare.r == pixel.r && bare.g == pixel.g && bare.b == pixel.b) {
        out[i] = {0, 0, 0, 0};
        continue;
      }
    }
    // The render's own alpha is dropped, so a kept pixel is fully opaque.
    out[i] = {pixel.r, pixel.g, pixel.b, 255};
  }
  return picture.EncodePng();
}

Ref<Object> MyWorldTheme::petRoot() const {
  // Without a pet root this gives the theme's own object, and with a childless one the pet root
  // itself. Otherwise one of its children is drawn at random.
  if (!m_petRoot || m_petRoot->ChildCount() == 0) return m_petRoot ? m_petRoot : Ref<Object>(&object);
  return &m_petRoot->Child(Random().Range(0, m_petRoot->ChildCount()));
}

void MyWorldTheme::Enter() {
  const Ref manager = WorldManager();
  if (!manager || !manager->myWorldThemeController) return;
  // This is the controller's root for the manager's present type, not the theme's own voxelRoot,
  // so the new type must be set before Enter.
  if (const Ref root = manager->myWorldThemeController->voxelRoot()) root->SetActive(true);
}

void MyWorldTheme::Exit() {
  const Ref manager = WorldManager();
  if (manager && manager->myWorldThemeController) {
    // Hides the root of the type the manager still holds. Were the type changed first, the new
    // type's root would be hidden and the old buildings would stay in view.
    if (const Ref root = manager->myWorldThemeController->voxelRoot()) root->SetActive(false);
  }
  // Destroy waits for the frame's end; the old theme must neither draw nor be walked on meanwhile.
  object.SetActive(false);
  object.Destroy();
}

void MyWorldThemeController::OnCreate() {
  if (const Ref manager = WorldManager()) manager->OnDataLoaded.Connect(*this, &MyWorldThemeController::OnDataLoaded);
  // Raising OnThemeChanged is what carries out a change: this handler applies the theme and passes
  // AfterChange on as the step that follows.
  OnThemeChanged.Connect(*this, [this](MyWorldType type, int32_t index) {
    ApplyTheme(type, index, {*this, &MyWorldThemeController::AfterChange});
  });
}

const std::vector<Template>& MyWorldThemeController::ThemeList() const {
  return WorldManager()->MyWorldType == MyWorldType::Indoor ? themeListIndoor : themeListOutdoor;
}

Ref<Object> MyWorldThemeController::voxelRoot() const { return RootOf(WorldManager()->MyWorldType); }

void MyWorldThemeController::OnDataLoaded() {
  // Work that needs the theme sits in the callback, because a conversion waits for the back end
  // and LoadTheme then returns before any theme exists.
  LoadTheme({*this, [this] {
               BuildPublishedVoxelList();
               const Ref manager = WorldManager();
               // Only the owner fills in a missing thumbnail, since making one also uploads it.
               if (manager->isMine && manager->myWorldData->thumbnail.empty()) MakeThumnail();
               manager->OnThemeLoaded();
             }});
  if (const Ref cameras = CameraStateController::InstIfAny(); cameras && cameras->main) {
    cameras->main->SetCameraValue(0);
  }
}

void MyWorldThemeController::LoadTheme(Callback<> callback) {
  // Comes before any change of the manager's type, which Exit reads to find the root to hide.
  ExitTheme();
  MyWorldManager& manager = *WorldManager();
  MyWorldData& record = *manager.myWorldData;
  const my_world::ThemeChoice choice = my_world::ChooseTheme(record.type, record.themeIndex);
  manager.MyWorldType = MyWorldUtility::GetMyWorldType(record.type);
  // Converting writes to the back end, so it is left to the owner. Convert makes the theme copy
  // itself and takes the callback along; a visitor goes on below with the chosen theme.
  if (choice.oldNumbering && manager.isMine) return Convert(std::move(callback));
  if (choice.oldNumbering) Log::Info("A visitor sees the indoor theme of a record in the older numbering");
  // In memory only; the back end keeps what it has.
  record.themeIndex = choice.index;
  manager.MyWorldType = choice.type;
  m_currentTheme = choice.type;
  m_currentThemeIndex = choice.index;
  MakeThemeCopy(std::move(callback));
}

void MyWorldThemeController::Convert(Callback<> callback) {
  Log::Error("THEME INDEX ERROR");
  MyWorldManager& manager = *WorldManager();
  // Worked out before the next line overwrites the themeIndex it is based on.
  const my_world::ThemeChoice choice =
      my_world::ChooseTheme(manager.myWorldData->type, manager.myWorldData->themeIndex);
  manager.myWorldData->themeIndex = choice.postedIndex;
  manager.MyWorldType = MyWorldType::Indoor;
  ServerManager& server = *ServerManager::Inst();
  // Each step starts from the answer to the one before: type, theme index, then the refresh, so
  // the record is read again after both posts. The success flags are ignored, and a failed post
  // does not stop the chain.
  server.UpdateMyWorldType(
      MyWorldType::Indoor,
      {*this, [this, callback, posted = choice.postedIndex](bool) {
         ServerManager::Inst()->UpdateMyWorldTheme(
             posted,
             {*this, [this, callback](bool) {
                WorldManager()->RefreshMyWorldData(
                    {*this, [this, callback] {
                       MyWorldManager& refreshed = *WorldManager();
                       MyWorldData& record = *refreshed.myWorldData;
                       // Runs on the refreshed record. The posts are not waited for, and the theme
                       // is made right after they are sent.
                       for (const my_world::SlotCopy& post : my_world::CopyOutdoorSlotsIndoors(record)) {
                         ServerManager::Inst()->UpdateVoxelData(post.indoorVoxelId, post.body, {*this, [](bool) {}});
                       }
                       // The refreshed index may not fit the type: with a count of 3, both -1 and
                       // 3 would become 0.
                       if (record.themeIndex < 0 || record.themeIndex >= my_world::ThemeCount(refreshed.MyWorldType)) {
                         record.themeIndex = 0;
                       }
                       m_currentTheme = refreshed.MyWorldType;
                       m_currentThemeIndex = record.themeIndex;
                       MakeThemeCopy(callback);
                     }});
              }});
       }});
}

// Puts the theme given by m_currentThemeIndex and the manager's type into the scene. The callback
// runs only on success: an empty list or a template without MyWorldTheme ends with a log entry.
void MyWorldThemeController::MakeThemeCopy(Callback<> callback) {
  const std::vector<Template>& list = ThemeList();
  if (list.empty()) return Log::Error("The personal world has no themes of this type");
  // The lower bound is applied first, while the index is still signed; as a size_t, -1 would be
  // huge and pick the last theme. In a list of 3, -1 gives 0 and 5 gives 2.
  const size_t index = std::min<size_t>(std::max(m_currentThemeIndex, 0), list.size() - 1);
  const Ref copy = Instantiate(list[index], {.parent = &object});
  currentThemeData = copy ? copy->Get<MyWorldTheme>() : nullptr;
  if (!currentThemeData) return Log::Error("A theme of the personal world lacks its MyWorldTheme");
  // Set before onThemeMade, so its listeners already find the new spawn point.
  if (const Ref players = MainPlayerLegacy::InstIfAny()) players->myWorldSpawnPoint = currentThemeData->spawnPoint();
  currentThemeData->Enter();
  onThemeMade(*currentThemeData);
  callback();
}

void MyWorldThemeController::ExitTheme() {
  if (!currentThemeData) return;
  // The window's highlight sits on a tile of this theme.
  if (const Ref controller = MyWorldController::InstIfAny()) {
    controller->Exit();
    // Must happen before the theme is destroyed, or the highlight would go with its tile.
    controller->TakeBackEFX();
  }
  currentThemeData->Exit();
  // From here until the next copy is made there is no theme, and a building whose download ends
  // meanwhile is not placed.
  currentThemeData = nullptr;
}

void MyWorldThemeController::ApplyTheme(MyWorldType type, int32_t index, Callback<> callback) {
  ExitTheme();
  MyWorldManager& manager = *WorldManager();
  m_currentThemeIndex = index;
  m_currentTheme = type;
  manager.MyWorldType = type;
  manager.myWorldData->themeIndex = index;
  if (m_currentThemeIndex < 0 || m_currentThemeIndex >= my_world::ThemeCount(type)) m_currentThemeIndex = 0;
  MakeThemeCopy({});
  // A type in isBuiltList has had its buildings requested before, so they are just moved to the
  // new tiles. Going from outdoor to indoor for the first time downloads the indoor ones; going
  // back reuses the outdoor ones.
  if (std::ranges::find(isBuiltList, type) != isBuiltList.end()) {
    ApplyVoxelPosition();
  } else {
    BuildPublishedVoxelList();
  }
  callback();
}

void MyWorldThemeController::BuildPublishedVoxelList() {
  const MyWorldType type = WorldManager()->MyWorldType;
  // Noted before the downloads start, so that leaving the type and returning while they run does
  // not request the buildings twice.
  isBuiltList.push_back(type);
  const std::vector<MyWorldVoxel*> slots = WorldManager()->myWorldData->GetVoxelList(type);
  // With no slots nothing would ever count, so the signal is raised at once.
  if (slots.empty()) return OnThemeLoaded();
  // Shared, because each callback holds its own copy of the lambda and may run after this method
  // has returned. Of three slots with one empty, the empty one counts at once and the signal comes
  // when the second download is done.
  auto counted = std::make_shared<size_t>(0);
  const auto count = [this, counted, total = slots.size()] {
    if (++*counted == total) OnThemeLoaded();
  };
  for (const MyWorldVoxel* slot : slots) {
    if (!slot->voxelObjectDatumId) {
      // An empty slot has to count as well, or the total would not be reached.
      count();
      continue;
    }
    VornVoxelObjectData data;
    data._id = *slot->voxelObjectDatumId;
    // Parts missing from the record leave the defaults of the data as they are.
    if (slot->position) data.position = *slot->position;
    if (slot->rotation) data.rotation = *slot->rotation;
    if (slot->scale) data.scale = *slot->scale;
    CreateSampleVornVoxelObject(slot->positionIndex, data, type, {*this, count});
  }
}

void MyWorldThemeController::CreateSampleVornVoxelObject(int32_t index, const VornVoxelObjectData& data,
                                                         MyWorldType type, Callback<> callback) {
  const Ref copy = Instantiate(VornVoxelObject::kTemplate, {.parent = RootOf(type)});
  if (!copy) return Log::Error("There is no template {}", VornVoxelObject::kTemplate);
  VornVoxelObject& building = *copy->Get<VornVoxelObject>();
  building.SetVoxelObjectData(data);
  if (const Ref border = copy->FindChild(kLandBorder)) border->SetActive(false);
  // Copied for the callback, since data is a reference to the caller's local, which may be gone
  // when the bytes arrive.
  const std::optional<XYZW> rotation = data.rotation;
  ServerManager::Inst()->DownloadOptimizedVoxelData(
      data.OptimizedDataUrl(), {building, [this, &building, index, type, rotation, callback](const Bytes& bytes) {
                                  building.Load(bytes, false);
                                  building.object.SetLocalScale(Vec3(1));
                                  building.object.SetRotation(my_world::StoredRotation(rotation));
                                  const Ref manager = WorldManager();
                                  const Ref theme = currentThemeData;
                                  // The player may have changed the type during the download, so
                                  // it is compared again here. A building of the other type stays
                                  // unplaced under its hidden root until ApplyVoxelPosition.
                                  if (type == manager->MyWorldType && theme) {
                                    const std::optional<int> tile =
                                        my_world::TileOfSlot(index, static_cast<int>(theme->tileList().size()));
                                    if (tile) {
                                      MyWorldTile& slot = *theme->tileList()[*tile];
                                      slot.voxelObject() = building;
                                      building.object.SetPosition(slot.object.Position());
                                    } else {
                                      // This theme has no tile for the slot; the building is
                                      // hidden, not destroyed, as another theme may have one.
                                      building.object.SetActive(false);
                                    }
                                  }
                                  if (const Ref controller = MyWorldController::Inst()) {
                                    // Listed even when hidden or not on show, because
                                    // ApplyVoxelPosition finds the buildings to move through this
                                    // list.
                                    controller->GetVoxelList(type).push_back({index, building});
                                  }
                                  callback();
                                }});
}

// Moves the buildings already loaded for the present type onto the new theme's tiles. Those still
// downloading are not in the list yet and place themselves when they arrive.
void MyWorldThemeController::ApplyVoxelPosition() {
  const Ref theme = currentThemeData;
  const Ref controller = MyWorldController::Inst();
  if (!theme || !controller) return;
  const Ref root = voxelRoot();
  for (const PublishedVoxelObject& entry : controller->GetCurrentVoxelList()) {
    if (!entry.vornVoxelObject) continue;
    Object& building = entry.vornVoxelObject->object;
    const std::optional<int> tile = my_world::TileOfSlot(entry.index, static_cast<int>(theme->tileList().size()));
    if (!tile) {
      building.SetActive(false);
      continue;
    }
    // Undoes the hiding by an earlier theme that had no tile for this slot.
    building.SetActive(true);
    // The theme's voxelRoot is just a marker, whose pose and scale the buildings' real root takes
    // over. This must come before the building is set on its tile, since moving the root
    // afterwards would carry it off again. Repeating it for each building changes nothing, as the
    // marker stays where it is.
    if (const Ref marker = theme->voxelRoot()) {
      root->SetPosition(marker->Position());
      root->SetRotation(marker->Rotation());
      root->SetLocalScale(marker->WorldScale());
    }
    building.SetParent(root, Keep::WorldPose);
    MyWorldTile& slot = *theme->tileList()[*tile];
    building.SetPosition(slot.object.Position());
    // The tiles belong to the new copy, so each must be told again which building stands on it.
    slot.voxelObject() = entry.vornVoxelObject;
  }
}

void MyWorldThemeController::ChangeTheme(MyWorldType type, int32_t index, const std::string& notice) {
  MyWorldController::Inst()->PopUpSelect(notice, {*this, [this, type, index] {
                                                    // Checked when the player confirms, not when the
                                                    // question opens, so a second answer during a fade
                                                    // starts no second change.
                                                    if (changeThemeFade.Running()) return;
                                                    changeThemeFade = Start(Fade(type, index));
                                                  }});
}

// Blackens the screen step by step, swaps the theme behind it and then uncovers the new one. With
// a delta of 0.2 the timer runs 0.4, 0.8, 1.2, and the alpha stops at 1.
Routine MyWorldThemeController::Fade(MyWorldType type, int32_t index) {
  black->object.SetActive(true);
  float timer = 0;
  black->color = {0, 0, 0, 0};
  do {
    timer += kFadePace * Time::Delta();
    black->color.a = std::min(timer, 1.0f);
    // Waits after the alpha is set, so a fully black frame is shown before the loop ends and the
    // swap begins.
    co_await NextFrame();
  } while (timer < 1);
  black->color.a = 1;
  OnThemeChanged(type, index);
  black->object.SetActive(false);
  changeThemeFade = {};
}

void MyWorldThemeController::AfterChange() {
  if (const Ref cameras = CameraStateController::InstIfAny(); cameras && cameras->main) {
    cameras->main->SetCameraValue(0);
  }
  const Ref spawn = currentThemeData ? currentThemeData->spawnPoint() : nullptr;
  const Ref players = MainPlayerLegacy::InstIfAny();
  const Ref player = players ? players->GetMainVornPlayer() : nullptr;
  // A rider gets off first: the avatar sits on the vehicle, which would take it along, and a ride refuses the move.
  if (player && player->RideState) player->rideOff();
  if (player && spawn) player->MovePlayerForce(spawn->Position(), spawn->Rotation());
  // The summoned pet and the own vehicle stay behind in the old theme; a flyer still up in the air keeps its rider.
  if (const Ref pets = PetManager::InstIfAny()) pets->DestroyPet();
  const Ref vehicles = VehicleManager::InstIfAny();
  const Ref<VornVehicle> vehicle = vehicles ? vehicles->GetMyVehicle() : nullptr;
  // Destroying a vehicle that still has the avatar under it would take the avatar along.
  if (vehicle && !(player && player->object.IsUnder(vehicle->object))) vehicles->DestroyVehicle(false);
  // Posted in turn: the type, then the theme index, then the thumbnail, each once the one before
  // has been answered, whether or not it succeeded.
  ServerManager::Inst()->UpdateMyWorldType(m_currentTheme, {*this, [this](bool) {
                                                              ServerManager::Inst()->UpdateMyWorldTheme(
                                                                  WorldManager()->myWorldData->themeIndex,
                                                                  {*this, [this](bool) { MakeThumnail(); }});
                                                            }});
  // Does not wait for the posts. When a type is shown for the first time, BuildPublishedVoxelList
  // raises this signal too, so listeners may hear it twice for one change.
  OnThemeLoaded();
}

void MyWorldThemeController::MakeThumnail() {
  if (!currentThemeData || !currentThemeData->thumbnailMaker()) return;
  Bytes picture;
  // Keeping the background needs a single render and gives an opaque picture.
  currentThemeData->thumbnailMaker()->ScreenShot(picture, true);
  ServerManager::Inst()->UpdateMyWorldThumbnail(picture, {*this, [](bool) {}});
}

}  // namespace vorn
