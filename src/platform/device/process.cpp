#include "platform/device/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSignalExitBase = 128;
constexpr std::chrono::milliseconds kWaitStep(2);

Clock::time_point After(float seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

void Close(int& descriptor) {
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries = overrides;
  for (char** next = environ; *next; ++next) {
    const std::string_view entry = *next;
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    if (std::ranges::none_of(overrides, [&](const std::string& other) { return other.starts_with(name); })) {
      entries.emplace_back(entry);
    }
  }
  return entries;
}

/// The child's id, or 0. `input` and `output` are its ends of the pipes, or -1.
pid_t Spawn(std::vector<std::string> words, const ProcessOptions& options, int input, int output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input >= 0) {
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (output >= 0) posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
  if (!options.errorFile.empty()) {
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, options.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // Blocked and ignored signals would be inherited.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(
      &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | (options.ownSession ? POSIX_SPAWN_SETSID : 0));

  std::vector<std::string> environment = EnvironmentWith(options.environment);
  pid_t id = 0;
  const int error = posix_spawnp(&id, words.front().c_str(), &files, &attributes, PointersTo(words).data(),
                                 PointersTo(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? id : 0;
}

}  // namespace

std::optional<Process> Process::Start(const Path& program, const std::vector<std::string>& arguments,
                                      const ProcessOptions& options) {
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());

  // The input is a socket, since writing to one whose reader has died can be made to raise no SIGPIPE.
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  const bool piped = (!options.pipeInput || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) == 0) &&
                     (!options.pipeOutput || pipe2(output, O_CLOEXEC) == 0);
  Process process;
  process.child = {
      .id = piped ? Spawn(std::move(words), options, input[0], output[1]) : 0, .input = input[1], .output = output[0]};
  Close(input[0]);
  Close(output[1]);
  if (process.child.id == 0) return std::nullopt;
  return process;
}

Process::Process(Process&& other) noexcept : child(std::exchange(other.child, {})) {}

Process& Process::operator=(Process&& other) noexcept {
  Process previous(std::move(other));
  std::swap(child, previous.child);
  return *this;
}

Process::~Process() {
  CloseInput();
  CloseOutput();
  if (child.id == 0 || child.exitCode) return;
  kill(child.id, SIGKILL);
  while (waitpid(child.id, nullptr, 0) < 0 && errno == EINTR) continue;
}

bool Process::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(child.input, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) return false;
    if (sent > 0) text.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

void Process::CloseInput() { Close(child.input); }

void Process::CloseOutput() { Close(child.output); }

std::optional<std::string> Process::ReadLine(float timeoutSeconds) {
  const auto deadline = After(timeoutSeconds);
  while (child.output >= 0 && child.unread.find('\n') == std::string::npos) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watch{.fd = child.output, .events = POLLIN};
    const int ready = poll(&watch, 1, static_cast<int>(std::max<int64_t>(left, 0)));
    if (ready == 0) return std::nullopt;
    char chunk[4096];
    const ssize_t size = ready > 0 ? read(child.output, chunk, sizeof(chunk)) : -1;
    if (size > 0) {
      child.unread.append(chunk, static_cast<size_t>(size));
    } else if (size == 0 || errno != EINTR) {
      CloseOutput();
    }
  }
  if (child.unread.empty()) return std::nullopt;
  std::string line = child.unread.substr(0, child.unread.find('\n'));
  child.unread.erase(0, line.size() + 1);
  return line;
}

void Process::Signal(int number) {
  if (child.id != 0 && !child.exitCode) kill(child.id, number);
}

std::optional<int> Process::Wait(float timeoutSeconds) {
  const auto deadline = After(timeoutSeconds);
  while (child.id != 0 && !child.exitCode) {
    int status = 0;
    if (waitpid(child.id, &status, WNOHANG) == child.id) {
      child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    } else if (Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(kWaitStep);
    }
  }
  return child.exitCode;
}

void Process::Detach() {
  CloseInput();
  CloseOutput();
  // Somebody has to collect the exit code, or the child lingers in the process table.
  if (child.id != 0 && !child.exitCode) std::thread([id = child.id] { waitpid(id, nullptr, 0); }).detach();
  child.id = 0;
}

}  // namespace vorn
