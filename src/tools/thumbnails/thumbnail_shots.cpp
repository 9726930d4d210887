/*
 * Arranges objects on a grid and photographs them one by one into numbered files. Shoot does the
 * work for both screenshot commands and advances their shared index. ClickScreenShot relies on
 * that advance to find the object to which the camera moves next.
 */
#include "tools/thumbnails/thumbnail_shots.h"

#include "platform/device/device.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

/// Where the camera stands from the object that it shoots next.
constexpr Vec3 kCameraOffset{0, 3.5f, -3.5f};
/// A side that every graphics device can draw.
constexpr int kLargestSide = 4096;

}  // namespace

void TempVoxelList::OnCreate() {
  AddCommand("Test", &TempVoxelList::asdf);
  AddSetting("rawCount", rawCount);
  AddSetting("distance", distance);
}

void TempVoxelList::asdf() {
  voxelName.clear();
  int column = 0, row = 0;
  for (size_t i = 0; i < obj.size(); ++i) {
    // An empty entry still uses up its number and its cell, so the numbers stay in step with the
    // entries' positions in `obj`.
    voxelName += fmt::format("{}.{} ", i + 1, obj[i] ? obj[i]->name : "");
    if (obj[i])
      obj[i]->SetPosition(Vec3(static_cast<float>(column * distance), 0, static_cast<float>(-row * distance)));
    // With `rawCount` 2 and `distance` 5, the third object starts row 1 and stands at (0, 0, -5).
    // The column is at least 1 here, so a count of 0 or below never matches.
    if (++column == rawCount) {
      column = 0;
      ++row;
      voxelName += "\n";
    }
  }
}

void ScreenShotInEditor::OnCreate() {
  AddCommand("ClickScreenShot", &ScreenShotInEditor::ClickScreenShot);
  AddCommand("ClickScreenShot2", &ScreenShotInEditor::ClickScreenShot2);
  AddCommand("CheckDataPath", &ScreenShotInEditor::asdfafd);
  AddSetting("index", index);
  AddSetting("path", path);
}

bool ScreenShotInEditor::Shoot(const std::vector<Ref<Object>>& names) {
  const Path folder = Device::Resolve(path);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) std::filesystem::create_directories(folder, error);
  // This is the outcome of the last call made: creating the folder replaces whatever error the
  // check for a missing one left.
  if (error) {
    Log::Error("Thumbnail: cannot make {}: {}", folder.string(), error.message());
    return false;
  }
  if (index < 0 || index >= static_cast<int>(names.size()) || !names[index]) {
    Log::Error("Thumbnail: nothing to name shot {} after, of {}", index, names.size());
    return false;
  }
  const Path file = Device::Resolve(fmt::format("{}{}_{}.png", path, index + 1, names[index]->name));
  // The number is spent only after the name is built: `index` 0 with path "shots/" and name "Tree"
  // gives "shots/1_Tree.png".
  ++index;
  if (!cam) {
    Log::Error("Thumbnail: there is no camera");
    return false;
  }
  if (resWidth <= 0 || resHeight <= 0 || resWidth > kLargestSide || resHeight > kLargestSide) {
    Log::Error("Thumbnail: {} x {} is no picture size", resWidth, resHeight);
    return false;
  }
  const Bytes png = cam->RenderToImage({resWidth, resHeight}).AsRgb().EncodePng();
  if (!WriteFileInFolder(file, png)) {
    Log::Error("Thumbnail: cannot write {}", file.string());
    return false;
  }
  return true;
}

void ScreenShotInEditor::ClickScreenShot() {
  if (!voxelList) return Log::Error("Thumbnail: there is no list");
  if (!Shoot(voxelList->obj)) return;
  const std::span<Object* const> children = voxelList->object.Children();
  // Shoot has already moved `index` on, so this is the next child; after the last one the camera
  // stays put. Shoot returns true only with a camera set, so `cam` needs no check here.
  if (index < static_cast<int>(children.size())) cam->object.SetPosition(children[index]->Position() + kCameraOffset);
}

void ScreenShotInEditor::ClickScreenShot2() { Shoot(target); }

void ScreenShotInEditor::asdfafd() { Log::Info("{}", Device::DataFolder().string()); }

}  // namespace vorn
