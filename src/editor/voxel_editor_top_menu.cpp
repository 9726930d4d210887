/*
 * Lists the player's stored objects as pairs of rows, one for loading and one for saving, and
 * turns presses on them into calls on the editor and the back end. MakeRows builds a pair and
 * binds its actions; the load row's action holds the save twin, so that opening a document can
 * reveal the row that writes over it. The slot lists and curretSaveSlot are the state these steps
 * share. Results arrive through callbacks, which set the thumbnails, the rows and the popups. The
 * save-as dialog at the end passes a typed name to the editor, and OnSavedAs adds a new object's
 * rows from its id.
 */
#include "editor/voxel_editor_top_menu.h"

#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "editor/link_object_edit_view.h"
#include "editor/voxel_editor.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

// English stands at 0 and Korean at 1; ShowSaveFailed indexes by that order.
constexpr const char* kSaveFailed[] = {"Saving failed. Please try again.", "저장하지 못했습니다. 다시 시도해 주세요."};

// Two languages are told apart: whatever is not English gets the Korean text.
bool InKorean() { return !Language::IsEnglish(); }

// Takes an empty reference, so callers can pass views that the scene left unbound.
void Show(const Ref<Object>& view, bool shown) {
  if (view) view->SetActive(shown);
}

}  // namespace

// --- Rows -------------------------------------------------------------------------------------------------------

void VoxelDataSlot::SetTitleLabel(const std::string& title) {
  if (titleLabel) titleLabel->text = title;
}

void VoxelDataSlot::SetClickEvent(std::function<void()> clickEvent) {
  if (!clickButton) return;
  // Without this, binding a row a second time would make one press run both the old and the new
  // action.
  clickButton->onClick.DisconnectAll();
  clickButton->onClick.Connect(*this, std::move(clickEvent));
}

void VoxelDataSlot::SetThumbnailImage(SpritePtr sprite) {
  if (image) image->sprite = std::move(sprite);
}

// MakeRows calls this for the load row only; a save row is the same class and keeps the button as
// its template has it.
void VoxelDataSlot::ShowDeleteButton() {
  if (deleteButton) deleteButton->object.SetActive(true);
}

void VoxelDataSlot::SetDeleteEvent(std::function<void()> deleteEvent) {
  if (!deleteButton) return;
  deleteButton->onClick.DisconnectAll();
  deleteButton->onClick.Connect(*this, [this, deleteEvent = std::move(deleteEvent)] {
    deleteEvent();
    if (image && image->sprite) image->sprite.reset();
  });
}

// The order is a contract: Share and ViewinWebsite read the name at 0 and the id at 1.
std::vector<std::string> VoxelDataSlot::Pieces() const { return {objectName, objectId}; }

void VoxelDataSlot::SetClickShareEvent() { Share(Pieces()); }

void VoxelDataSlot::SetClickOpenWebsite() { ViewinWebsite(Pieces()); }

std::string VoxelDataSlot::WebViewerUrl(const std::string& id) {
  // The web editor's address wins when it is set, and the general site stands in when it is empty.
  // The id follows the question mark bare, with no key: id 42 ends the address in "?42". The
  // setting should carry no closing slash, since one is added here.
  const std::string& site = buildSettings.webEditorUrl.empty() ? buildSettings.siteUrl : buildSettings.webEditorUrl;
  return site + "/webviewer/?" + id;
}

void VoxelDataSlot::Share(const std::vector<std::string>& VoxelID) {
  // Both pieces are read by index below, so a shorter list is dropped here.
  if (VoxelID.size() < 2) return;
  const std::string subject =
      "Lumbrovanter voxelviewer입니다.\n" + VoxelID[0] + "을(를) Web으로 보시려면 링크를 클릭하세요.";
  Device::ShareText(WebViewerUrl(VoxelID[1]), subject, "Share Via");
}

