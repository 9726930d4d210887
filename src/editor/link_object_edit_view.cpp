/*
 * Turns picked JPG or PNG files into picture panels and edits the link and size of the selected
 * panel. A pick goes from the gallery through LoadFile to the Load routine, which waits for the
 * file, shrinks the picture and asks the editor's manager for a new panel to put it in. Resizing,
 * opening and deleting act on vornLinkObject and do nothing while it is null. The gizmo is looked
 * up through the manager at each call rather than kept.
 */
#include "editor/link_object_edit_view.h"

#include <fmt/format.h>
#include <charconv>

#include "core/image_utility.h"
#include "editor/axis_cursor.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/device/gallery.h"
#include "platform/http/http.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "ui/widgets/inputs.h"
#include "voxel/link_object.h"

namespace vorn {
namespace {

/// A whole decimal number and nothing else, so "85px" is not one.
std::optional<int> Integer(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "128" gives 128. "85px" stops at the p, an empty text has no digits and a number too large for
  // an int reports an error, so these give nothing.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void LinkObjectEditView::OnStart() {
  if (linkUrlInputField) {
    linkUrlInputField->onValueChanged.Connect(*this, [this](const std::string&) { OnLinkChanged(); });
    linkUrlInputField->onEndEdit.Connect(*this, [this](const std::string&) { OnLinkEnded(); });
  }
  if (fileBrowserButton) fileBrowserButton->onClick.Connect(*this, &LinkObjectEditView::OpenFileBrowser);
  if (openLinkButton) openLinkButton->onClick.Connect(*this, &LinkObjectEditView::OpenLinkPage);
  if (deleteButton) deleteButton->onClick.Connect(*this, &LinkObjectEditView::DeleteLinkObject);
  if (sizeButton) sizeButton->onClick.Connect(*this, &LinkObjectEditView::ImageSizeChage);
  // Puts the hint text into the file label and empties the entries until a panel is shown.
  SetClear();
}

Ref<AxisCursor> LinkObjectEditView::Cursor() const {
  const Ref<VoxelEditorManager> manager = VoxelEditorManager::Inst();
  return manager ? manager->axisCursor : nullptr;
}

Object& LinkObjectEditView::Gizmo() { return Cursor()->object; }

Ref<VornLinkObject> LinkObjectEditView::Target() const {
  const Ref<AxisCursor> cursor = Cursor();
  return cursor ? cursor->target : nullptr;
}

void LinkObjectEditView::SetTarget(VornLinkObject& panel) {
  if (const Ref<AxisCursor> cursor = Cursor()) cursor->target = panel;
}

void LinkObjectEditView::CheckImageState() {
  if (const Ref<AxisCursor> cursor = Cursor()) cursor->CheckImageState();
}

void LinkObjectEditView::ActiveEdit(bool active) {
  if (voxelEditor) voxelEditor->ActiveEdit(active);
}

void LinkObjectEditView::ShowEditView(bool shown) {
  if (view) view->SetActive(shown);
}

std::string LinkObjectEditView::GetLinkURL() const { return linkUrlInputField ? linkUrlInputField->Text() : ""; }

void LinkObjectEditView::SetLinkURL(const std::string& url) {
  if (linkUrlInputField) linkUrlInputField->SetText(url);
}

std::string LinkObjectEditView::FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LinkObjectEditView::SetFilePath(const std::string& path) {
  if (fileUrl) fileUrl->text = FileName(path);
}

void LinkObjectEditView::SetFilePathWebGL(const std::string& path) {
  if (fileUrl) fileUrl->text = path;
}

void LinkObjectEditView::SetImageSizeInputField(Vec2 pixels) {
  // The "px" makes this text for reading only: Integer refuses it, so ImageSizeChage does nothing
  // until plain numbers are typed.
  if (widthInputField) widthInputField->SetText(fmt::format("{}px", pixels.x));
  if (heightInputField) heightInputField->SetText(fmt::format("{}px", pixels.y));
}

void LinkObjectEditView::ShowPlainSize(Vec2i pixels) {
  // Written without a unit, so that ImageSizeChage can read the numbers back.
  if (widthInputField) widthInputField->SetText(std::to_string(pixels.x));
  if (heightInputField) heightInputField->SetText(std::to_string(pixels.y));
}

void LinkObjectEditView::SetClear() {
  SetLinkURL("");
  if (fileUrl) fileUrl->text = kNoFile;
  // The entries' placeholders read "width size" and "height size".
  if (widthInputField) widthInputField->SetText("");
  if (heightInputField) heightInputField->SetText("");
}

void LinkObjectEditView::Notice(const std::string& message) const {
  const Ref<VoxelEditorManager> manager = VoxelEditorManager::Inst();
  const Ref<VoxelEditorTopMenuViewController> menu = manager ? manager->voxelMenuController() : nullptr;
  if (menu) menu->SetPopUpNotice(message);
}

void LinkObjectEditView::OpenFileBrowser() {
  Gallery::PickPicture("JPG / PNG", {*this, [this](const std::optional<Path>& picked) {
                                       // A cancelled pick arrives empty and loads nothing.
                                       // generic_string writes forward slashes, which FileName
                                       // needs to find the last piece.
                                       if (picked) LoadFile("file://" + picked->generic_string());
                                     }});
}

void LinkObjectEditView::OpenLinkPage() {
  if (!vornLinkObject) return;
  // The entry is stored first, so the page that opens is the one in the entry even if its editing
  // has not ended.
  vornLinkObject->SetLinkURL(GetLinkURL());
  vornLinkObject->OpenLink();
}

void LinkObjectEditView::LoadFile(const std::string& filePath) {
  if (!filePath.empty()) Start(Load(filePath));
}

// The path is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
Routine LinkObjectEditView::Load(std::string filePath) {
  HttpRequest request = HttpRequest::LocalFile(filePath);
  request.Send();
  co_await Until([&] { return request.IsDone(); });
  const HttpResponse& response = request.Response();
  // A failed read and a file that does not decode both end as an empty picture and share one
  // notice.
  std::optional<Image> picture = response.Ok() ? Image::Decode(response.body) : std::nullopt;
  if (!picture) {
    Notice(kLoadFailed);
    co_return;
  }
  Image clamped;
  // The picture's own size is passed as the wanted one, so only the MAX_SIZE limit can change it.
  ImageUtility::Clamp(*picture, clamped, picture->Width(), picture->Height(), MAX_SIZE);
  // The decoded file may be far larger than the clamped copy, so its memory is given back before
  // the textures are made.
  picture.reset();
  ShowPlainSize({clamped.Width(), clamped.Height()});
  // The first texture copies the pixels and the second takes them over, so the order matters. The
  // original stays as the source for later resizing, which therefore starts from the clamped
  // picture and not from the file's full size.
  TexturePtr original = Texture::Make(clamped);
  TexturePtr optimized = Texture::Make(std::move(clamped));

  const Ref<VoxelEditorManager> manager = VoxelEditorManager::Inst();
  if (!manager) co_return;
  bool success = false;
  const Ref<VornLinkObject> panel = manager->MakeLinkObject(success);
  if (!success || !panel) co_return;
  panel->originalTexture = std::move(original);
  panel->SetImage(std::move(optimized));
  panel->SetPath(filePath);
  SetFilePath(filePath);
}

void LinkObjectEditView::ImageSizeChage() {
  if (!vornLinkObject) return;
  if (!vornLinkObject->CheckLinkObject()) return Notice(kNoImage);
  const std::optional<int> width = Integer(widthInputField ? widthInputField->Text() : "");
  const std::optional<int> height = Integer(heightInputField ? heightInputField->Text() : "");
  // The resampling needs a side of at least one pixel.
  if (!width || !height || *width < 1 || *height < 1) return;

  Image resampled;
  const auto result =
      ImageUtility::Clamp(vornLinkObject->originalTexture->ReadPixels(), resampled, *width, *height, MAX_SIZE);
  // This result leaves the panel's picture alone and puts its present size back into the entries.
  // MAXSIZE_LIMIT below also gives a notice, but its picture is used and its real size shown.
  if (result == ImageUtility::ResultCode::OVER_SIZE) {
    Notice(ImageUtility::resultCodeLog.at(result));
    ShowPlainSize(vornLinkObject->optimizedTexture->Size());
    return;
  }
  if (result == ImageUtility::ResultCode::MAXSIZE_LIMIT) {
    Notice(ImageUtility::resultCodeLog.at(result));
    ShowPlainSize({resampled.Width(), resampled.Height()});
  }
  vornLinkObject->SetImage(Texture::Make(std::move(resampled)));
}

void LinkObjectEditView::DeleteLinkObject() {
  if (!vornLinkObject) return;
  // The view lets go of the panel at once, and the local reference serves the removal from the
  // manager's list and the destruction.
  const Ref<VornLinkObject> panel = std::exchange(vornLinkObject, nullptr);
  if (const Ref<VoxelEditorManager> manager = VoxelEditorManager::Inst()) {
    std::erase_if(manager->vornLinkObjects, [&](const Ref<VornLinkObject>& each) { return each == panel; });
  }
  // Unparented first, so that the parent no longer lists the panel whenever the destruction takes
  // place.
  panel->object.SetParent(nullptr);
  panel->object.Destroy();
  if (const Ref<AxisCursor> cursor = Cursor()) cursor->object.SetActive(false);
  SetClear();
}

void LinkObjectEditView::OnLinkChanged() {
  // Only typing counts: a text written by the code is followed by no end of editing.
  if (OnEdit || !linkUrlInputField->IsFocused()) return;
  // The flag lets one spell of typing count once: three typed letters raise the shared counter by
  // one, and OnLinkEnded takes that one back.
  OnEdit = true;
  ++DisableOnEditView::OnEdit;
}

void LinkObjectEditView::OnLinkEnded() {
  // Editing may end without a change to the text, and lowering the counter then would take away a
  // count that this view never added.
  if (OnEdit) {
    OnEdit = false;
    --DisableOnEditView::OnEdit;
  }
  if (!vornLinkObject) return;
  vornLinkObject->GetLinkData();
  vornLinkObject->SetLinkURL(GetLinkURL());
}

}  // namespace vorn
