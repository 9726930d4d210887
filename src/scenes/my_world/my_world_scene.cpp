/*
 * Assembles the personal world: the sky, the HUD, the themes, the pets' walkable surface, the
 * chat, the loading screen and the player. BuildMyWorld runs the builders in an order that
 * matters, since later ones take what earlier ones stored in the manager or returned. The sky
 * comes before the HUD, the HUD before whatever hangs from its layers, and the loading view before
 * its pictures. After that the parts work through events: a loaded theme sets the weather's
 * visibility and starts a bake, a finished bake places the pet, and the manager's loaded and
 * failed events start the music or show the notice.
 */
#include "scenes/my_world/my_world_scene.h"

#include "chat/chatting_controller.h"
#include "content/modelling/palette.h"
#include "content/my_world/my_world_models.h"
#include "core/sound_manager.h"
#include "living/pets/pet_manager.h"
#include "map/lighting/sky_followers.h"
#include "multiplayer/rpc_manager.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_nav_mesh_baker.h"
#include "personal_world/my_world_screen.h"
#include "personal_world/my_world_sun.h"
#include "personal_world/my_world_theme.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/rooms/view.h"
#include "platform/scene/scenes.h"
#include "player/cameras/third_person_camera.h"
#include "player/gestures/gesture_button.h"
#include "player/main_player_legacy.h"
#include "scenes/city/attractions.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/traffic.h"
#include "scenes/hud/chat_panel.h"
#include "scenes/hud/gesture_menu.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_scenes.h"
#include "scenes/player/player_parts.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/sunlight.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

using namespace theme;

/// Clips 0 to 8 of the shared table.
constexpr int kScreenClips = 9;
/// From one corner of a diorama to the far one, and a little more.
constexpr float kDioramaReach = 3 * kMyWorldHalfSide;

// Makes the light controller first and then the sun modifier that drives it. The modifier is also
// stored in the manager, where the HUD's sky row looks for it.
MyWorldSunModifier& BuildSky(MyWorldManager& manager) {
  auto& lights = Object::Create("MyWorldLightController").Add<MyWorldLightController>();
  lights.noAffectedLight = {BuildSunlight()};
  lights.intensity = 0.5f;
  lights.lightMaterials = {{NightGlowMaterial(), kBlack, kBlack}};
  // Each entry is a material, its day colour and its night colour. The bulbs go from dim brown to
  // warm yellow, the window panes from bright sky to dark blue.
  lights.emissionMaterial = {
      {MyWorldBulbMaterial(), Color::Hex(0x3A2E1A), Color::Hex(0xFFD48A)},
      {MyWorldWindowMaterial(), Color::Hex(0x8CC4EE), Color::Hex(0x141C3C)},
  };
  BuildSkyDome(lights.SimpleSky);
  lights.lightPropMaterial = Material::Make({.name = "PropGlow", .emission = palette::kWindowGlow});
  // Starts without a glow, in line with the two black colours given for it above.
  NightGlowMaterial()->emission = kBlack;

  auto& sun = Object::Create("MyWorldSunModifier").Add<MyWorldSunModifier>();
  sun.lightController = lights;
  // Read after the sunlight and the sky dome are built, so it keeps the ambient light in force at
  // that point as the day's value.
  sun.brightColor = Environment().ambientAbove;
  sun.darkColor = Color::Hex(0x4E5C9C);
  sun.skyBox = ClearSky();
  sun.skyBox2 = OvercastSky();
  sun.postProcess = 0.6f;
  const std::array<Ref<Object>, 2> weather = BuildWeather();
  sun.weatherObjects = {weather[0], weather[1]};
  manager.SunModifier = sun;
  return sun;
}

// Fills the theme controller with the outdoor and indoor templates and gives each kind a voxel
// root of its own. The world starts outdoors, so the indoor root is hidden.
MyWorldThemeController& BuildThemes(MyWorldManager& manager, Object& hudTop) {
  Object& root = Object::Create("MyWorldThemeController");
  auto& themes = root.Add<MyWorldThemeController>();
  themes.themeListOutdoor = MyWorldThemeTemplates(false);
  themes.themeListIndoor = MyWorldThemeTemplates(true);
  themes.voxelRootOut = Object::Create("VoxelRootOutdoor");
  themes.voxelRootIn = StartHidden(Object::Create("VoxelRootIndoor"));
  // A black sheet over the whole HUD layer, hidden until it is called for.
  themes.black = StartHidden(Stretch(Box(hudTop, "Black", kBlack, 0)));
  manager.myWorldThemeController = themes;
  return themes;
}

