/*
 * Builds the hidden windows of the personal world's hub and wires them to its controllers: placing
 * a building, choosing a theme, editing the title, and the popups for notices, questions and the
 * wallet. One entry point runs a private builder for each group; a builder makes the objects,
 * stores references to them in a controller's or component's fields and connects the buttons. The
 * controllers then work through those fields, so a field left unset here is a part they cannot
 * reach. Everything that opens starts hidden, so building it changes nothing on the screen but the
 * theme button.
 */
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_panels.h"
#include "personal_world/my_world_screen.h"
#include "personal_world/my_world_theme.h"
#include "personal_world/my_world_theme_ui.h"
#include "platform/render/particles.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"
#include "scenes/kit/kit.h"
#include "scenes/my_world/my_world_scene.h"

namespace vorn {
namespace {

using namespace theme;

// The window's width is also what the rows of its list are measured from, so the two stay in step
// when it changes.
constexpr float kRowPicture = 112, kPanelPicture = 200, kWindowWidth = 640;

/// A small card with a text, hidden, closed by its own button.
DialogParts Notice(Object& parent, std::string name, const Localized& title) {
  DialogParts dialog = Dialog(parent, std::move(name), title, {720, 0});
  StartHidden(dialog.root);
  return dialog;
}

// The text starts empty and is filled through the controller's field. Rich text is on, so markup
// in a message is interpreted, not shown as typed.
Label& NoticeText(Object& body) {
  Label& text = Centred(Body(body, {}));
  text.richText = true;
  return text;
}

// Each popup's root is stored for showing and hiding, and its label separately for the text, so
// the controller never has to search the tree.
void BuildPopups(Object& parent, MyWorldController& controller) {
  const DialogParts notice = Notice(parent, "Notice", {.ko = "알림", .en = "Notice"});
  controller.POPUP_NOTICE = notice.root;
  controller.POPUP_NOTICE_TEXT = NoticeText(notice.body);
  BackKey(PrimaryButton(notice.body, {.ko = "확인", .en = "OK"}))
      .onClick.Connect(notice.root, &Object::SetActive, false);

  // Cancelling only hides the question. Confirming hides it too, and the button itself goes to the
  // controller, because what it confirms differs from one question to the next.
  const DialogParts select = Notice(parent, "Select", {.ko = "확인", .en = "Please confirm"});
  controller.POPUP_SELECT = select.root;
  controller.POPUP_SELECT_TEXT = NoticeText(select.body);
  Object& answers = ButtonRow(select.body);
  BackKey(SecondaryButton(answers, {.ko = "취소", .en = "Cancel"}))
      .onClick.Connect(select.root, &Object::SetActive, false);
  Button& yes = PrimaryButton(answers, {.ko = "변경하기", .en = "Change"});
  // The layout's own closing stays when the hub replaces the action.
  yes.onClick.Connect(select.root, &Object::SetActive, false);
  controller.POPUP_SELLCT_BUTTON = yes;

  const DialogParts money = Notice(parent, "Money", {.ko = "내 지갑", .en = "My wallet"});
  controller.POPUP_MONEY = money.root;
  // Each currency is paired with the address of the controller's field for its amount. Writing
  // through that pointer lets one loop body make both rows, and the "0" stands until a balance is
  // set.
  for (const auto& [currency, field] : {std::pair{Currency::Coin, &controller.POPUP_MONEY_TEXT},
                                        std::pair{Currency::Cash, &controller.POPUP_CASH_TEXT}}) {
    Object& row = Row(money.body, kGap);
    CurrencyIcon(row, currency);
    Label& name = Flex(Body(row, currency == Currency::Coin ? Localized{.ko = "코인", .en = "Coins"}
                                                            : Localized{.ko = "캐시", .en = "Cash"}));
    (void)name;
    *field = Strong(row, Verbatim("0"));
  }

  const DialogParts voxel = Notice(parent, "NoBuildings", {.ko = "창작물이 없어요", .en = "No buildings yet"});
  controller.POPUP_VOXEL = voxel.root;
  Centred(Body(voxel.body, {.ko = "에디터에서 건물을 만들어 올리면\n이곳에 놓을 수 있어요.",
                            .en = "Make a building in the editor and upload it,\nthen place it here."}));
}

void BuildEditor(Object& parent, MyWorldController& controller) {
  const DialogParts dialog = Notice(parent, "TitleEditor", {.ko = "마이월드 제목", .en = "My world's title"});
  controller.POPUP_EDIT = dialog.root;
  // The component sits on the dialog's root and holds the input field, so the button can call
  // Submit without passing the typed text.
  auto& edit = dialog.root.Add<MyWorldEdit>();
  edit.inputField =
      InputField(dialog.body, {.ko = "새 제목", .en = "New title"}, {.ko = "제목을 입력하세요", .en = "Type a title"});
  PrimaryButton(dialog.body, {.ko = "변경하기", .en = "Change"}).onClick.Connect(edit, &MyWorldEdit::Submit);
}

// Returns a name and a function that builds one row. The picture and name stay empty here, and
// MyCreation keeps references to them, so that each copy can be filled with its own building.
Template RowTemplate() {
  return {"MyCreation", [](Object& root) {
            Object& row = ListRow(root, "Row");
            Stretch(row);
            auto& creation = root.Add<MyCreation>();
            creation.thumbnailImage = Photo(row, "Thumbnail", {}, Vec2(kRowPicture), kRadius);
            creation.nameText = Flex(OneLine(Strong(row, {})));
            Icon(row, "chevron_right");
            creation.button = Tappable(row);
            // The width is the window's less a margin on either side; the height is the picture's
            // plus a gap above and below.
            Sized(root, {kWindowWidth - 2 * kMargin, kRowPicture + 2 * kGap});
          }};
}

// Two panels share one frame and heading: a list to choose from, and the chosen building with its
// turn, remove and place buttons. Both start hidden inside a window that is hidden itself, so
// showing the window alone gives only the heading.
void BuildPlacementWindow(Object& parent, MyWorldController& controller) {
  Object& window = StartHidden(Card(parent, "PlacementWindow", Anchor::Right, {kWindowWidth, 880}));
  controller.mordalWindow = window;
  Object& head = Row(window, kGap);
  Flex(Heading(head, {.ko = "창작물 배치", .en = "Place a building"}));
  IconButton(head, "close").onClick.Connect(controller, &MyWorldController::Exit);

  Object& selectPanel = Flex(Column(window, kGap));
  auto& select = selectPanel.Add<MyWorldSelectUI>();
  select.controller = controller;
  Caption(selectPanel, {.ko = "놓을 건물을 고르세요", .en = "Choose a building for this plot"});
  ScrollView& list = Flex(ScrollList(selectPanel, "List"));
  select.content = list.content->object;
  select.creationTemplate = RowTemplate();
  StartHidden(selectPanel);

  Object& creationPanel = Flex(Column(window, kMargin));
  auto& creation = creationPanel.Add<MyWorldCreationUI>();
  creation.controller = controller;
  creation.thumbnailImage = Photo(creationPanel, "Thumbnail", {}, Vec2(kPanelPicture), kRadius);
  creation.nameText = Centred(OneLine(Heading(creationPanel, {})));
  Object& turns = ButtonRow(creationPanel);
  // A turn by -90 degrees is to the left, seen from above.
  creation.rotateButtonP = SecondaryButton(turns, {.ko = "왼쪽으로", .en = "Turn left"}, "rotate_left");
  creation.rotateButtonN = SecondaryButton(turns, {.ko = "오른쪽으로", .en = "Turn right"}, "rotate_right");
  Object& verdict = ButtonRow(creationPanel);
  creation.destroyButton = DangerButton(verdict, {.ko = "치우기", .en = "Remove"}, "delete");
  creation.buildButton = PrimaryButton(verdict, {.ko = "배치하기", .en = "Place"}, "check");
  StartHidden(creationPanel);

  // AddMenu takes no argument, so the panel to add is handed over through currentUI, which must be
  // set before each call.
  for (MyWorldUIState* panel : std::initializer_list<MyWorldUIState*>{&select, &creation}) {
    controller.currentUI = *panel;
    controller.AddMenu();
  }
  // Without this the creation panel, last in the loop, would still count as the current one before
  // anything was opened.
  controller.currentUI = nullptr;
}

/// Rings of sparks round the chosen plot; it waits at the hub between windows.
void BuildHighlight(MyWorldController& controller) {
  Object& efx = StartHidden(controller.object.AddChild("EFX"));
  efx.SetLayer(Layers::Number("Effects"));
  auto& sparks = efx.Add<ParticleSystem>();
  // The box has no height, so the sparks all start on one level, in a square of 5 by 5, and rise
  // from there.
  sparks.boxSize = {5, 0, 5};
  // At 90 a second, with lives of 0.8 to 1.4 seconds, between 72 and 126 sparks are due in the air
  // at once.
  sparks.rate = 90;
  sparks.direction = kUp;
  sparks.speed = {0.6f, 1.2f};
  sparks.lifetime = {0.8f, 1.4f};
  sparks.size = {0.05f, 0.1f};
  sparks.additive = true;
  sparks.colors = {Color::Hex(0xFFE27A), Color::Hex(0x7AD7FF)};
  controller.EFX = efx;
}

void BuildPicker(Object& parent, Object& menuRow, MyWorldThemeController& themes) {
  Object& panel = StartHidden(Card(parent, "ThemePicker", Anchor::Centre, {720, 0}));
  auto& picker = panel.Add<MyWorldThemeUI>();
  picker.myWorldThemeController = themes;
  Object& head = Row(panel, kGap);
  Flex(Heading(head, {.ko = "테마 선택", .en = "Choose a theme"}));
  IconButton(head, "close").onClick.Connect(picker, &MyWorldThemeUI::Bt_Exit);
  // By theme number; the rows follow the order of the language the scene is made in.
  constexpr const char* kIcons[] = {"attractions", "location_city", "forest", "cottage"};
  for (int i = 0; i < MyWorldThemeUI::kThemes; ++i) {
    Object& row = ListRow(panel, "Theme");
    // The row number is turned into a theme number first: if themeSort() has 2 in place 0, the top
    // row gets "forest". Its values must stay within the four icons. Labels and buttons are stored
    // by row, not by theme.
    const char* icon = kIcons[picker.themeSort()[i]];
    Tinted(Icon(Sized(Box(row, "Disc", kPrimarySoft, kRound), Vec2(kTapSize)).object, icon), kPrimary);
    picker.themeText[i] = Flex(OneLine(Strong(row, {})));
    Icon(row, "chevron_right");
    picker.themeButton[i] = Tappable(row);
    // A choice closes the picker; the question or the notice follows.
    picker.themeButton[i]->onClick.Connect(panel, &Object::SetActive, false);
  }
  // The opening button lives in the menu row, outside the panel, since a hidden panel could not
  // offer it. It toggles, so a second press closes the picker.
  Button& open = Named(HudButton(menuRow, "palette", kTapSize), "Theme");
  open.onClick.Connect(picker, &MyWorldThemeUI::Bt_Toggle);
}

}  // namespace

// The popups are added last, which makes them later siblings of the picker and the editor, whose
// choices they may have to follow.
void BuildMyWorldWindows(MyWorldHud& hud, MyWorldController& controller, MyWorldThemeController& themes) {
  BuildPlacementWindow(hud.windows, controller);
  BuildHighlight(controller);
  BuildPicker(hud.windows, hud.menuRow, themes);
  BuildEditor(hud.windows, controller);
  BuildPopups(hud.windows, controller);
}

}  // namespace vorn
