/*
 * Holds the settings as one JSON object in memory and rewrites the whole file after each change.
 * Reads never touch the disk after Open, and both setters go through Store.
 */
#include "platform/storage/local_settings.h"

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

Path settingsFile;
Json values = Json::Object();

void Save() {
  if (settingsFile.empty()) return;
  if (!WriteFile(settingsFile, AsBytes(values.Dump()), FileAccess::OwnerOnly)) {
    Log::Warning("Cannot save the settings to {}", settingsFile.string());
  }
}

void Store(std::string_view key, Json value) {
  // Setting the value that is already there costs no write.
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  Save();
}

}  // namespace

void LocalSettings::Open(const Path& file) {
  settingsFile = file;
  // Emptied before the read, so a missing file does not leave the values of the one opened before.
  values = Json::Object();
  const auto content = ReadFile(file);
  if (!content) return;
  // JSON that parses but is not an object, such as a bare 3, counts as damaged too, since values
  // are looked up by key.
  if (auto stored = Json::TryParse(AsText(*content)); stored && stored->IsObject()) {
    values = std::move(*stored);
    return;
  }
  const Path aside = Path(file).concat(".damaged");
  std::error_code ignored;
  std::filesystem::rename(file, aside, ignored);
  Log::Warning("The settings were damaged and start afresh; the old file is {}", aside.string());
}

bool LocalSettings::HasKey(std::string_view key) { return values.Find(key) != nullptr; }

int LocalSettings::GetInt(std::string_view key, int fallback) {
  return values[key].IsInteger() ? static_cast<int>(values[key].AsInteger()) : fallback;
}

std::string LocalSettings::GetText(std::string_view key, std::string_view fallback) {
  return values[key].IsText() ? values[key].AsText() : std::string(fallback);
}

void LocalSettings::SetInt(std::string_view key, int value) { Store(key, value); }

void LocalSettings::SetText(std::string_view key, std::string_view value) { Store(key, value); }

void LocalSettings::Delete(std::string_view key) {
  Json::Object rest = values.AsObject();
  // Nothing erased means that the key was not there, so the file is left alone.
  if (std::erase_if(rest, [&](const auto& member) { return member.first == key; }) == 0) return;
  values = std::move(rest);
  Save();
}

}  // namespace vorn
