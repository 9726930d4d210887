#pragma once

#include "platform/storage/files.h"

namespace vorn {

/// A new empty folder that is removed with all it holds.
struct TempFolder {
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  Path operator/(const Path& name) const { return path / name; }

  Path path;
};

}  // namespace vorn
