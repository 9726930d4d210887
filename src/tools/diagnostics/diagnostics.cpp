/*
 * Small probes for a test scene: a frame rate label, a download handler that logs its progress, a
 * component that logs being switched, and a stage that draws lines and starts downloads. The stage
 * owns each request from the moment it is made until a later frame finds it done.
 */
#include "tools/diagnostics/diagnostics.h"

#include "platform/log/log.h"

namespace vorn {

void FpsDisplay::OnFrame() {
  timer += Time::Delta();
  ++callNumber;
  if (timer <= 0.5f) return;
  // Frames divided by the time they took: 30 frames in 0.51 seconds show about 58.8. The time is
  // above 0.5 here, so the division is never by zero.
  if (fps) fps->text = fmt::format("{:.7g}", 1 / (timer / static_cast<float>(callNumber)));
  timer = 0;
  callNumber = 0;
}

bool LoggingDownloadHandler::ReceiveData(std::span<const uint8_t> data, size_t dataLength) {
  if (data.empty()) {
    Log::Info("LoggingDownloadHandler :: ReceiveData - received a null/empty buffer");
    // False is what ends the download.
    return false;
  }
  // A Kbyte is 1000 bytes here, so 1500 bytes are logged as 1.5.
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

namespace vorn {

void DiagnosticsStage::OnCreate() { AddCommand("Download", &DiagnosticsStage::Download); }

void DiagnosticsStage::OnFrame() {
  const Vec3 back(0, 0, behind), up(0, 0.6f, 0);
  DebugerLiner::DrawLine(left, right);
  DebugerLiner::DrawLine(left + back + up, right + back + up, Color(0.2f, 0.4f, 1, 1), 0, true);
  DebugerLiner::DrawRay(left + back - up, right - left, Color(0.1f, 0.8f, 0.2f, 1), 0, false);
  // Finished requests are dropped here, once a frame; the others must stay owned while they run.
  std::erase_if(requests, [](const std::unique_ptr<HttpRequest>& request) { return request->IsDone(); });
}

void DiagnosticsStage::Download(std::string url, int buffer) {
  // Zero has to take the constructor without a buffer, since a vector of size 0 means an empty
  // buffer. Negative sizes are clamped to that empty one.
  const auto handler =
      buffer == 0
          ? std::make_shared<LoggingDownloadHandler>()
          : std::make_shared<LoggingDownloadHandler>(std::vector<uint8_t>(static_cast<size_t>(std::max(buffer, 0))));
  auto& request = *requests.emplace_back(std::make_unique<HttpRequest>(HttpMethod::Get, std::move(url)));
  request.SetDownloadHandler(handler).Send();
}

}  // namespace vorn
