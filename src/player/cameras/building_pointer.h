#pragma once

#include "core/pooling_object.h"
#include "platform/math/shapes.h"

namespace vorn {

class VornVoxelObject;

/// The mailbox that a camera puts beside the building under the pointer. Until its template is registered, the
/// cameras show none.
class BuildingMarker : public MeshRendererObject {
 public:
  static constexpr const char* kPoolKey = "MailBox";
  static constexpr const char* kTemplate = "UI(3D)/MailBox";

  /// A marker was clicked: the building's card opens.
  static inline Signal<VornVoxelObject&> onOpen;

  /// The marker calls it when it is clicked.
  Callback<> clickEvent;

  virtual void StartScaleUpAnimation(Callback<> completion) = 0;
};

/// Keeps one marker for the building that was last pointed at.
class BuildingPointer {
 public:
  Ref<VornVoxelObject> targetVoxel;
  Ref<BuildingMarker> mailBox;

  /// True if the ray found another building, and `mailBox` is a fresh marker for the caller to place.
  bool Point(const Ray& ray);
};

}  // namespace vorn
