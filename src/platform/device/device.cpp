#include "platform/device/device.h"

#include <cstdlib>

namespace vorn {
namespace {

Device::Options options;

}  // namespace

void Device::Configure(Options newOptions) { options = std::move(newOptions); }

bool Device::IsHeadless() { return options.headless; }

const Path& Device::DataFolder() { return options.dataFolder; }

std::string Device::SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return std::islower(*value) ? std::string(value).substr(0, 2) : "en";
  }
  return "en";
}

}  // namespace vorn
