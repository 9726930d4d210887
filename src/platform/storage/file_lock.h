#pragma once

#include <optional>
#include <utility>

#include "platform/storage/files.h"

namespace vorn {

/// An advisory lock between processes. It ends with this object or with the process, and children do not inherit it.
/// A missing file and its folders are made; one that cannot be opened throws.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };

  /// Empty while somebody else's lock is in the way.
  static std::optional<FileLock> TryTake(const Path& file, Mode mode);
  /// Waits for as long as somebody else's lock is in the way.
  static FileLock Take(const Path& file, Mode mode);

  FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  FileLock& operator=(FileLock&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
  }
  ~FileLock();

 private:
  explicit FileLock(const Path& file);
  bool Lock(Mode mode, bool wait);

  int descriptor = -1;
};

}  // namespace vorn
