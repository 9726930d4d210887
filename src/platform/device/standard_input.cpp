/*
 * Collects the bytes that are ready on standard input and hands them out one line at a time.
 */
#include "platform/device/standard_input.h"

#include <poll.h>
#include <unistd.h>

namespace vorn {

std::optional<std::string> StandardInput::ReadLine() {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  // A poll time-out of 0 returns at once.
  while (!closed && unread.find('\n') == std::string::npos && poll(&input, 1, 0) > 0) {
    char buffer[4096];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    closed = count <= 0;
    if (!closed) unread.append(buffer, static_cast<size_t>(count));
    // At the end of input, a last line without a line feed still gets returned.
    if (closed && !unread.empty()) unread += '\n';
  }
  const size_t end = unread.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = unread.substr(0, end);
  unread.erase(0, end + 1);
  return line;
}

}  // namespace vorn
