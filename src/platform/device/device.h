#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/signal.h"
#include "platform/storage/files.h"

namespace vorn {

/// The phone or desktop around the game. Answers come in a later frame, never inside the call that asked.
struct Device {
  struct Options {
    /// The profile's own folder.
    Path dataFolder;
    /// Nothing outside the game is opened, and nothing is written outside `dataFolder`.
    bool headless = true;
  };
  static void Configure(Options options);
  static bool IsHeadless();
  static const Path& DataFolder();

  /// Two letters, such as "ko" or "en".
  static std::string SystemLanguage();

  /// Opens an http or https address in the browser; false for anything else.
  static bool OpenUrl(const std::string& url);
  /// Raised for each address that OpenUrl takes, in a headless run too.
  static inline Signal<const std::string&> onOpenUrl;

  /// The share sheet; on a desktop, the clipboard.
  static void ShareText(const std::string& text);
};

}  // namespace vorn
