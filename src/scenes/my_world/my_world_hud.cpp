/*
 * Builds the personal world's on-screen controls and its loading view, and wires their buttons to
 * the managers behind them. UIManager and MyWorldUIManager sit on one canvas and share the photo
 * widgets, the popups and the fading message. BuildMyWorldHud needs the sun modifier in the
 * manager beforehand, because the sky row dereferences it, and returns references into the canvas
 * for the scene's other builders. BuildMyWorldLoading fills the manager's loading fields on a
 * parent that the caller chooses.
 */
#include "content/modelling/palette.h"
#include "core/build_settings.h"
#include "core/local_avatar.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_screen.h"
#include "personal_world/my_world_sun.h"
#include "platform/render/environment.h"
#include "platform/render/texture.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/hud_parts.h"
#include "scenes/my_world/my_world_scene.h"
#include "ui/hud/menus.h"

namespace vorn {
namespace {

using namespace theme;

// The same 960 by 540 as the postcards that fill it; keep the two in the same proportions.
constexpr Vec2 kPictureSize{960, 540};

Object& BuildSkyRow(Object& parent, MyWorldSunModifier& sun) {
  Object& row = Place(Named(Row(parent, kStep), "Sky"), Anchor::TopLeft, {kMargin, kMargin + kFaceSize + kGap});
  MenuButton(row, "Sun", "wb_sunny").onClick.Connect(sun, &MyWorldSunModifier::MakeSun);
  MenuButton(row, "Moon", "nights_stay").onClick.Connect(sun, &MyWorldSunModifier::MakeMoon);
  // Filled before the button is made, since the button takes its first icon from front(), which
  // needs a list that is not empty.
  sun.weatherSprites = {"filter_drama", "water_drop", "ac_unit"};
  Button& weather = MenuButton(row, "Weather", sun.weatherSprites.front());
  weather.onClick.Connect(sun, &MyWorldSunModifier::Bt_ChangeWeather);
  // Holds the icon inside the button, not the button itself.
  sun.weatherButton = IconOf(weather);
  return row;
}

/// Makes the balances open the balance popup and the picture the page of the player's buildings.
void BindPortrait(PlayerPortrait& portrait) {
  Object& row = portrait.object;
  auto& profile = *row.Get<ProfileManager>();
  Ref<Object> face = profile.Playerportrait, info = profile.PlayerInfo;
  // Cleared only after both objects are copied to locals, which the connections below still need.
  profile.Playerportrait = profile.PlayerInfo = nullptr;
  // Copied into the handler, so a click opens the address as it stood when the HUD was built.
  const std::string url = profile.url;
  face->Get<Button>()->onClick.Connect(row, [url] { MyWorldController::Inst()->Bt_OpenUrl(url); });
  info->Get<Button>()->onClick.Connect(row, [] { MyWorldController::Inst()->PopUpMoney(); });
  row.Add<MyWorldPlayerPotrait>().portrait = portrait;
}

// Hands UIManager's photo widgets to MyWorldUIManager and binds their buttons. The fields of `ui`
// are copied and dereferenced here, so they must be set before the call.
void BindPhotos(UIManager& ui, MyWorldUIManager& screen) {
  screen.cameraMode = ui.cameraMode;
  screen.photoView = ui.photoView;
  screen.fadeOutText = ui.fadeOutText;
  screen.buttonCamera = ui.buttonCamera;
  ui.cameraMode->boundByScene = ui.photoView->boundByScene = true;
  CameraMode& mode = *ui.cameraMode;
  mode.btnShot->onClick.Connect(screen, [&screen, &mode] {
    // The camera controls go off before the capture starts, to keep them out of the picture.
    mode.object.SetActive(false);
    screen.Start(screen.OnTakeScreenShot());
  });
  mode.btnClose->onClick.Connect(ui, &UIManager::OnShowUI, true);
  PhotoView& view = *ui.photoView;
  view.btnSave->onClick.Connect(screen, [&screen, &view, &ui] {
    // Only a successful save shows the message. The two lines after this call bring the HUD back
    // and close the view without looking at the result.
    screen.OnSaveScreenShot({screen, [&ui](bool saved) {
                               if (saved) ui.fadeOutText->SetText(MyWorldUIManager::GetFileSaveResultMessage(), 7);
                             }});
    ui.OnShowUI(true);
    view.object.SetActive(false);
  });
}

/// A camera high over the avatar, looking straight down into a picture in the top right corner.
void BuildMyWorldMinimap(Object& parent) {
  constexpr int kPixels = 256;
  Object& eye = Object::Create("MinimapCamera");
  eye.SetEulerAngles({90, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 14;
  // With the camera 30 above the avatar, these planes show what lies from 29 above the avatar to
  // 30 below.
  camera.nearClip = 1;
  camera.farClip = 60;
  camera.cullingMask = ~Layers::Mask("PseudoAmbient", "UI", "Effects", "Minimap", "Preview");
  camera.background = Camera::Background::Color;
  camera.backgroundColor = palette::kGrass;
  camera.target = Texture::MakeTarget(Vec2i(kPixels));
  auto& follower = eye.Add<MyWorldMiniMapCam>();
  follower.offset = {0, 30, 0};
  // The avatar is read when the event fires, so a later spawn replaces the one being followed.
  LocalAvatar::onSpawned.Connect(follower, [&follower] { follower.worldCam = LocalAvatar::object; });

  Picture& frame = Place(Box(parent, "Minimap", kCard, kRadius), Anchor::TopRight, Vec2(kMargin), Vec2(kMinimapSide));
  frame.shadow = kCardShadow;
  // 16 units smaller than the frame, which leaves a rim of 8 on each side; the radius drops from
  // 24 to 16 so that the corners run parallel.
  Photo(frame.object, "Map", Sprite::Make(camera.target), Vec2(kMinimapSide - 2 * kStep), kRadius - kStep);
  // The camera follows the avatar, so the centre of the map marks the player.
  Tinted(Place(Icon(frame.object, "navigation", kIconSize), Anchor::Centre), kPrimary);
}

}  // namespace

MyWorldHud BuildMyWorldHud(MyWorldManager& manager) {
  Object& canvas = CityCanvas("UIManager");
  auto& ui = canvas.Add<UIManager>();
  auto& screen = canvas.Add<MyWorldUIManager>();
  Object& top = Layer(canvas, "MyWorldUI");
  Object& buttons = Layer(top, "Buttons");
  // Hides the HUD and lets the pointer through until the game has loaded. Windows and popups hang
  // from `top`, outside this group, so they can be seen and used before that.
  auto& fade = buttons.Add<UiGroup>();
  fade.alpha = 0;
  fade.interactable = fade.blocksRays = false;
  manager.onGameLoaded.Connect(fade, [&fade] {
    fade.alpha = 1;
    fade.interactable = fade.blocksRays = true;
  });
  Object& mainMenu = Layer(buttons, "MainMenu");
  Object& playLayer = Layer(buttons, "SubMenu");
  ui.mainMenu = mainMenu;
  ui.subMenu = playLayer;

  PlayerPortrait& portrait = BuildPortrait(buttons);
  ui.portrait = portrait;
  BindPortrait(portrait);
  // The photo mode hides it with the rest of the HUD.
  ui.sunModifier = BuildSkyRow(buttons, *manager.SunModifier);
  BuildMyWorldMinimap(mainMenu);
  BuildSignboard(buttons, mainMenu, ui);

  Object& menuRow = Place(Row(mainMenu, kStep), Anchor::TopRight, kMenuRowCorner);
  Object& subRow = Place(Row(playLayer, kStep), Anchor::TopRight, kSubMenuRowCorner);
  // Set here because BindPhotos copies it at the end.
  ui.buttonCamera = MenuButton(subRow, "Photo", "photo_camera");
  Button& options = MenuButton(subRow, "Options", "settings");
  Button& home = MenuButton(subRow, "Home", "home");
  home.object.Add<MyWorldUITrigger>().OnClick.Connect(home, [] { UIManager::LoadTitleDirect(); });

  Object& windows = Layer(top, "Windows");
  BuildHudEffects(windows, ui);
  Object& optionsCard = BuildOptions(windows, ui);
  // Comes after BuildOptions because it dereferences ui.optionMenu.
  options.onClick.Connect(*ui.optionMenu, [&ui] { ui.optionMenu->object.SetActive(true); });
  Divider(optionsCard);
  TextButton(optionsCard, {.ko = "게임 종료", .en = "Quit the game"}, "power_settings_new")
      .onClick.Connect(screen, &MyWorldUIManager::QuitApplication);

  ui.PopUp = screen.PopUp = BuildPopups(top);
  ui.fadeOutText = BuildFadeOutText(top);
  BuildToast(top);
  SetWindowTemplates(ui);
  AddClickSounds(top);
  BuildPhotoMode(windows, ui);
  // Has to follow the photo button, the fading text and the photo mode, whose fields it reads.
  BindPhotos(ui, screen);

  ui.moveJoystick = HudJoystick(buttons);
  ui.buttonJump = BuildJumpButton(buttons);

  // An open dialog takes the back key first.
  playLayer.Add<InputEscape>().action.Connect(ui, [&ui] {
    if (ui.IsMovable()) UIManager::LoadTitleDirect();
  });
  return {ui, screen, canvas, buttons, windows, menuRow};
}

void BuildMyWorldLoading(Object& parent, MyWorldManager& manager) {
  Object& view = Page(parent, "LoadingView");
  view.Get<Picture>()->color = Sky().zenith;
  view.Get<Picture>()->bottomColor = Sky().horizon;
  manager.loadingUI = StartHidden(view);
  Object& column = Place(Named(Column(view, kMargin), "Loading"), Anchor::Centre);
  Label& title = Centred(Tinted(Heading(column, {.ko = "마이월드", .en = "My World"}), kCard));
  title.fontSize = 2 * kHeadingSize;
  title.outline = {kPrimary, kStep * 0.75f};
  // The picture plus a rim of 16 on each side, 992 by 572, with the radius widened by the same 16.
  Picture& frame = Sized(Box(column, "Pictures", kCard, kRadius + kGap), kPictureSize + 2 * kGap);
  frame.shadow = kCardShadow;
  for (Ref<Picture>& picture : manager.loadingImage)
    picture = Photo(frame.object, "Picture", {}, kPictureSize, kRadius);

  Object& row = Sized(Named(Row(column), "Progress"), {kPictureSize.x, 0});
  Picture& track = Flex(Sized(Box(row, "Bar", kCard, kRound), {0, 4 * kStep}));
  manager.loadingSlider = track.object.Add<Slider>();
  // Shows progress only: the player cannot drag it, and the full disabledAlpha keeps it from
  // looking greyed out.
  manager.loadingSlider->interactable = false;
  manager.loadingSlider->disabledAlpha = 1;
  // The groove is inset by 4 on each side, so a bar 32 high holds a fill 24 high.
  manager.loadingSlider->fill =
      Stretch(Box(Stretch(track.object.AddChild("Groove"), kStep / 2), "Fill", kPrimary, kRound)).rect;
  // A fixed width of 96 and right alignment keep the bar's length steady while the text grows from
  // "0%" to "100%".
  manager.loadingText = Sized(Tinted(Strong(row, Verbatim("0%")), kInk), {kTapSize + kStep, 0});
  manager.loadingText->alignment.x = 1;
}

}  // namespace vorn
