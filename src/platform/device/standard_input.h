#pragma once

#include <optional>
#include <string>

namespace vorn {

/// The program's standard input, read without ever waiting.
class StandardInput {
 public:
  /// Nothing while no whole line has arrived.
  std::optional<std::string> ReadLine();
  bool Ended() const { return closed && unread.empty(); }

 private:
  std::string unread;
  bool closed = false;
};

}  // namespace vorn