void VoxelDataSlot::ViewinWebsite(const std::vector<std::string>& VoxelID) {
  if (VoxelID.size() < 2) return;
  const std::string url = WebViewerUrl(VoxelID[1]);
  Log::Info("voxel Web view of {}: {}", VoxelID[0], url);
  Device::OpenUrl(url);
}

// --- The menu ---------------------------------------------------------------------------------------------------

void VoxelEditorTopMenuViewController::OnStart() {
  if (!voxelEditor) voxelEditor = Object::FindOfType<VoxelEditor>();
  for (const auto& toggle : {loadVoxelToggle, saveVoxelToggle, presetVoxelToggle, linkObjectToggle}) {
    // The toggle is captured by value: the list that the loop walks is a temporary and is gone
    // long before a press comes.
    if (toggle) toggle->onValueChanged.Connect(*this, [this, toggle](bool on) { OnToggle(*toggle, on); });
  }
  if (exportButton) exportButton->object.SetActive(false);
}

void VoxelEditorTopMenuViewController::OnToggle(Toggle& changed, bool on) {
  // Needs a name of its own because the table below holds references. A temporary made inside the
  // table would be gone before the loops read it.
  const Ref<Object> linkView = linkObjectEditView ? linkObjectEditView->view : nullptr;
  const std::pair<const Ref<Toggle>&, const Ref<Object>&> tabs[] = {{loadVoxelToggle, loadSlotScrollView},
                                                                    {saveVoxelToggle, saveSlotScrollView},
                                                                    {presetVoxelToggle, presetSlotScrollView},
                                                                    {linkObjectToggle, linkView}};
  for (const auto& [toggle, view] : tabs) {
    // The pressed tab's view follows its toggle both ways, on and off.
    if (toggle.Get() == &changed) Show(view, on);
  }
  // Switching a tab off touches no other tab. Switching one on closes the rest: with the load list
  // open, a press on save shows the save list, hides the load list and resets the load toggle.
  if (!on) return;
  for (const auto& [toggle, view] : tabs) {
    if (toggle.Get() == &changed) continue;
    Show(view, false);
    // Set silently because OnToggle itself listens to these toggles.
    if (toggle && toggle->IsOn()) toggle->SetOnSilently(false);
  }
}

void VoxelEditorTopMenuViewController::SetUserNameLabel(const std::string& name) {
  if (userNameLabel) userNameLabel->text = name;
}

void VoxelEditorTopMenuViewController::SetTitle(const std::string& title) {
  if (titleLabel) titleLabel->text = title;
}

void VoxelEditorTopMenuViewController::RefreshVoxelDataSlots(const std::string& userId) {
  // The flag is set by the answer and not by the request, so calls made before the first answer
  // each ask again. That doubles no rows, because InitilizeDataSlots empties both lists before it
  // fills them.
  if (refreshed) return;
  ServerManager::Inst()->DownloadVoxelObjectsByUserId(userId,
                                                      {*this, [this](const std::vector<VornVoxelObjectData>& records) {
                                                         InitilizeDataSlots(records);
                                                         refreshed = true;
                                                       }});
}

