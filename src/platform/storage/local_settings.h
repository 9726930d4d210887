#pragma once

#include <string>
#include <string_view>

#include "platform/storage/files.h"

namespace vorn {

/// The player's choices, kept per profile. Every change is on disk when its call returns.
/// A key holds an integer or a text; reading it as the other kind gives the fallback.
struct LocalSettings {
  /// A damaged file is set aside with a warning. With an empty path, as at the start, values live in memory only.
  static void Open(const Path& file);

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetText(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
};

}  // namespace vorn
