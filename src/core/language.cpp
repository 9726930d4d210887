#include "core/language.h"

#include "platform/device/device.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

void Language::Set(int language) {
  code = language;
  onChanged(language);
  LocalSettings::SetInt(kLanguageKey, language);
}

void Language::Settle() {
  if (!LocalSettings::HasKey(kLanguageKey)) {
    LocalSettings::SetInt(kLanguageKey, Device::SystemLanguage() == "ko" ? kKorean : kEnglish);
  }
  code = LocalSettings::GetInt(kLanguageKey);
}

}  // namespace vorn