/// The clouds that part when the world has loaded. They lie over the HUD, on a layer of their own.
void BuildClouds(Object& top) {
  Object& overlay = StartHidden(Layer(top, "Clouds"));
  auto& curtain = Object::Create("MyWorldLoadingUI").Add<MyWorldLoadingUI>();
  curtain.UICanvasGroup = overlay.Add<UiGroup>();
  // The clouds cover the screen but must not swallow taps meant for what lies below.
  curtain.UICanvasGroup->blocksRays = false;
  // Builds one bank of overlapping discs around a point on the given edge. The puff positions are
  // written for the left side, and `inward` mirrors x for the right: {40, 700} stays as it is on
  // the left and becomes {-40, 700} on the right.
  const auto cloud = [&](std::string name, Anchor edge) -> Object& {
    Object& bank = Place(overlay.AddChild(std::move(name)), edge, {}, Vec2(1));
    const Vec2 inward{edge == Anchor::Left ? 1 : -1, 1};
    constexpr std::pair<Vec2, float> kPuffs[] = {{{40, 700}, 560},   {{180, 380}, 420}, {{0, 120}, 520},
                                                 {{220, -160}, 380}, {{40, -420}, 560}, {{300, -700}, 420}};
    for (const auto& [centre, size] : kPuffs) {
      Place(Box(bank, "Puff", kCard, kRound), Anchor::Centre, centre * inward, Vec2(size));
    }
    return bank;
  };
  curtain.CloudLeft = cloud("CloudLeft", Anchor::Left);
  curtain.CloudRight = cloud("CloudRight", Anchor::Right);
}

// A dialog with no way to close it, because there is no world to go back to; its button leads to
// the title. It starts hidden and opens when loading fails.
void BuildFailureNotice(Object& top, MyWorldManager& manager) {
  DialogParts dialog = Dialog(top, "LoadFailed", {.ko = "마이월드를 열 수 없어요", .en = "The world cannot be opened"},
                              {720, 0}, Closing::None);
  StartHidden(dialog.root);
  Centred(Body(dialog.body, {.ko = "잠시 후 다시 시도해 주세요.", .en = "Please try again in a moment."}));
  BackKey(PrimaryButton(dialog.body, {.ko = "타이틀로", .en = "To the title"})).onClick.Connect(dialog.root, [] {
    UIManager::LoadTitleDirect();
  });
  manager.onLoadFailed.Connect(dialog.root, &Object::SetActive, true);
  // Takes the loading view away so that it does not stay up beside the notice. The field is
  // checked when the event fires, not now.
  manager.onLoadFailed.Connect(dialog.root, [&manager] {
    if (manager.loadingUI) manager.loadingUI->SetActive(false);
  });
}

// Lends the shared sound sources and clips to the screen. A SoundManager must exist by now, as the
// instance is dereferenced at once.
void ConnectSound(MyWorldManager& manager, MyWorldUIManager& screen) {
  SoundManager& sound = *SoundManager::Inst();
  screen.BGMSource = sound.bgmSource;
  screen.SFXSource = sound.sfxSource;
  // Stops at the shorter of the two limits: a table of 6 clips gives 6, one of 20 gives 9. The
  // order is kept, so an index means the same clip in both lists.
  for (int clip = 0; clip < kScreenClips && clip < std::ssize(sound.audioClips); ++clip) {
    screen.audioClips.push_back(sound.audioClips[clip]);
  }
  manager.onGameLoaded.Connect(screen, &MyWorldUIManager::PlayBGM);
}

/// Indoors neither the clouds nor the rain and snow are to be seen; the weather button still runs through its
/// weathers and the windows show the sky.
void KeepWeatherOutdoors(MyWorldThemeController& themes, const MyWorldSunModifier& sun) {
  // Switching the parent leaves the weather objects' own active flags alone, so the chosen weather
  // is back when the player returns outdoors. Both objects are looked up once, so the sky must be
  // built first.
  const Ref<Object> effects = sun.weatherObjects[0] ? sun.weatherObjects[0]->Parent() : nullptr;
  const Ref<EnviromentController> dome = EnviromentController::InstIfAny();
  themes.OnThemeLoaded.Connect(themes, [effects, dome] {
    const Ref manager = MyWorldManager::InstIfAny();
    // Without a manager the world counts as outdoors.
    const bool outdoors = !manager || manager->MyWorldType != MyWorldType::Indoor;
    if (effects) effects->SetActive(outdoors);
    if (dome) dome->object.SetActive(outdoors);
  });
}

/// The user's active pet appears once its records have come and the first theme stands on its walkable surface,
/// whichever comes last.
void PlaceActivePet(PetManager& pets, MyWorldThemeController& themes, MyWorldNavMeshBaker& baker) {
  // Checks all three conditions on every call, so either event may come last; the early one does
  // nothing. Once they hold, each later bake calls InitilizeMyWorldPet again.
  const auto place = [&pets, &themes, &baker] {
    if (pets.isPetDataLoaded && themes.GetTheme() && baker.HasSurface()) pets.InitilizeMyWorldPet();
  };
  pets.OnPetDataLoaded.Connect(baker, place);
  baker.OnBakeComplete.Connect(pets, place);
}

