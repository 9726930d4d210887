#include "backend/server_manager.h"
#include "backend/api_call.h"
#include "backend/reply.h"
#include "core/cypher_generator.h"
#include "core/yielder.h"

namespace vorn {

void ServerManager::OnCreate() {
  if (Inst() != this) return object.DestroyNow();
  object.KeepAcrossScenes();
  Language::Settle();
}

void ServerManager::ChangeLanguage() {
  Log::Info("ChangeLanguage");
  SetLanguage(Language::IsEnglish() ? Language::kKorean : Language::kEnglish);
}

std::string ServerManager::secretKey() {
  if (buildSettings.secretKey.empty()) throw std::runtime_error("The administration key is not set");
  return CypherGenerator::Decrypt256(buildSettings.secretKey);
}

Routine ServerManager::Exchange(ApiCall call, ReplyHandler handle) {
  if (call.credential == ApiCall::Credential::UserToken) {
    if (!authToken) throw std::runtime_error("A request for the signed-in user was made before any login");
    call.request.SetHeader("Authorization", *authToken);
  } else if (call.credential == ApiCall::Credential::AdministrationKey) {
    call.request.SetHeader("Secret-Key", secretKey());
  }
  co_await Yielder::GetRequestAsyncOperation(call.request);
  handle(call.request.Response());
}

void ServerManager::Send(ApiCall call, ReplyHandler handle) { Run(Exchange(std::move(call), std::move(handle))); }

void ServerManager::Run(Routine request) {
  std::erase_if(requests, [](const RoutineHandle& earlier) { return !earlier.Running(); });
  requests.push_back(Start(std::move(request)));
}

int ServerManager::PendingRequests() const {
  return static_cast<int>(std::ranges::count_if(requests, &RoutineHandle::Running));
}

void ServerManager::GetServerVersion(Reply<VersionInfo> versionInfo) {
  Send(ApiCall::Get(streamingAssetsPath, "/projectVersion.json"),
       reply::LoggingText(reply::Record(versionInfo, reply::kAnyCase)));
}

}  // namespace vorn
