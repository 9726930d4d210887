/*
 * Builds the title scene in code: the managers first, then the TitleManager, its canvases and its
 * menus. RegisterTitle hands over BuildTitle under the scene's name. Three canvases are stacked by
 * number: menus at 0, the deep links' container at 1, overlays at 2. The menu builders take the
 * TitleManager, so it has to exist before them.
 */
#include "scenes/title/title_scene.h"

#include "account/deep_link_manager.h"
#include "account/local_push.h"
#include "core/scene_names.h"
#include "platform/scene/scenes.h"
#include "scenes/city/postcards.h"
#include "scenes/sound/sound.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

/// The interface that outlives the title lies over its menus, and under its notices.
constexpr int kMenuOrder = 0, kContainerOrder = 1, kOverlayOrder = 2;

void BuildDeepLinkManager() {
  Object& root = Object::Create("DeepLinkManager");
  auto& links = root.Add<DeepLinkManager>();
  // A child of the manager's object, so it lives as long as the manager does and not as long as
  // the title's own canvases.
  links.container = TitleCanvas("Container", kContainerOrder, &root);
  // An address says nothing to a player; a developer can show it.
  links.deepLinkUrl = StartHidden(Place(Named(Outlined(Caption(*links.container, {})), "Link"), Anchor::Top));
  links.moreWorldWindow = BuildMoreWorldWindow(*links.container);
}

void BuildBackdrop(Object& canvas) {
  Picture& city = Stretch(Box(canvas, "City", kWhite, 0));
  city.sprite = Poster(canvas);
  city.cropToFill = true;
}

void BuildUpdatePrompt(Object& parent, TitleManager& title) {
  const auto dialog = Dialog(parent, "Update prompt", {.ko = "새 버전이 나왔어요", .en = "A new version is out"});
  Emblem(dialog.body, "system_update", kPrimary);
  Centred(Body(dialog.body, {.ko = "최신 버전으로 업데이트하고\n새로워진 도시를 만나 보세요.",
                             .en = "Update the game to see\nwhat is new in the cities."}));
  Object& choices = ButtonRow(dialog.body);
  SecondaryButton(choices, {.ko = "나중에", .en = "Later"}).onClick.Connect(dialog.root, &Object::SetActive, false);
  title.updateButton = PrimaryButton(choices, {.ko = "업데이트", .en = "Update"});
  title.updatePopup = StartHidden(dialog.root);
}

void BuildTitle() {
  Object::Create("ServerManager").Add<ServerManager>();
  BuildSoundManager();
  BuildDeepLinkManager();
  Object::Create("LocalPushSystem").Add<LocalPushSystem>();

  auto& title = Object::Create("TitleManager").Add<TitleManager>();
  title.bundleVersionCode = buildSettings.bundleVersionCode;
  Object& canvas = TitleCanvas("Title", kMenuOrder);
  Object& overlays = TitleCanvas("Title overlays", kOverlayOrder);
  // First on its canvas, to lie behind the menus.
  BuildBackdrop(canvas);
  // Items of a braced list are evaluated from left to right, so the menus are also created in this
  // order: 0 opening, 1 login, 2 sign-up, 3 home. Only the first starts visible.
  title.menuList = {BuildOpeningMenu(canvas, title), StartHidden(BuildLoginMenu(canvas, overlays, title)),
                    StartHidden(BuildSignUpMenu(canvas, title)), StartHidden(BuildHomeMenu(canvas, title))};
  // Comes after the login menu's waiting overlay on the same canvas and so lies over it; the
  // notice goes on top of both.
  BuildUpdatePrompt(overlays, title);
  BuildNotice(overlays, title);
}

}  // namespace

void RegisterTitle() { Scenes::Register(kTitleScene, BuildTitle); }

}  // namespace vorn
