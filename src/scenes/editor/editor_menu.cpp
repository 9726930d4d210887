/*
 * Builds the editor's document bar, the lists that open below it and the popups, and hands
 * references to them to one VoxelEditorTopMenuViewController. The helpers make hidden cards and
 * dialogs, and BuildEditorMenu wires them up. Most buttons call into that controller or are stored
 * in it, while leaving the editor and closing the popups are handled right here. The save-as
 * dialog has a controller of its own, which is given both the editor and the menu.
 */
#include "core/scene_names.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/toggle.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/inputs.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kListWidth = 640, kListHeight = 640;
constexpr float kThumbnailSize = 96;
// Measured from the top of the canvas, margin included: the bar starts at kMargin and is
// kBarHeight - kMargin tall, so it ends at kBarHeight and the lists start kGap below that.
constexpr float kBarHeight = 120;
// The tips of the document buttons.
constexpr int kOverwriteTip = 10, kImportTip = 11, kSaveTip = 12;

// Fills one row of a document list; both slot templates of the menu share it. The slot gets
// references to its parts, but only the web and share buttons are connected here. Without
// `deletable`, slot.deleteButton stays unset, so code that uses it must allow for that.
void BuildDataRow(Object& row, bool deletable) {
  auto& slot = row.Add<VoxelDataSlot>();
  Object& line = ListRow(row, "Line");
  Stretch(line);
  // The width leaves kGap on both sides, which matches the padding that List gives its content.
  Sized(row.GetOrAdd<UiRect>(), {kListWidth - 2 * kGap, kThumbnailSize + 2 * kStep});
  slot.image = Photo(line, "Thumbnail", nullptr, Vec2(kThumbnailSize), kRadius / 2);
  slot.titleLabel = OneLine(Flex(Strong(line, Verbatim(""))));
  slot.clickButton = Tappable<Button>(line);
  Button& web = IconButton(line, "public");
  web.object.name = "Web view";
  web.onClick.Connect(slot, &VoxelDataSlot::SetClickOpenWebsite);
  slot.webButton = web;
  Button& share = IconButton(line, "share");
  share.object.name = "Share";
  share.onClick.Connect(slot, &VoxelDataSlot::SetClickShareEvent);
  slot.shareButton = share;
  if (deletable) {
    Button& remove = IconButton(line, "delete");
    remove.object.name = "Delete";
    // The delete button starts hidden, and the slot holds the reference needed to show it.
    remove.object.SetActive(false);
    slot.deleteButton = remove;
  }
}

// Returns the scroll view inside the card, not the card. The card is what starts hidden, so a
// caller that wants to show the list has to activate the card, which it reaches through the list
// object's parent.
ScrollView& List(Object& canvas, std::string name, Vec2 margin) {
  Object& card = Place(Card(canvas, name + " card"), Anchor::TopLeft, margin, {kListWidth, kListHeight});
  ScrollView& list = Stretch(ScrollList(card, std::move(name), kStep));
  LayoutOf(list.content->object).padding = kGap;
  card.SetActive(false);
  return list;
}

/// A dialog with a message and a confirm button; its other button closes it.
std::pair<Object&, Button&> Confirm(Object& canvas, std::string name, const Localized& title, const Localized& message,
                                    const Localized& yes, bool danger) {
  auto dialog = Dialog(canvas, std::move(name), title, {760, 0});
  Body(dialog.body, message);
  Object& choices = ButtonRow(dialog.body);
  SecondaryButton(choices, {.ko = "취소", .en = "Cancel"}).onClick.Connect(dialog.root, &Object::SetActive, false);
  Button& confirm = danger ? DangerButton(choices, yes) : PrimaryButton(choices, yes);
  // Confirming closes the dialog as well, so callers connect just the action itself to the
  // returned button.
  confirm.onClick.Connect(dialog.root, &Object::SetActive, false);
  dialog.root.SetActive(false);
  return {dialog.root, confirm};
}