std::pair<Ref<VoxelDataSlot>, Ref<VoxelDataSlot>> VoxelEditorTopMenuViewController::MakeRows(
    const VornVoxelObjectData& record, bool hideSaveRow) {
  const Ref<Object> saveObject = Instantiate(voxelDataSaveSlotTemplate, {.parent = saveSlotRoot.Get()});
  const Ref<Object> loadObject = Instantiate(voxelDataSlotTemplate, {.parent = loadSlotRoot.Get()});
  // The result holds both rows or neither, which is why callers test only the save row.
  if (!saveObject || !loadObject) return {};
  Ref<VoxelDataSlot> save = saveObject->GetOrAdd<VoxelDataSlot>();
  Ref<VoxelDataSlot> load = loadObject->GetOrAdd<VoxelDataSlot>();
  saveSlotList.push_back(save);
  if (hideSaveRow) saveObject->SetActive(false);
  loadSlotList.push_back(load);
  // Each new load row goes to the front, so records A, B, C are shown as C, B, A, while
  // loadSlotList keeps the order A, B, C.
  loadObject->SetSiblingIndex(0);
  for (const auto& row : {save, load}) {
    row->SetTitleLabel(record.name);
    row->objectId = record._id;
    row->objectName = record.name;
  }
  load->ShowDeleteButton();
  // The actions copy the record, as the caller's one lasts only as long as the answer that
  // delivered it.
  load->SetClickEvent([this, record, save] { OnClickVoxelDataLoad(record, save); });
  save->SetClickEvent([this, record, save, load] { OnClickVoxelDataSave(record, save, load); });
  load->SetDeleteEvent([this, record, save, load] {
    OnClickVoxelDataDelete(record, save, load);
    // The two rows show one picture: the press takes it from the twin too.
    if (save && save->image) save->image->sprite.reset();
  });
  return {save, load};
}

void VoxelEditorTopMenuViewController::ShowThumbnail(const Bytes& png, const Ref<VoxelDataSlot>& a,
                                                     const Ref<VoxelDataSlot>& b) {
  auto picture = Image::Decode(png);
  // Bytes that do not decode leave both rows with the picture they had.
  if (!picture) return;
  // Decoded once; the two rows share the one sprite.
  const SpritePtr sprite = Sprite::Make(Texture::Make(std::move(*picture)));
  for (const auto& row : {a, b}) {
    if (row) row->SetThumbnailImage(sprite);
  }
}

void VoxelEditorTopMenuViewController::InitilizeDataSlots(const std::vector<VornVoxelObjectData>& records) {
  for (auto* list : {&loadSlotList, &saveSlotList}) {
    for (const auto& row : *list) {
      if (row) row->object.DestroyNow();
    }
    list->clear();
  }
  for (const VornVoxelObjectData& record : records) {
    // Save rows start hidden, because each writes over its own stored object. ShowSaveRow reveals
    // one when its document is opened.
    const auto [save, load] = MakeRows(record, true);
    if (!save) continue;
    // Each answer carries its own pair of rows, so thumbnails may arrive in any order. A missing
    // one leaves the row with its name alone.
    ServerManager::Inst()->DownloadVoxelObjectThumbnail(record.ThumbnailUrl(),
                                                        {*load, [this, save, load](const std::optional<Bytes>& png) {
                                                           if (png) ShowThumbnail(*png, save, load);
                                                         }});
  }
}

void VoxelEditorTopMenuViewController::AddVoxelDataSlot(const std::string& voxelId) {
  // Only the id is known at this point; the name and the thumbnail's address come with the record.
  ServerManager::Inst()->DownloadVoxelObjectData(
      voxelId, {*this, [this](const VornVoxelObjectData& record) {
                  const auto [save, load] = MakeRows(record, false);
                  if (!save) return;
                  // The new object is now the open document, so its save row replaces the one
                  // shown before.
                  ShowSaveRow(save);
                  ServerManager::Inst()->DownloadVoxelObjectThumbnail(
                      record.ThumbnailUrl(), {*load, [this, save, load](const std::optional<Bytes>& png) {
                                                if (png) ShowThumbnail(*png, save, load);
                                              }});
                }});
}

void VoxelEditorTopMenuViewController::ShowSaveRow(const Ref<VoxelDataSlot>& row) {
  // Keeps one save row on show at a time. The comparison spares a row that is opened again, and
  // Clear may have hidden that row without resetting curretSaveSlot, so the last step activates it
  // in any case.
  if (curretSaveSlot && curretSaveSlot != row) curretSaveSlot->object.SetActive(false);
  curretSaveSlot = row;
  if (row) row->object.SetActive(true);
}

