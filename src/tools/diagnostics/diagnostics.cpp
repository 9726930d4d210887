#include "tools/diagnostics/diagnostics.h"

#include "platform/log/log.h"

namespace vorn {

void FpsDisplay::OnFrame() {
  timer += Time::Delta();
  ++callNumber;
  if (timer <= 0.5f) return;
  if (fps) fps->text = fmt::format("{:.7g}", 1 / (timer / static_cast<float>(callNumber)));
  timer = 0;
  callNumber = 0;
}

bool LoggingDownloadHandler::ReceiveData(std::span<const uint8_t> data, size_t dataLength) {
  if (data.empty()) {
    Log::Info("LoggingDownloadHandler :: ReceiveData - received a null/empty buffer");
    return false;
  }
  Log::Info("LoggingDownloadHandler :: ReceiveData - received {:.7g} Kbyte", static_cast<float>(dataLength) * 0.001f);
  return true;
}

void LoggingDownloadHandler::ReceiveContentLength(uint64_t contentLength) {
  Log::Info("LoggingDownloadHandler :: ReceiveContentLength - length {}", contentLength);
}

void LoggingDownloadHandler::CompleteContent() {
  Log::Info("LoggingDownloadHandler :: CompleteContent - DOWNLOAD COMPLETE!");
}

void OnEnableCheck::OnEnable() { Log::Warning("OnEnable:{}", object.name); }

void OnEnableCheck::OnDisable() { Log::Warning("OnDisable:{}", object.name); }

}  // namespace vorn
