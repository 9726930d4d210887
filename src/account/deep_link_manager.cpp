#include "account/deep_link_manager.h"

#include <regex>

#include "platform/device/links.h"
#include "platform/log/log.h"
#include "platform/storage/utf8.h"

namespace vorn {

void DeepLinkManager::OnCreate() {
  if (Inst) return object.DestroyNow();
  Inst = this;
  Links::onLink.Connect(*this, &DeepLinkManager::OnDeepLinkActivated);
  if (!IsProviderReply(Links::latest)) deeplinkURL = Links::latest;
  object.KeepAcrossScenes();
  AddCommand("Test", &DeepLinkManager::Test);
}

std::string DeepLinkManager::WorldIdOf(std::string_view url) {
  const auto pieces = Split(url, '?');
  return std::string(pieces.size() > 1 ? pieces[1] : "");
}

bool DeepLinkManager::IsProviderReply(std::string_view url) {
  static const std::regex kReplyField("[?&#](code|state|error|error_code)=");
  return std::regex_search(url.begin(), url.end(), kReplyField);
}

void DeepLinkManager::CheckDeepLink() {
  if (!deeplinkURL.empty()) OnDeepLinkActivated(deeplinkURL);
}

void DeepLinkManager::OnDeepLinkActivated(std::string url) {
  if (IsProviderReply(url)) return;
  Log::Info("{}", url);
  deepLinkUrl->text = deeplinkURL = url;
  onDeepLinkActivatedEvent(url);
}

}  // namespace vorn