void VoxelEditorTopMenuViewController::OnClickVoxelDataLoad(const VornVoxelObjectData& record,
                                                            Ref<VoxelDataSlot> saveSlot) {
  VoxelDataLoad(record, saveSlot);
}

void VoxelEditorTopMenuViewController::VoxelDataLoad(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot) {
  // The list closes as the load starts, not when it ends; a failure therefore shows its notice
  // over the document that was open before.
  Show(loadSlotScrollView, false);
  if (loadVoxelToggle) loadVoxelToggle->SetOnSilently(false);
  // The title and the save row follow the document once it is read, so that a failed load never saves over it.
  Callback<bool> read(*this, [this, name = record.name, saveSlot](bool loaded) {
    if (!loaded) {
      SetPopUpNotice(InKorean() ? "불러오지 못했습니다." : "The object could not be opened.");
      return;
    }
    SetTitle(name);
    ShowSaveRow(saveSlot);
  });
  voxelEditor->Load(record.OriginaldDataUrl(), [read](bool loaded) { read(loaded); });
}

void VoxelEditorTopMenuViewController::OnClickVoxelDataSave(const VornVoxelObjectData& record,
                                                            Ref<VoxelDataSlot> saveSlot, Ref<VoxelDataSlot> loadSlot) {
  VoxelDataSave(record, saveSlot, loadSlot);
}

void VoxelEditorTopMenuViewController::VoxelDataSave(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot,
                                                     Ref<VoxelDataSlot> loadSlot) {
  SetTitle(record.name);
  CloseSaveSlotView();
  // The editor fills this buffer by reference and the answer reads it later, possibly after this
  // function has returned. The shared pointer in the callback keeps it alive until then.
  auto thumbnail = std::make_shared<Bytes>();
  Callback<bool> answered(*this, [this, thumbnail, saveSlot, loadSlot](bool saved) {
    if (!saved) return ShowSaveFailed();
    // The rows take the picture made by this save, with no download.
    ShowThumbnail(*thumbnail, saveSlot, loadSlot);
    SetPopUpSave();
  });
  voxelEditor->Save(record._id, *thumbnail, [answered](bool saved) { answered(saved); });
}

void VoxelEditorTopMenuViewController::OnClickVoxelDataDelete(const VornVoxelObjectData& record,
                                                              Ref<VoxelDataSlot> saveSlot,
                                                              Ref<VoxelDataSlot> loadSlot) {
  // Without the popup or its button there is no way to confirm, so nothing is deleted.
  if (!popUpDelete || !popUpDeleteBtn) return;
  SetPopUpValue(*popUpDelete, *popUpDeleteBtn,
                [this, record, saveSlot, loadSlot] { VoxelDataDelete(record, saveSlot, loadSlot); });
}

void VoxelEditorTopMenuViewController::VoxelDataDelete(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot,
                                                       Ref<VoxelDataSlot> loadSlot) {
  ServerManager::Inst()->DeleteVoxelObjectData(record._id, {*this, [this, saveSlot, loadSlot](bool deleted) {
                                                              // The rows stay until the back end confirms the
                                                              // delete.
                                                              if (!deleted) return;
                                                              // Taken out of the lists before they are destroyed,
                                                              // because Clear walks saveSlotList right after.
                                                              std::erase(saveSlotList, saveSlot);
                                                              std::erase(loadSlotList, loadSlot);
                                                              for (const auto& row : {saveSlot, loadSlot}) {
                                                                if (row) row->object.DestroyNow();
                                                              }
                                                              Clear();
                                                            }});
}

void VoxelEditorTopMenuViewController::OnClickClearButton() {
  if (popUpCreate && popUpCreateBtn) SetPopUpValue(*popUpCreate, *popUpCreateBtn, [this] { Clear(); });
}

