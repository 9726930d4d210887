#pragma once

#include "platform/http/http.h"
#include "platform/math/color.h"
#include "platform/render/debug_lines.h"
#include "platform/scene/component.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Debug segments, red unless told otherwise, for this frame unless given a lifetime, hidden by nearer geometry unless
/// `check` is false. A ray is drawn from `start` to `start + dir`.
struct DebugerLiner {
  static constexpr Color kRed{1, 0, 0, 1};

  static void DrawLine(Vec3 start, Vec3 end, Color color = kRed, float duration = 0, bool check = true) {
    DebugLines::Add(start, end, color, duration, check);
  }
  static void DrawRay(Vec3 start, Vec3 dir, Color color = kRed, float duration = 0, bool check = true) {
    DebugLines::Add(start, start + dir, color, duration, check);
  }
};

/// Shows in `fps` the frames a second of each window of just over half a second of game time, frozen while time
/// stands still. Without a label it shows nothing.
class FpsDisplay : public Component {
 public:
  Ref<Label> fps;

 private:
  void OnFrame() override;

  float timer = 0;
  uint32_t callNumber = 0;
};

/// A download handler that keeps nothing and logs each chunk, the length and the end. An empty chunk buffer stops the
/// download.
class LoggingDownloadHandler : public HttpDownloadHandler {
 public:
  LoggingDownloadHandler() = default;
  explicit LoggingDownloadHandler(std::vector<uint8_t> buffer) : HttpDownloadHandler(std::move(buffer)) {}

  /// Always none: nothing is kept.
  static const Bytes* GetData() { return nullptr; }
  bool ReceiveData(std::span<const uint8_t> data, size_t dataLength) override;
  void ReceiveContentLength(uint64_t contentLength) override;
  void CompleteContent() override;
};

/// Warns "OnEnable:NAME" and "OnDisable:NAME" as it is switched on and off.
class OnEnableCheck : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vorn

namespace vorn {

/// What the diagnostics scene shows: each frame, a red line with every default, a blue one that `wall` hides and a
/// green one drawn over it; `call OBJECT Download URL BUFFER` downloads an address through a LoggingDownloadHandler
/// whose chunk buffer holds BUFFER bytes (0 for the library's own buffers, -1 for an empty one).
class DiagnosticsStage : public Component {
 public:
  /// Where the three lines go: the first in front of the wall, the others behind it.
  Vec3 left, right;
  float behind = 1;

  void Download(std::string url, int buffer);

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<std::unique_ptr<HttpRequest>> requests;
};

}  // namespace vorn
