#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vorn {

class VornLinkObject;

/// What picture panels ask of the voxel editor. The editor's scene holds one, which each panel finds when it is made.
class LinkEditor : public Component {
 public:
  static constexpr std::string_view kSceneName = "VoxelEditor";

  // The gizmo. The selected panel hangs under it.
  virtual Object& Gizmo() = 0;
  /// Keeps its last value while the gizmo is hidden.
  virtual Ref<VornLinkObject> Target() const = 0;
  virtual void SetTarget(VornLinkObject& panel) = 0;
  /// The target's size or place has changed.
  virtual void CheckImageState() = 0;

  /// Suspends or resumes the voxel tools.
  virtual void ActiveEdit(bool active) = 0;

  // The side panel, which hears only of the selected panel.
  virtual void SetEditedPanel(VornLinkObject& panel) = 0;
  virtual void SetLinkURL(const std::string& url) = 0;
  virtual void SetFilePath(const std::string& path) = 0;
  virtual void SetImageSizeInputField(Vec2 pixels) = 0;
  virtual void SetClear() = 0;
  virtual void ShowEditView(bool shown) = 0;
};

}  // namespace vorn
