#pragma once

#include "platform/widgets/button.h"
#include "ui/validate.h"

namespace vorn {

/// The view finder that takes the HUD's place.
class CameraMode : public Validate {
 public:
  Ref<Picture> imgViewFinder;
  /// The bar at the right edge, whose width a photo leaves out.
  Ref<Picture> imgBackground;
  Ref<Button> btnShot, btnClose;
  /// Set by a scene that binds the two buttons to photo routines of its own.
  bool boundByScene = false;

  void OnEdit(bool isApply) override;

 private:
  void OnCreate() override;
};

/// The photo just taken, to be saved or thrown away.
class PhotoView : public Validate {
 public:
  Ref<Picture> imgPhoto;
  /// The share button is hidden, and may be missing.
  Ref<Button> btnSave, btnShare, btnClose;
  /// Seconds over which the word on the saving fades.
  float closeTime = 7;
  /// Set by a scene that binds the save button to a photo routine of its own.
  bool boundByScene = false;

 private:
  void OnCreate() override;
  void Save();
  void Close();
  void Tell(std::string text) const;
};

}  // namespace vorn
