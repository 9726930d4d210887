#pragma once

#include <string>

#include "platform/scene/routine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text_field.h"
#include "voxel/link_object.h"

namespace vorn {

class AxisCursor;
class VoxelEditor;

/// The picture-panel side panel, and what the panels ask of the editor: it hands the gizmo's part on to the gizmo and
/// the tools' part to the editor. Each panel keeps its own link and pictures; this view shows the selected one.
class LinkObjectEditView : public LinkEditor {
 public:
  static constexpr int MAX_SIZE = 128;
  static constexpr const char* kNoFile = "You can upload JPG or PNG files by clicking here";
  static constexpr const char* kTooMany = "Can't make any more picture";
  static constexpr const char* kLoadFailed = "Image Load Failed";
  static constexpr const char* kNoImage = "Please register the image first";

  Ref<Button> fileBrowserButton;
  Ref<Button> openLinkButton;
  Ref<Label> fileUrl;
  Ref<TextField> linkUrlInputField;
  Ref<Button> deleteButton;
  Ref<Button> sizeButton;
  Ref<TextField> widthInputField;
  Ref<TextField> heightInputField;
  Ref<VornLinkObject> vornLinkObject;
  /// What the picture-panel tab shows and hides.
  Ref<Object> view;
  Ref<VoxelEditor> voxelEditor;
  /// Counted in the editor's open text-entry views while the link is being typed.
  bool OnEdit = false;

  void SetVornLinkObject(Ref<VornLinkObject> panel) { vornLinkObject = panel; }
  std::string GetLinkURL() const;
  void SetLinkURL(const std::string& url) override;
  void SetFilePath(const std::string& path) override;
  void SetFilePathWebGL(const std::string& path);
  void SetImageSizeInputField(Vec2 pixels) override;
  void SetClear() override;
  /// Reads a JPG or PNG at a "file://" address into a new panel, at most 128 pixels on its longer side.
  void LoadFile(const std::string& filePath);
  /// Resamples the selected panel's full-size picture to the typed size.
  void ImageSizeChage();
  void DeleteLinkObject();
  /// Lets the player choose a picture, which LoadFile then reads.
  void OpenFileBrowser();
  void OpenLinkPage();

  // For the panels.
  Object& Gizmo() override;
  Ref<VornLinkObject> Target() const override;
  void SetTarget(VornLinkObject& panel) override;
  void CheckImageState() override;
  void ActiveEdit(bool active) override;
  void SetEditedPanel(VornLinkObject& panel) override { vornLinkObject = panel; }
  void ShowEditView(bool shown) override;

  /// The last piece of a path split at "/".
  static std::string FileName(const std::string& path);

 private:
  void OnStart() override;
  Routine Load(std::string filePath);
  void OnLinkChanged();
  void OnLinkEnded();
  void Notice(const std::string& message) const;
  void ShowPlainSize(Vec2i pixels);
  Ref<AxisCursor> Cursor() const;
};

}  // namespace vorn
