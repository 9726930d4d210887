#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/storage/files.h"

namespace vorn {

/// The phone or desktop around the game.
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
  /// The user's folder of that kind as the desktop names it ("DOCUMENTS", "PICTURES"), else `name` in the home
  /// folder; in a headless run `name` in the profile's folder.
  static Path UserFolder(std::string_view kind, std::string_view name);
  /// Where the player's own files go: the Documents folder, or "Documents" in the profile's folder when headless.
  static Path DocumentsFolder() { return UserFolder("DOCUMENTS", "Documents"); }
  /// The user's desktop as `xdg-user-dir DESKTOP` names it, else the home folder; "Desktop" in the profile's folder
  /// when headless, made if missing.
  static Path DesktopFolder();
  /// What a relative path is taken against: the process's working directory, or the data folder when headless, since
  /// a headless run writes nothing outside it.
  static Path WorkingFolder();
  /// `path` itself when absolute, else under WorkingFolder.
  static Path Resolve(const Path& path);
  /// The data folder's "StreamingAssets": files that tools make for the server to hand out. Never made by itself.
  static Path StreamingAssetsFolder();

  /// Two letters, such as "ko" or "en".
  static std::string SystemLanguage();
  /// The most memory that the process has held so far.
  static float PeakMemoryMegabytes();
  /// Gives the memory that the process has freed back to the system. Without this, the allocator keeps what a scene
  /// left behind, and every trip between scenes leaves the process a little larger. Takes a few milliseconds.
  static void ReleaseFreeMemory();

  /// Opens an http or https address in the browser; false for anything else, or when there is no browser. A headless
  /// run opens nothing and logs the address.
  static bool OpenUrl(const std::string& url);
  /// Raised for each web address that OpenUrl is given, in a headless run too.
  static inline Signal<const std::string&> onOpenUrl;

  /// The share sheet; on a desktop, the clipboard.
  static void ShareText(const std::string& text);
  /// The same with a subject and the title of the system's chooser. A desktop has no chooser: the clipboard stands in
  /// for it, and `onShare` hears the text and the chooser's title, in a headless run too.
  static void ShareText(const std::string& text, const std::string& subject, const std::string& chooserTitle);
  static inline Signal<const std::string&, const std::string&> onShare;
  /// A notice of the system's own, outside the game's window.
  static void ShowNotice(const std::string& title, const std::string& text);
  static inline Signal<const std::string&, const std::string&> onNotice;

  /// Calls back in the next frame, as the system's own services do.
  static void Later(Callback<> answer);
};

}  // namespace vorn