/// The pets' walkable surface, made again whenever the theme or its buildings change.
MyWorldNavMeshBaker& BuildWalkableSurface(MyWorldThemeController& themes) {
  Object& holder = Object::Create("MyWorldNavMeshBaker");
  auto& surface = holder.Add<NavMeshSurface>();
  // With a height of 12 around y = 4, the volume runs from -2 to 10. Sideways it reaches 1 unit
  // past each edge of the diorama.
  surface.center = {0, 4, 0};
  surface.size = {2 * kMyWorldHalfSide + 2, 12, 2 * kMyWorldHalfSide + 2};
  // The ground lies on VornTile, and the furniture and building plots on StaticObject.
  surface.layers = Layers::Mask("VornTile", "StaticObject", "VoxelObject");
  auto& baker = holder.Add<MyWorldNavMeshBaker>();
  baker.surface = surface;
  themes.OnThemeLoaded.Connect(baker, &MyWorldNavMeshBaker::Bake);
  return baker;
}

void BuildMyWorld() {
  BuildCityServices();
  Object& managerObject = Object::Create("MyWorldManager");
  auto& manager = managerObject.Add<MyWorldManager>();
  auto& controller = Object::Create("MyWorldController").Add<MyWorldController>();
  MyWorldSunModifier& sun = BuildSky(manager);

  MyWorldHud hud = BuildMyWorldHud(manager);
  // The layer that holds both the buttons and the windows. What is built on it stays clear of the
  // fade on the buttons.
  Object& top = *hud.buttons.Parent();
  MyWorldThemeController& themes = BuildThemes(manager, top);
  KeepWeatherOutdoors(themes, sun);
  MyWorldNavMeshBaker& baker = BuildWalkableSurface(themes);
  BuildMyWorldWindows(hud, controller, themes);
  EmpathyController& gestures = BuildGestureMenu(hud.buttons, hud.ui);
  hud.screen.empathyController = gestures.object;
  // Searches inactive objects too, as the gesture menu may be closed at this point.
  manager.gestureMenu = Object::FindOfType<GestureButtonController>(Hidden::Include);
  BuildInventoryAndPreviewer(hud.windows, hud.ui, hud.menuRow);
  BuildOwnVehicleManager(hud.buttons, hud.windows);
  PlaceActivePet(BuildPetManager(hud.ui, false), themes, baker);
  ChattingController& chat = BuildChatPanel(hud.buttons, hud.ui);
  // Copied only now, after the chat panel has been built.
  hud.screen.chattingpannel = hud.ui.chattingpannel;
  (void)chat;

  manager.worldGuide = BuildGuide(
      top, {.ko = "나만의 마이월드에 오신 것을 환영해요!", .en = "Welcome to your own world!"}, kMyWorldSkyButtons);
  BuildMyWorldLoading(top, manager);
  // Needs the loading view from the line above: the pictures are developed only once that view
  // shows.
  manager.loadingSprite = MyWorldPostcards(*manager.loadingUI);
  BuildClouds(top);
  BuildFailureNotice(top, manager);
  ConnectSound(manager, hud.screen);

  Object& calls = Object::Create("RPCManager");
  // The right side of an assignment is evaluated first, so the RoomView is already on the object
  // when RPCManager is added.
  calls.Add<RPCManager>().pv = calls.Add<RoomView>("RPCManager");
  ThirdPersonCamera& rig = BuildPlayerRig(hud.ui.moveJoystick.Get());
  // The whole diorama is within a few steps: its furniture and lettering show from every corner of it.
  if (const Ref<Camera> lens = rig.GetCamera()) lens->detailDistances = {kDioramaReach, kDioramaReach};

  // A MainPlayerLegacy must be in the scene by now, since the result is dereferenced at once.
  MainPlayerLegacy& players = *Object::FindOfType<MainPlayerLegacy>();
  // The finished avatar counts as one step of the manager's loading process.
  players.onSinglePlayAvatarMade.Connect(manager, &MyWorldManager::UpdateLoadingProcess);
  // The game tells of a new body; the portrait listens to the world's own event.
  OnCharacterChange.Connect(manager, [&manager](CharacterTypes type) { manager.OnCharacterChange(type); });
}

}  // namespace

// The one way into this code from outside; the builders above are private to it.
void RegisterMyWorld() { Scenes::Register(kMyWorldScene, BuildMyWorld); }

}  // namespace vorn
