/*
 * Builds the tool, layer and palette panels of the voxel editor and stores references to their
 * changing parts in the VoxelEditor. Control runs from a button to a method of the editor, which
 * can then use those references to update what is shown. Rows of the layer list and swatches of
 * the palette are not made here: the editor gets a template for each, along with the root that
 * holds them. The panels must therefore be built before the editor uses any of these members.
 */
#include "editor/layer_slot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/scene/scenes.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/inputs.h"

namespace vorn {
namespace {

using namespace theme;
using Mode = VoxelEditor::EditMode;

constexpr float kSideWidth = 420;
constexpr float kSizeFieldWidth = 120;
constexpr float kSwitchWidth = 300;
constexpr float kTopOfPanels = 136;
// Five rows of 88, four gaps of 8 and two paddings of 16 make 504. Five rows hold the ten tools in
// two columns; an eleventh would need a sixth row and 600 in all. The numbers are written out, so
// a change of kToolSize or of the panel's spacing has to be repeated here, or the option panels
// below will overlap the tools or drift away from them.
constexpr float kToolPanelHeight = 5 * 88 + 4 * 8 + 2 * 16;
constexpr float kToolSize = 88;
constexpr float kSwatchSize = 40;
constexpr float kColourSize = 40;
constexpr float kRowHeight = 88;
constexpr int kColoursPerRow = 20;

struct Tool {
  Mode mode;
  const char* icon;
  Localized name;
};

// The order here is the order on screen, filled into two columns. It need not follow the enum,
// because buttons are stored and tips are looked up by the value of the mode.
const Tool kTools[] = {
    {Mode::Translate, "open_with", {.ko = "이동", .en = "Move"}},
    {Mode::Select, "highlight_alt", {.ko = "선택", .en = "Select"}},
    {Mode::DrawBox, "add_box", {.ko = "그리기", .en = "Draw"}},
    {Mode::EraseBox, "backspace", {.ko = "지우기", .en = "Erase"}},
    {Mode::PickColor, "colorize", {.ko = "색 고르기", .en = "Pick"}},
    {Mode::PaintColor, "format_paint", {.ko = "칠하기", .en = "Paint"}},
    {Mode::Mirror, "flip", {.ko = "뒤집기", .en = "Mirror"}},
    {Mode::Clipboard, "content_paste", {.ko = "복사", .en = "Clipboard"}},
    {Mode::Rotate, "rotate_right", {.ko = "돌리기", .en = "Rotate"}},
    {Mode::Extrude, "unfold_more", {.ko = "밀고 당기기", .en = "Extrude"}},
};

Button& ToolButton(Object& parent, const Tool& tool) {
  Button& button = HudButton(parent, tool.icon, kToolSize);
  button.object.name = tool.name.en;
  // The mode's value doubles as the number of its tip. The document buttons use 10 to 12, so the
  // modes must stay below 10.
  AddTip(button.object, static_cast<int>(tool.mode));
  return button;
}

/// A panel of a tool with two choices, each drawn on and off; the editor shows one image of each pair.
Object& SwitchPanel(Object& parent, std::string name, const Localized& first, const Localized& second,
                    std::array<Ref<Object>, 4>& images, VoxelEditor& editor, void (VoxelEditor::*choose)(int)) {
  Object& panel = EditorPanel(parent, std::move(name));
  const Localized* texts[] = {&first, &second};
  for (int choice = 0; choice < 2; ++choice) {
    // Both looks of a choice fill the same holder and call the same method with the same number,
    // so a click works whichever of them is showing.
    Object& holder = Sized(Box(panel, texts[choice]->en + " choice", kClear), {kSwitchWidth, kTapSize}).object;
    Button& off = Stretch(HudTextButton(holder, *texts[choice]));
    Button& on = Stretch(PrimaryButton(holder, *texts[choice], "check"));
    off.onClick.Connect(editor, choose, choice);
    on.onClick.Connect(editor, choose, choice);
    // The order is off, on, off, on: choice 0 takes images 0 and 1, choice 1 takes 2 and 3. The
    // editor relies on this layout when it picks one image of each pair.
    images[2 * choice] = off.object;
    images[2 * choice + 1] = on.object;
  }
  return panel;
}

// Makes one button per pair, in the order given. An empty list gives an empty panel, which the
// clipboard uses because it needs references to its own two buttons.
Object& ActionPanel(Object& parent, std::string name,
                    std::initializer_list<std::pair<Localized, std::function<void()>>> actions, VoxelEditor& editor) {
  Object& panel = EditorPanel(parent, std::move(name));
  for (const auto& [text, action] : actions) HudTextButton(panel, text).onClick.Connect(editor, action);
  return panel;
}

void BuildTools(Object& canvas, VoxelEditor& editor) {
  Object& bar = Place(EditorPanel(canvas, "Tools"), Anchor::TopLeft, {kMargin, kTopOfPanels});
  Object& tools = Grid(bar, Vec2(kToolSize), 2, kStep);
  // Sized before the loop because the buttons are assigned by mode value rather than appended.
  // Each mode in kTools must therefore have a value below the number of tools.
  editor.m_ToolbarButton.resize(std::size(kTools));
  for (const Tool& tool : kTools) {
    Button& button = ToolButton(tools, tool);
    // The cast picks the overload of EditToggle that takes a mode; without it the member's address
    // would be ambiguous.
    button.onClick.Connect(editor, static_cast<void (VoxelEditor::*)(Mode)>(&VoxelEditor::EditToggle), tool.mode);
    editor.m_ToolbarButton[static_cast<int>(tool.mode)] = button;
  }

  // The option panels share one column below the tools. All are left active here, and the editor
  // holds a reference to each so that it can show the one that fits the mode.
  Object& panels = Place(Column(canvas, kGap), Anchor::TopLeft, {kMargin, kTopOfPanels + kToolPanelHeight + kGap});
  editor.m_SelectModePanel =
      SwitchPanel(panels, "SelectPanel", {.ko = "면 선택", .en = "Surface"}, {.ko = "부피 선택", .en = "Volume"},
                  editor.m_SelectModeBtn, editor, &VoxelEditor::ClickRectMode);
  editor.m_PaintPanel =
      SwitchPanel(panels, "PaintPanel", {.ko = "상자 칠하기", .en = "Box"}, {.ko = "채우기", .en = "Fill"},
                  editor.m_PaintModeBtn, editor, &VoxelEditor::ClickPaintMode);
  // The number passed on is the axis: 0 for X, 1 for Y and 2 for Z.
  editor.m_MirrorPanel = ActionPanel(panels, "MirrorPanel",
                                     {{{.ko = "좌우로", .en = "Mirror X"}, [&editor] { editor.ClickMirror(0); }},
                                      {{.ko = "위아래로", .en = "Mirror Y"}, [&editor] { editor.ClickMirror(1); }},
                                      {{.ko = "앞뒤로", .en = "Mirror Z"}, [&editor] { editor.ClickMirror(2); }}},
                                     editor);
  Object& clipboard = ActionPanel(panels, "ClipboardPanel", {}, editor);
  Button& copy = HudTextButton(clipboard, {.ko = "복사하기", .en = "Copy"}, "content_copy");
  copy.onClick.Connect(editor, &VoxelEditor::Copy);
  Button& paste = HudTextButton(clipboard, {.ko = "붙여넣기", .en = "Paste"}, "content_paste");
  paste.onClick.Connect(editor, &VoxelEditor::Paste);
  // Both start disabled, and the editor keeps references to them so that it can enable them later.
  copy.interactable = paste.interactable = false;
  editor.m_CopyBtn = copy;
  editor.m_PasteBtn = paste;
  editor.m_ClipboardPanel = clipboard;
  // The sign gives the direction: -1 turns left and 1 turns right.
  editor.m_RotatePanel = ActionPanel(panels, "RotatePanel",
                                     {{{.ko = "왼쪽으로", .en = "Turn left"}, [&editor] { editor.ClickRotate(-1); }},
                                      {{.ko = "오른쪽으로", .en = "Turn right"}, [&editor] { editor.ClickRotate(1); }}},
                                     editor);
}

// Builds one row of the layer list from the template. Two backgrounds, one for a selected layer
// and one for the others, fill the row, and the line of buttons is added after them so that it
// lies on top. The slot switches between the stacked parts through its references.
void BuildLayerRow(Object& row) {
  auto& slot = row.Add<LayerSlot>();
  Sized(row.GetOrAdd<UiRect>(), {kSideWidth - 2 * kGap, kRowHeight});
  slot.m_ButtonRect = row.Get<UiRect>();
  Picture& off = Stretch(Box(row, "Off", kInk.WithAlpha(0.35f), kRadius / 2));
  Picture& on = Stretch(Box(row, "On", kPrimary, kRadius / 2));
  slot.m_Disable = off.object;
  slot.m_Select = on.object;
  Object& line = Stretch(Row(row, kStep));
  LayoutOf(line).padding = {kStep, 0};
  Button& visible = IconButton(line, "visibility");
  visible.object.name = "Visible";
  visible.onClick.Connect(slot, &LayerSlot::ClickVisible);
  Label& shown = Tinted(IconOf(visible), kWhite);
  slot.m_ViewMark = shown.object;
  // A hidden layer's button keeps a crossed-out eye, so that it can be found again.
  Label& hidden = Tinted(Icon(visible.object, "visibility_off", shown.fontSize), kWhite.WithAlpha(0.6f));
  hidden.object.SetActive(false);
  slot.m_HiddenMark = hidden.object;
  Button& interior = IconButton(line, "home");
  interior.object.name = "Interior";
  interior.onClick.Connect(slot, &LayerSlot::ClickInterior);
  Label& mark = Tinted(IconOf(interior), kCoin);
  slot.m_InteriorMark = mark.object;
  // The name label and the rename field fill the same box, so renaming happens in place and only
  // one of them should be seen at a time.
  Object& names = Flex(Sized(Box(line, "Name", kClear), {0, kTapSize})).object;
  slot.m_TextName = OneLine(Stretch(Tinted(Strong(names, Verbatim("Layer")), kWhite)));
  TextField& input = Stretch(HudField(names, "Rename", {.ko = "이름", .en = "Name"}));
  // Makes the camera keys wait while a name is being typed, as in the save-as dialog.
  input.object.Add<DisableOnEditView>();
  slot.m_InputName = input;
}

// The holder itself is both the picture and the button, so the whole swatch can be tapped and
// needs no child object.
void BuildColourButton(Object& holder) {
  auto& slot = holder.Add<ColorSlot>();
  Sized(holder.GetOrAdd<UiRect>(), Vec2(kColourSize));
  Picture& swatch = holder.Add<Picture>();
  swatch.cornerRadius = kStep / 2;
  slot.m_Image = swatch;
  slot.m_Button = Tappable<Button>(holder);
}

void BuildViewButtons(Object& side, VoxelEditor& editor) {
  Object& row = Row(side, kStep);
  Button& grid = HudButton(row, "grid_on");
  grid.object.name = "Guide grid";
  grid.onClick.Connect(editor, &VoxelEditor::ToggleGuideCubeVisible);
  editor.m_CubeBtnImage = grid.object.Get<Picture>();
  Button& character = HudButton(row, "accessibility_new");
  character.object.name = "Character";
  character.onClick.Connect(editor, &VoxelEditor::ToggleCharactgrVisible);
  editor.m_CharacterBtnImage = character.object.Get<Picture>();
  // The character's button starts at half opacity, unlike that of the grid. The editor keeps both
  // pictures so that it can change them when either is toggled.
  editor.m_CharacterBtnImage->color.a = 0.5f;
  Button& centre = HudButton(row, "center_focus_strong");
  centre.object.name = "View centre";
  centre.onClick.Connect(editor, &VoxelEditor::ViewCenter);
}

void BuildLayers(Object& canvas, VoxelEditor& editor) {
  Object& side = Place(EditorPanel(canvas, "Layers"), Anchor::TopRight, {kMargin, kTopOfPanels}, {kSideWidth, 0});
  Strong(side, {.ko = "레이어", .en = "Layers"}).color = kWhite;
  // Tall enough for three rows with their gaps; further layers are reached by scrolling.
  ScrollView& list = Sized(ScrollList(side, "LayerList", kStep), {0, 3 * (kRowHeight + kStep)});
  editor.m_LayerListRoot = list.content->object;
  editor.m_LayerListRect = RectOf(list);
  editor.layerSlotTemplate = {"LayerSlot", BuildLayerRow};

  Object& buttons = Row(side, kStep);
  const std::pair<const char*, void (VoxelEditor::*)()> actions[] = {
      {"add", &VoxelEditor::ClickAddLayer},
      {"remove", &VoxelEditor::ClickRemoveLayer},
      {"arrow_upward", &VoxelEditor::ClickMoveUpLayer},
      {"arrow_downward", &VoxelEditor::ClickMoveDownLayer}};
  for (const auto& [icon, action] : actions) HudButton(buttons, icon).onClick.Connect(editor, action);

  Object& interior = Column(side, kStep);
  Caption(interior, {.ko = "내부 보기 높이", .en = "Inside view height"}).color = kWhite;
  Slider& slider = SliderBar(interior, "InteriorSlider", 0, 1, 0.5f);
  slider.onValueChanged.Connect(editor, &VoxelEditor::InteriorSliderValueChange);
  // The height slider starts hidden and halfway along its range of 0 to 1. The editor keeps the
  // column as well as the slider, so that caption and slider can be shown together.
  interior.SetActive(false);
  editor.m_InteriorSlider = slider;
  editor.m_InteriorPanel = interior;

  Caption(side, {.ko = "크기 (가로, 세로, 높이)", .en = "Size (width, depth, height)"}).color = kWhite;
  Object& sizes = Row(side, kStep);
  // Fields and names are matched by index. Note that m_InputBoxVertical takes the depth, while the
  // height has a member of its own.
  Ref<TextField>* fields[] = {&editor.m_InputBoxHorizontal, &editor.m_InputBoxVertical, &editor.m_InputBoxHeight};
  const char* names[] = {"Width", "Depth", "Height"};
  for (int i = 0; i < 3; ++i) {
    TextField& field = Sized(HudField(sizes, names[i], Verbatim("1-256")), {kSizeFieldWidth, kTapSize});
    // Three characters are enough for 256 but do not enforce the range shown in the field, since
    // 999 fits as well.
    field.maxLength = 3;
    *fields[i] = field;
  }
  Button& resize = HudTextButton(side, {.ko = "크기 바꾸기", .en = "Resize"}, "aspect_ratio");
  resize.onClick.Connect(editor, &VoxelEditor::ClickBoxUpgrade);
}

void BuildPalette(Object& canvas, VoxelEditor& editor) {
  Object& bar = Place(EditorPanel(canvas, "Palette"), Anchor::Bottom, {0, kMargin});
  Object& top = Row(bar, kGap);
  Button& chooser = HudTextButton(top, Verbatim("Basic"), "palette");
  chooser.object.name = "ColourList";
  chooser.onClick.Connect(editor, &VoxelEditor::ClickColorCombobox);
  editor.m_TextColorType = LabelOf(chooser);
  Object& options = Row(top, kStep);
  // The index ties together the name of the colour type, its label, its check mark and the
  // argument of the click, so all of them must keep the same order.
  for (int type = 0; type < 2; ++type) {
    Button& option = HudTextButton(options, Verbatim(editor.m_ColorTypeName[type]));
    option.onClick.Connect(editor, &VoxelEditor::ClickColorComboboxSlot, type);
    editor.m_TextColorComboboxName[type] = LabelOf(option);
    editor.m_ColorComboboxtSelect[type] = Icon(option.object, "check", kBodySize).object;
  }
  editor.m_ColorCombobox = options;
  // The choices stay hidden until the list is opened, and they sit in the same row as the button
  // that opens it.
  options.SetActive(false);

  Spacer(top);
  for (int i = 0; i < 2; ++i) {
    Picture& swatch =
        Sized(Box(top, i == 0 ? "Primary" : "Secondary", kWhite, kStep), Vec2(kSwatchSize + 16 * (1 - i)));
    editor.m_ImageSelectColor[i] = swatch;
  }
  HudButton(top, "swap_horiz").onClick.Connect(editor, &VoxelEditor::ChangeColor);
  Spacer(top, kGap);
  BuildViewButtons(top, editor);

  Object& colours = Grid(bar, Vec2(kColourSize), kColoursPerRow, kStep / 2);
  editor.m_ColorListRoot = colours;
  editor.colorSlotTemplate = {"ColorSlot", BuildColourButton};
}

}  // namespace

// Lies outside the unnamed namespace because the document bar uses it too. It replaces the padding
// and spacing of the HUD panel, so all editor panels are spaced alike.
Object& EditorPanel(Object& parent, std::string name) {
  Object& panel = HudPanel(parent, std::move(name));
  LayoutOf(panel).padding = kGap;
  LayoutOf(panel).spacing = kStep;
  return panel;
}

void BuildEditorPanels(Object& canvas, VoxelEditor& editor) {
  BuildTools(canvas, editor);
  BuildLayers(canvas, editor);
  BuildPalette(canvas, editor);
}

}  // namespace vorn
