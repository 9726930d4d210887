#include "platform/device/gallery.h"

#include <cstdlib>

#include "platform/device/device.h"
#include "platform/device/process.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

void AwaitChoice(const std::shared_ptr<Process>& chooser, const Callback<const std::optional<Path>&>& answer) {
  if (!answer) return;
  if (const auto line = chooser->ReadLine(0)) return answer(Path(*line));
  if (chooser->OutputEnded()) return answer(std::nullopt);
  Device::Later({Forever(), AwaitChoice, chooser, answer});
}

}  // namespace

Path Gallery::Folder() { return Device::UserFolder("PICTURES", "Pictures"); }

std::optional<Path> Gallery::Save(std::string_view album, std::string_view fileName, ByteSpan picture) {
  if (!IsPlainName(album) || !IsPlainName(fileName)) return std::nullopt;
  const Path wanted = Folder() / album / fileName;
  Path file = wanted;
  std::error_code ignored;
  for (int copy = 2; std::filesystem::exists(file, ignored); ++copy) {
    file.replace_filename(fmt::format("{} ({}){}", wanted.stem().string(), copy, wanted.extension().string()));
  }
  return WriteFile(file, picture) ? std::optional(file) : std::nullopt;
}

void Gallery::PickPicture(std::string_view title, Callback<const std::optional<Path>&> answer) {
  if (!Device::IsHeadless()) {
    auto chooser = Process::Start(
        "zenity",
        {"--file-selection", fmt::format("--title={}", title), fmt::format("--filename={}/", Folder().string()),
         "--file-filter=PNG, JPG | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"},
        {.pipeOutput = true});
    if (chooser) return Device::Later({Forever(), AwaitChoice, std::make_shared<Process>(std::move(*chooser)), answer});
    Log::Warning("There is no picture chooser: zenity cannot be started");
  }
  Device::Later({Forever(), std::move(answer), std::exchange(nextPick, std::nullopt)});
}

}  // namespace vorn
