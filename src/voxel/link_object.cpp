/*
 * Shows a picture panel built from stored records, answers taps on it, and turns its state back
 * into records. In the editor, selecting hangs the panel under the shared gizmo, and that parent
 * is what marks it as selected; changes to a selected panel are passed on to the editor. Elsewhere
 * the editor reference stays empty, which switches the selection methods off. Load the original
 * picture before the optimized one: SetImage fills in for an original that is absent, but not for
 * one that fails to decode later.
 */
#include "voxel/link_object.h"

#include "core/extensions.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/pointer.h"

namespace vorn {
namespace {

constexpr float kFullSidePixels = 128;
/// The editor makes pictures of at most 128 x 128. A stranger's file must not unpack to gigabytes.
constexpr int kMaxPicturePixels = 512 * 512;

bool InEditor() { return Scenes::CurrentName() == LinkEditor::kSceneName; }

// Gives null if decoding fails; SetImage then removes the sprite and sets the canvas size to zero.
TexturePtr Decode(const VornLinkImageData& record) {
  auto image = Image::Decode(record.imageData, kMaxPicturePixels);
  return image ? Texture::Make(std::move(*image), {.mipmaps = true}) : nullptr;
}

VornLinkImageData Encode(const TexturePtr& texture) {
  if (!texture) return {};
  const Image image = texture->ReadPixels();
  Bytes png = image.EncodePng();
  const bool opaque = image.Format() == PixelFormat::Rgb;
  // Braces evaluate from left to right, so the size is read before `png` is moved away.
  return {static_cast<int32_t>(png.size()), opaque ? VornLinkImageData::kRgb24 : VornLinkImageData::kRgba32,
          std::move(png)};
}

}  // namespace

void VornLinkObject::OnCreate() {
  if (InEditor()) {
    linkObjectEditView = Object::FindOfType<LinkEditor>(Hidden::Include);
    // Holds until SetImage gets a picture that is not empty and sets the scale itself.
    linkImage->object.SetLocalScale(linkImage->object.LocalScale() / 2.0f);
  }
  HideBorder();
  object.GetOrAdd<PointerTarget>().onClick.Connect(*this, &VornLinkObject::OnPointerClick);
}

void VornLinkObject::SetLinkData(const VornLinkData& record) {
  vornLinkData = record;
  // Records hold editor units: a position of 10 stays 10 in the editor and becomes 5 on a
  // building.
  object.SetLocalPosition(InEditor() ? record.position : record.position * kWorldScale);
  if (!InEditor()) object.SetLocalScale(Vec3(kWorldScale));
  object.SetLocalEuler(Extensions::ToEulerAngles(ByteAngleFlag{record.rotation}));
  if (IsSelected()) linkObjectEditView->SetLinkURL(record.linkURL);
}

void VornLinkObject::SetLinkDataVer2(const VornLinkData& record) {
  // Apply a record once only: a scale of 2 applied twice leaves the canvas at 4 times its size.
  canvasRect->object.SetLocalScale(canvasRect->object.LocalScale() * Vec3(record.scale, 1));
}

void VornLinkObject::SetOriginalLinkImageData(const VornLinkImageData& record) { originalTexture = Decode(record); }

void VornLinkObject::SetOptimizedLinkImageData(const VornLinkImageData& record) { SetImage(Decode(record)); }

void VornLinkObject::SetImage(TexturePtr picture) {
  optimizedTexture = picture;
  if (!originalTexture) originalTexture = picture;
  const Vec2 pixels = picture ? picture->Size() : Vec2i(0);
  linkImage->sprite = picture ? Sprite::Make(picture) : nullptr;
  canvasRect->SetSizeDelta(pixels);
  // An empty picture stops here, so `sizeDelta` and the scales keep their former values and the
  // editor is not told.
  if (pixels.x == 0 || pixels.y == 0) return;

  linkImage->object.SetLocalScale(Vec3(kUnitsPerPixel));
  border->object.SetLocalScale(Vec3(kUnitsPerPixel));
  // Smaller pictures keep their proportion to 128: 64 x 32 gives 0.5 x 0.25, while 256 x 128 gives
  // 1 x 0.5.
  sizeDelta = pixels / std::max({pixels.x, pixels.y, kFullSidePixels});
  if (!IsSelected()) return;
  linkObjectEditView->CheckImageState();
  linkObjectEditView->SetImageSizeInputField(pixels);
}

void VornLinkObject::SetLinkURL(std::string url) { vornLinkData.linkURL = std::move(url); }

void VornLinkObject::SetMaterialTexture() {
  const Ref<VornLinkObjectGLB> companion = object.Get<VornLinkObjectGLB>();
  if (!companion || !canvasRect) return;
  // The companion needs the canvas's size and scale, so this must come before the canvas is
  // destroyed.
  companion->SetMaterialTexture(canvasRect->SizeDelta(), canvasRect->object.LocalScale());
  canvasRect->object.DestroyNow();
}

bool VornLinkObject::CheckLinkObject() const {
  if (originalTexture && optimizedTexture) return true;
  Log::Info("Image None");
  return false;
}

// Brings the stored record up to date and returns a reference to it, so a later call changes what
// the caller holds. It reads Position, not LocalPosition, because a selected panel's local
// position is relative to the gizmo.
const VornLinkData& VornLinkObject::GetLinkData() {
  vornLinkData.position = object.Position();
  vornLinkData.rotation = static_cast<uint8_t>(Extensions::ToByteAngles(object.EulerAngles()));
  // Once the canvas has been swapped for a quad, the last known scale stays in the record.
  if (canvasRect) vornLinkData.scale = canvasRect->object.LocalScale();
  vornLinkData.linkByteLength = static_cast<int32_t>(vornLinkData.linkURL.size());
  Log::Info("GetLinkData:({:.2f}, {:.2f})", vornLinkData.scale.x, vornLinkData.scale.y);
  return vornLinkData;
}

VornLinkImageData VornLinkObject::GetOriginalLinkImageData() const { return Encode(originalTexture); }

VornLinkImageData VornLinkObject::GetOptimizedLinkImageData() const { return Encode(optimizedTexture); }

void VornLinkObject::OnPointerClick() {
  Log::Info("OnPointerClick");
  InEditor() ? Select() : OpenLink();
}

void VornLinkObject::OpenLink() {
  Log::Info("OpenLink");
  if (!vornLinkData.linkURL.empty()) Device::OpenUrl(vornLinkData.linkURL);
}

void VornLinkObject::ShowCanvas(bool shown) {
  if (canvasRect) canvasRect->object.SetActive(shown);
}

void VornLinkObject::ShowBorder(bool shown) {
  if (border) border->object.SetActive(shown);
}

void VornLinkObject::CheckForward() const {
  for (const Object* part : {&object, moveDirect[0].Get(), moveDirect[1].Get(), moveDirect[2].Get()}) {
    const Vec3 forward = part->Forward();
    Log::Info("{}: ({:.2f}, {:.2f}, {:.2f})", part->name, forward.x, forward.y, forward.z);
  }
}

// Goes by the parent and not by Target(), which still names the last panel after the gizmo is
// hidden.
bool VornLinkObject::IsSelected() const {
  return linkObjectEditView && object.Parent() == &linkObjectEditView->Gizmo();
}

void VornLinkObject::Select() {
  if (!linkObjectEditView) return;
  Log::Info("Select");
  LinkEditor& editor = *linkObjectEditView;
  Object& gizmo = editor.Gizmo();
  gizmo.SetActive(true);
  // The former panel must leave before the gizmo moves, or it would be carried along. If this
  // panel is already the target, it leaves and joins again.
  if (const Ref<VornLinkObject> previous = editor.Target()) previous->LeaveGizmo();

  gizmo.SetPosition(object.Position());
  object.SetParent(&gizmo);
  // Must precede CheckImageState, which concerns the editor's current target.
  editor.SetTarget(*this);
  // Lets pointer rays pass through the picture while it is selected; LeaveGizmo turns blocking on
  // again.
  linkImage->blocksRays = false;
  ShowBorder();
  editor.CheckImageState();
  FirstLoaded();
  editor.ActiveEdit(false);
}

void VornLinkObject::UnSelect() {
  if (!linkObjectEditView) return;
  Log::Info("UnSelect");
  LinkEditor& editor = *linkObjectEditView;
  if (!editor.Target()) return;
  // Works on the editor's target, which need not be this panel.
  editor.Target()->LeaveGizmo();
  editor.Gizmo().SetActive(false);
  editor.ActiveEdit(true);
  editor.SetClear();
}

void VornLinkObject::LeaveGizmo() {
  object.SetParent(nullptr);
  linkImage->blocksRays = true;
  HideBorder();
}

void VornLinkObject::FirstLoaded() {
  if (!linkObjectEditView) return;
  linkObjectEditView->SetEditedPanel(*this);
  // SetImage made the canvas as large as the picture, so this is its size in pixels, without the
  // player's scale.
  linkObjectEditView->SetImageSizeInputField(canvasRect->SizeDelta());
  linkObjectEditView->SetLinkURL(vornLinkData.linkURL);
  linkObjectEditView->SetFilePath(path);
}

void VornLinkObject::OpenEditView() {
  if (linkObjectEditView) linkObjectEditView->ShowEditView(true);
}

void VornLinkObject::CloseEditView() {
  if (linkObjectEditView) linkObjectEditView->ShowEditView(false);
}

void VornLinkObjectGLB::SetMaterialTexture(Vec2 pixels, Vec2 scale) {
  quad->OwnMaterial().TextureProperty(mainTextureName) = originImage->sprite ? originImage->sprite->texture : nullptr;
  // 128 x 64 pixels are 4 x 2 units, and a chosen scale of 1.5 makes the quad 6 x 3.
  quad->object.SetLocalScale(Vec3(pixels * VornLinkObject::kUnitsPerPixel * scale, 1));
  // Anywhere else, SetLinkData has done so already.
  if (!InEditor()) return;
  // Halves whatever is there, so it must run once per panel.
  object.SetLocalPosition(object.LocalPosition() * VornLinkObject::kWorldScale);
  object.SetLocalScale(object.LocalScale() * VornLinkObject::kWorldScale);
}

}  // namespace vorn
