/*
 * Reads and writes whole files and works out where the program's assets and the user's data lie.
 * The two write functions share one path: fill a temporary file, flush it, then rename it over the
 * target.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace vorn {
namespace {

bool WriteAll(int descriptor, ByteSpan rest) {
  while (!rest.empty()) {
    // One write may take only part of the data, so the rest goes round again, as does a call that
    // a signal interrupted.
    const ssize_t written = write(descriptor, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) rest = rest.subspan(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<Bytes> ReadFile(const Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  Bytes content(size);
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool WriteFile(const Path& file, ByteSpan content, FileAccess access) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return WriteFileInFolder(file, content, access);
}

bool WriteFileInFolder(const Path& file, ByteSpan content, FileAccess access) {
  // The temporary file lies beside its target because a rename cannot cross file systems. The
  // thread id keeps two threads that write the same file apart: thread 412 uses "a.json.412.tmp".
  const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor < 0) return false;
  // Without the flush before the rename, a crash could leave the final name on incomplete content.
  const bool written = WriteAll(descriptor, content) && fdatasync(descriptor) == 0;
  if (close(descriptor) == 0 && written && rename(temporary.c_str(), file.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// A program at /opt/game/bin/run finds its assets in /opt/game/assets.
Path AssetPath(std::string_view name) { return ProgramFolder().parent_path() / "assets" / name; }

std::string ReadAsset(std::string_view name) {
  const auto content = ReadFile(AssetPath(name));
  if (!content) throw std::runtime_error(fmt::format("Cannot read {}", AssetPath(name).string()));
  return std::string(AsText(*content));
}

Path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "lumbrovanter";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share/lumbrovanter";
}

}  // namespace vorn