// A dialog with a single button, which the back key also presses. `message` is an output: it
// points to the empty label in the body, and the caller must set its text or keep it for later.
Object& Notice(Object& canvas, std::string name, const Localized& title, Label*& message) {
  auto dialog = Dialog(canvas, std::move(name), title, {760, 0});
  message = &Body(dialog.body, Verbatim(""));
  Button& close = BackKey(PrimaryButton(ButtonRow(dialog.body), {.ko = "확인", .en = "OK"}));
  close.onClick.Connect(dialog.root, &Object::SetActive, false);
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace

void BuildEditorMenu(Object& canvas, VoxelEditor& editor) {
  Object& holder = canvas.AddChild("TopMenu");
  auto& menu = holder.Add<VoxelEditorTopMenuViewController>();
  menu.voxelEditor = editor;
  menu.voxelDataSlotTemplate = {"VoxelDataSlot", [](Object& row) { BuildDataRow(row, true); }};
  menu.voxelDataSaveSlotTemplate = {"VoxelDataSaveSlot", [](Object& row) { BuildDataRow(row, false); }};

  Object& bar = Place(Row(canvas, kGap), Anchor::TopLeft, {kMargin, kMargin}, {0, kBarHeight - kMargin});
  Object& names = EditorPanel(bar, "Document");
  menu.titleLabel = OneLine(Tinted(Heading(names, Verbatim(VoxelEditorTopMenuViewController::kNewTitle)), kWhite));
  menu.userNameLabel = OneLine(Caption(names, Verbatim("")));

  Object& tabs = Segments(bar, "Tabs");
  // With no tab required, the user can switch the open one off again and have all the lists
  // closed, which is also how they start.
  tabs.Get<ToggleGroup>()->allowNone = true;
  Toggle& load = Segment(tabs, {.ko = "불러오기", .en = "Open"});
  Toggle& save = Segment(tabs, {.ko = "덮어쓰기", .en = "Save"});
  Toggle& presets = Segment(tabs, {.ko = "부품", .en = "Parts"});
  Toggle& pictures = Segment(tabs, {.ko = "사진", .en = "Pictures"});
  menu.loadVoxelToggle = load;
  menu.saveVoxelToggle = save;
  menu.presetVoxelToggle = presets;
  menu.linkObjectToggle = pictures;
  AddTip(load.object, kImportTip);
  AddTip(save.object, kOverwriteTip);
  // The lists and both side panels are given the same corner, so they would cover each other if
  // two were shown at once.
  ScrollView& loadList = List(canvas, "LoadList", {kMargin, kBarHeight + kGap});
  ScrollView& saveList = List(canvas, "SaveList", {kMargin, kBarHeight + kGap});
  menu.loadSlotRoot = loadList.content->object;
  // The controller gets the card as its scroll view object, so that hiding it takes the background
  // along with the rows.
  menu.loadSlotScrollView = loadList.object.Parent();
  menu.saveSlotRoot = saveList.content->object;
  menu.saveSlotScrollView = saveList.object.Parent();
  BuildPresetList(canvas, menu, {kMargin, kBarHeight + kGap});
  BuildPictureSidePanel(canvas, menu, editor, {kMargin, kBarHeight + kGap});

  Button& saveAs = HudTextButton(bar, {.ko = "새로 저장", .en = "Save as"}, "save");
  AddTip(saveAs.object, kSaveTip);
  Button& clear = HudTextButton(bar, {.ko = "새로 만들기", .en = "New"}, "note_add");
  clear.onClick.Connect(menu, &VoxelEditorTopMenuViewController::OnClickClearButton);
  Button& exit = BackKey(Place(HudButton(canvas, "logout"), Anchor::TopRight, {kMargin, kMargin}));
  exit.object.name = "Exit";
  exit.onClick.Connect(menu, &VoxelEditorTopMenuViewController::OnClickExitButton);
  Button& exportButton = HudTextButton(bar, Verbatim("Export"));
  menu.exportButton = exportButton;

  // The first of the pair is the hidden popup and the second its confirm button. The menu receives
  // both, because the work behind the clear and delete confirmations is not connected here.
  auto [create, createYes] =
      Confirm(canvas, "ClearPopup", {.ko = "새로 만들까요?", .en = "Start a new object?"},
              {.ko = "지금 만든 것은 저장하지 않으면 사라집니다.", .en = "What is not saved will be lost."},
              {.ko = "새로 만들기", .en = "Clear"}, true);
  menu.popUpCreate = create;
  menu.popUpCreateBtn = createYes;
  auto [remove, removeYes] = Confirm(canvas, "DeletePopup", {.ko = "삭제할까요?", .en = "Delete this object?"},
                                     {.ko = "저장된 오브젝트가 사라집니다.", .en = "The stored object will be gone."},
                                     {.ko = "삭제", .en = "Delete"}, true);
  menu.popUpDelete = remove;
  menu.popUpDeleteBtn = removeYes;
  auto [leave, leaveYes] = Confirm(canvas, "ExitPopup", {.ko = "에디터를 나갈까요?", .en = "Leave the editor?"},
                                   {.ko = "저장하지 않은 것은 사라집니다.", .en = "What is not saved will be lost."},
                                   {.ko = "나가기", .en = "Leave"}, true);
  menu.popUpExit = leave;
  menu.popUpExitBtn = leaveYes;
  // The action uses neither the menu nor the editor, so it is bound to Forever() rather than to an
  // object of this scene.
  leaveYes.onClick.Connect(Forever(), [] { Scenes::Load(kTitleScene); });
  // Notice sets this pointer, so it may be dereferenced only after the call. The saved popup gets
  // its fixed text at once, while the label of the notice popup goes to the menu, which can change
  // the message each time.
  Label* savedText = nullptr;
  menu.popUpSave = Notice(canvas, "SavedPopup", {.ko = "저장했습니다", .en = "Saved"}, savedText);
  SetText(*savedText, {.ko = "오브젝트를 저장했습니다.", .en = "Your object is stored."});
  Label* noticeText = nullptr;
  menu.popUpNotice = Notice(canvas, "NoticePopup", {.ko = "알림", .en = "Notice"}, noticeText);
  menu.popUpNoticeText = *noticeText;

  // The save-as dialog takes typing, so the camera keys wait while it is open.
  auto dialog = Dialog(canvas, "SaveAsPopup", {.ko = "새로 저장", .en = "Save as"}, {760, 0});
  auto& saveAsView = dialog.root.Add<SaveAsViewController>();
  dialog.root.Add<DisableOnEditView>();
  TextField& name = InputField(dialog.body, {.ko = "이름", .en = "Name"}, {.ko = "예: 나의 집", .en = "My house"});
  Object& choices = ButtonRow(dialog.body);
  Button& cancel = SecondaryButton(choices, {.ko = "취소", .en = "Cancel"});
  Button& ok = PrimaryButton(choices, {.ko = "저장", .en = "Save"});
  Form({name}, ok);
  saveAsView.standaloneView = dialog.root;
  saveAsView.okButton = ok;
  saveAsView.cancelButton = cancel;
  saveAsView.inputField = name;
  saveAsView.voxelEditor = editor;
  saveAsView.topViewController = menu;
  // Hidden only after the controller has all its references. The dialog's root carries the
  // controller and is also its standaloneView.
  dialog.root.SetActive(false);
  // Connected last because the save-as controller does not exist yet when the button is added to
  // the bar.
  saveAs.onClick.Connect(saveAsView, &SaveAsViewController::OpenSaveAsWindow);
}

}  // namespace vorn
