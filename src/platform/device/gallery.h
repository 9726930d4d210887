#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/callback.h"
#include "platform/storage/files.h"

namespace vorn {

/// The player's pictures: the Pictures folder, or in a headless run "Pictures" in the profile's folder.
struct Gallery {
  static Path Folder();
  /// Gives the file, or nothing when it was not saved. A name that is a path is refused; one that is taken gets a
  /// number.
  static std::optional<Path> Save(std::string_view album, std::string_view fileName, ByteSpan picture);

  /// Lets the player choose a PNG or JPG. The answer comes in a later frame, and is empty when the player cancels.
  static void PickPicture(std::string_view title, Callback<const std::optional<Path>&> answer);
  /// What a headless run's next PickPicture answers.
  static inline std::optional<Path> nextPick;
};

}  // namespace vorn
