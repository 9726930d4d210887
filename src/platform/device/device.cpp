#include "platform/device/device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>

#include "platform/device/process.h"
#include "platform/http/url.h"
#include "platform/log/log.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

Device::Options options;

bool Launch(const char* program, const std::vector<std::string>& arguments) {
  if (options.headless) return true;
  auto process = Process::Start(program, arguments, {.ownSession = true});
  if (process) {
    process->Detach();
  } else {
    Log::Warning("Cannot start {}", program);
  }
  return process.has_value();
}

struct Answers : Tracked {
  Answers() {
    Runtime::On(Phase::Input).Connect(*this, [this] {
      for (const Callback<>& answer : std::exchange(due, {})) answer();
    });
  }
  std::vector<Callback<>> due;
};

}  // namespace

void Device::Configure(Options newOptions) { options = std::move(newOptions); }

bool Device::IsHeadless() { return options.headless; }

const Path& Device::DataFolder() { return options.dataFolder; }

namespace {

Path Home() {
  const char* variable = std::getenv("HOME");
  return variable && *variable ? Path(variable) : Device::DataFolder();
}

/// What the desktop names a kind of folder; empty when it names none.
Path AskedFolder(std::string_view kind) {
  auto asked = Process::Start("xdg-user-dir", {std::string(kind)}, {.pipeOutput = true});
  const Path named = asked ? asked->ReadLine(1).value_or("") : "";
  return named.is_absolute() ? named : Path();
}

}  // namespace

Path Device::UserFolder(std::string_view kind, std::string_view name) {
  if (IsHeadless()) return DataFolder() / name;
  const Path home = Home(), named = AskedFolder(kind);
  return !named.empty() && named != home ? named : home / name;
}

Path Device::DesktopFolder() {
  if (IsHeadless()) {
    // A desktop is always there, and so is its stand-in.
    std::error_code ignored;
    std::filesystem::create_directories(DataFolder() / "Desktop", ignored);
    return DataFolder() / "Desktop";
  }
  const Path named = AskedFolder("DESKTOP");
  return named.empty() ? Home() : named;
}

Path Device::WorkingFolder() {
  if (options.headless) return std::filesystem::absolute(options.dataFolder);
  std::error_code error;
  Path here = std::filesystem::current_path(error);
  return error ? std::filesystem::absolute(options.dataFolder) : here;
}

Path Device::Resolve(const Path& path) { return path.is_absolute() ? path : WorkingFolder() / path; }

Path Device::StreamingAssetsFolder() { return std::filesystem::absolute(options.dataFolder) / "StreamingAssets"; }

std::string Device::SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::islower(*value) ? std::string(value).substr(0, 2) : "en";
  }
  return "en";
}

float Device::PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<float>(usage.ru_maxrss) / 1024;
}

void Device::ReleaseFreeMemory() { malloc_trim(0); }

bool Device::OpenUrl(const std::string& url) {
  const auto parsed = Url::Parse(url);
  if (!parsed || !parsed->IsWeb() || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
  onOpenUrl(url);
  if (options.headless) Log::Info("Headless: not opening {}", url);
  return Launch("xdg-open", {url});
}

void Device::ShareText(const std::string& text) {
  if (!options.headless) SDL_SetClipboardText(text.c_str());
}

void Device::ShareText(const std::string& text, const std::string&, const std::string& chooserTitle) {
  ShareText(text);
  onShare(text, chooserTitle);
}

void Device::ShowNotice(const std::string& title, const std::string& text) {
  onNotice(title, text);
  Launch("notify-send", {"--app-name=Lumbrovanter", "--", title, text});
}

void Device::Later(Callback<> answer) {
  static Answers answers;
  answers.due.push_back(std::move(answer));
}

}  // namespace vorn