void VoxelEditorTopMenuViewController::Clear() {
  SetTitle(kNewTitle);
  if (voxelEditor) voxelEditor->Clear();
  // A new document has no stored object behind it, so no row may offer to write over one.
  for (const auto& row : saveSlotList) {
    if (row) row->object.SetActive(false);
  }
  Show(saveSlotScrollView, false);
  Show(loadSlotScrollView, false);
  for (const auto& toggle : {saveVoxelToggle, loadVoxelToggle}) {
    if (toggle) toggle->SetOnSilently(false);
  }
}

void VoxelEditorTopMenuViewController::OnClickExitButton() {
  if (popUpExit && popUpExitBtn) SetPopUpValue(*popUpExit, *popUpExitBtn, [this] { Exit(); });
}

void VoxelEditorTopMenuViewController::ClosePresetSlotView() {
  Show(presetSlotScrollView, false);
  if (presetVoxelToggle) presetVoxelToggle->SetOnSilently(false);
}

void VoxelEditorTopMenuViewController::CloseSaveSlotView() {
  Show(saveSlotScrollView, false);
  if (saveVoxelToggle) saveVoxelToggle->SetOnSilently(false);
}

void VoxelEditorTopMenuViewController::SetPopUpValue(Object& popUp, Button& popUpButton, std::function<void()> action) {
  popUp.SetActive(true);
  // One popup serves every row. Without this, asking to delete A, backing out and then asking to
  // delete B would leave both actions bound, and one confirmation would delete A and B.
  popUpButton.onClick.DisconnectAll();
  popUpButton.onClick.Connect(*this, std::move(action));
}

void VoxelEditorTopMenuViewController::SetPopUpNotice(const std::string& msg) {
  if (!popUpNotice) return;
  // A message that is already up is left alone; a different one replaces its text.
  if (popUpNotice->ActiveSelf() && popUpNoticeText && popUpNoticeText->text == msg) return;
  popUpNotice->SetActive(true);
  if (popUpNoticeText) popUpNoticeText->text = msg;
}

void VoxelEditorTopMenuViewController::ClosePopUpNotice() { Show(popUpNotice, false); }

void VoxelEditorTopMenuViewController::SetPopUpSave() { Show(popUpSave, true); }

void VoxelEditorTopMenuViewController::ShowSaveFailed() { SetPopUpNotice(kSaveFailed[InKorean() ? 1 : 0]); }

void VoxelEditorTopMenuViewController::OnSavedAs(const std::string& name, const std::string& id) {
  SetTitle(name);
  // The title changes at once, while the rows wait for the record to be fetched.
  AddVoxelDataSlot(id);
  SetPopUpSave();
}

// --- Save as ----------------------------------------------------------------------------------------------------

void SaveAsViewController::OnStart() {
  // A reference set in the scene is kept; the search fills only an empty one.
  if (!voxelEditor) voxelEditor = Object::FindOfType<VoxelEditor>();
  if (!topViewController) topViewController = Object::FindOfType<VoxelEditorTopMenuViewController>();
  if (okButton) okButton->onClick.Connect(*this, &SaveAsViewController::Ok);
  if (cancelButton) cancelButton->onClick.Connect(*this, &SaveAsViewController::Cancel);
}

void SaveAsViewController::OpenSaveAsWindow() {
  if (standaloneView) standaloneView->SetActive(true);
  if (inputField) inputField->Focus();
}

void SaveAsViewController::Ok() {
  if (standaloneView) standaloneView->SetActive(false);
  // Copied before the field is emptied below. Without a field the name is empty and is passed on
  // as it is.
  const std::string name = inputField ? inputField->Text() : std::string();
  if (topViewController) topViewController->CloseSaveSlotView();
  if (voxelEditor) voxelEditor->SaveAs(name);
  if (inputField) inputField->SetText({});
}

void SaveAsViewController::Cancel() {
  // Emptied here as in Ok, so that the next opening starts with no old name.
  if (inputField) inputField->SetText({});
  if (standaloneView) standaloneView->SetActive(false);
}

}  // namespace vorn
