#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"

namespace vorn {

/// Lays a set of objects out on a grid for numbered thumbnails, and lists them by the numbers their shots will carry:
///
///     call OBJECT Test              rows of `rawCount` along +x, each further row `distance` toward -z, at height 0;
///                                   `voxelName` becomes "1.A 2.B \n3.C " and so on, a line a full row
///     call OBJECT rawCount N        (and `distance N`) set the grid by hand
///
/// ScreenShotInEditor names its shots after `obj` and moves its camera to this object's children, so `obj` should hold
/// those children in child order.
class TempVoxelList : public Component {
 public:
  std::vector<Ref<Object>> obj;
  std::string voxelName;
  /// Objects a row; at 0 or below, every object stands in one row.
  int rawCount = 10;
  /// World units between neighbours.
  int distance = 5;

  void asdf();

 private:
  void OnCreate() override;
};

/// Renders a camera into numbered 8-bit RGB pictures, `path` + number + "_" + name + ".png", counting from 1:
///
///     call OBJECT ClickScreenShot   names the shot after entry `index` of the list's `obj`, then moves the camera to
///                                   the next child of the list's object, 3.5 up and 3.5 toward -z, without turning it
///     call OBJECT ClickScreenShot2  names it after entry `index` of `target`, and leaves the camera where it is
///     call OBJECT CheckDataPath     logs the data folder
///     call OBJECT index N           and `path TEXT` set them by hand
///
/// `path` is joined to the number as it stands, so it normally ends in a separator; its folder is made when missing.
/// It is relative to the working directory (the data folder when headless). Both shots count with one `index`. A shot
/// past the end of its list does nothing; one that fails later (no camera, the file cannot be written) skips its
/// number. The camera draws to its own output again after each shot.
class ScreenShotInEditor : public Component {
 public:
  Ref<TempVoxelList> voxelList;
  Ref<Camera> cam;
  std::string path;
  int resWidth = 512;
  int resHeight = 512;
  int index = 0;
  /// The names for ClickScreenShot2.
  std::vector<Ref<Object>> target;

  void ClickScreenShot();
  void ClickScreenShot2();
  void asdfafd();

 private:
  void OnCreate() override;
  /// Makes the folder, names the shot after entry `index` of `names`, counts it and writes it; false when it stopped.
  bool Shoot(const std::vector<Ref<Object>>& names);
};

}  // namespace vorn
