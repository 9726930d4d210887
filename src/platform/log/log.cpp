/*
 * Passes every line to one spdlog logger and then to the listeners, on the thread that wrote it.
 * The first sink is the terminal and stays; OpenFile puts the file second. The logger, the
 * listeners and their lock live in one State, made on first use.
 */
#include "platform/log/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <map>
#include <mutex>

namespace vorn {
namespace {

// 2 << 20 is 2 MiB, so the current file and two old ones take about 6 MiB.
constexpr size_t kFileBytes = 2 << 20;
constexpr size_t kOldFiles = 2;
constexpr const char* kPattern = "%H:%M:%S.%e %^%l%$ %v";

struct State {
  State() {
    logger.set_pattern(kPattern);
    // Info is the lowest level that ToLibrary gives, so every line is flushed.
    logger.flush_on(spdlog::level::info);
  }

  // Recursive because OpenFile logs its warning while it holds the lock, and Write takes it again.
  std::recursive_mutex lock;
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::function<void(LogLevel, std::string_view)> listener;
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
  int lastListener = 0;
};

State& TheLog() {
  static auto& state = *new State;  // Never destroyed, so that destructors of statics can still log.
  return state;
}

spdlog::level::level_enum ToLibrary(LogLevel level) {
  // Indexed by LogLevel, so the order must match the enum's.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  State& log = TheLog();
  std::scoped_lock guard(log.lock);
  log.logger.log(ToLibrary(level), spdlog::string_view_t(line.data(), line.size()));
  if (log.listener) log.listener(level, line);
  for (const auto& [id, listener] : log.listeners) listener(level, line);
}

void Log::OpenFile(const std::filesystem::path& file) {
  State& log = TheLog();
  std::scoped_lock guard(log.lock);
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileBytes, kOldFiles);
    sink->set_pattern(std::string("%Y-%m-%d ") + kPattern);
    // Drops an earlier file but keeps the terminal. The new sink is already made, so a failure
    // leaves the old sinks in place.
    log.logger.sinks().resize(1);
    log.logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    Warning("No log file: {}", error.what());
  }
}

void Log::SetTerminalLevel(LogLevel level) { TheLog().logger.sinks().front()->set_level(ToLibrary(level)); }

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
  std::scoped_lock guard(TheLog().lock);
  TheLog().listener = std::move(listener);
}

int Log::AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  State& log = TheLog();
  std::scoped_lock guard(log.lock);
  // Numbers start at 1 and rise, so listeners are called in the order they were added.
  log.listeners.emplace(++log.lastListener, std::move(listener));
  return log.lastListener;
}

void Log::RemoveListener(int id) {
  State& log = TheLog();
  std::scoped_lock guard(log.lock);
  log.listeners.erase(id);
}

}  // namespace vorn
