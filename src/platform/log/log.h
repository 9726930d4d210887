#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace vorn {

enum class LogLevel { Info, Warning, Error };

/// The developer's log: standard error, and a rotating file once one is opened. Safe from any thread.
/// Passwords, tokens and keys never go here.
struct Log {
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string_view line);

  /// A file that cannot be opened is a warning, and the terminal still gets every line.
  static void OpenFile(const std::filesystem::path& file);
  /// Lines below this level stay out of the terminal; the file gets them all.
  static void SetTerminalLevel(LogLevel level);
  /// Also hands every line to `listener`; an empty one ends that.
  static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
  /// Hands every line to `listener` as well, beside the one above, until RemoveListener is given the number that this
  /// returns. It may be called on any thread, under the log's lock, so it only keeps the line.
  static int AddListener(std::function<void(LogLevel, std::string_view)> listener);
  static void RemoveListener(int id);
};

}  // namespace vorn
