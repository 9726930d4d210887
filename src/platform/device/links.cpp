#include "platform/device/links.h"

#include "platform/crypto/crypto.h"
#include "platform/device/device.h"

namespace vorn {
namespace {

constexpr const char* kInbox = "links";
constexpr const char* kExtension = ".link";

}  // namespace

void Links::Deliver(const std::string& link) {
  latest = link;
  onLink(link);
}

bool Links::HandOver(const Path& profileFolder, const std::string& link) {
  return WriteFile(profileFolder / kInbox / (RandomGuid() + kExtension), AsBytes(link), FileAccess::OwnerOnly);
}

void Links::Collect() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder() / kInbox, ignored)) {
    if (entry.path().extension() != kExtension) continue;
    const auto link = ReadFile(entry.path());
    if (std::filesystem::remove(entry.path(), ignored) && link) Deliver(std::string(AsText(*link)));
  }
}

}  // namespace vorn
