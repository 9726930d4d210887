/*
 * Ties a flock to an open descriptor, so closing the descriptor is what lets the lock go. Both
 * factories first construct the object, which opens the file, and then lock it; if locking fails
 * or throws, the destructor closes the file again.
 */
#include "platform/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace vorn {

FileLock::FileLock(const Path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
}

FileLock::~FileLock() {
  if (descriptor >= 0) close(descriptor);
}

bool FileLock::Lock(Mode mode, bool wait) {
  // A signal may interrupt the wait, and EINTR then tries again. EWOULDBLOCK needs LOCK_NB, so a
  // waiting call returns true or throws.
  while (flock(descriptor, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | (wait ? 0 : LOCK_NB)) != 0) {
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Cannot lock a file");
  }
  return true;
}

std::optional<FileLock> FileLock::TryTake(const Path& file, Mode mode) {
  FileLock lock(file);
  if (!lock.Lock(mode, false)) return std::nullopt;
  return lock;
}

FileLock FileLock::Take(const Path& file, Mode mode) {
  FileLock lock(file);
  lock.Lock(mode, true);
  return lock;
}

}  // namespace vorn
