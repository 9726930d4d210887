/*
 * Gathers what frames cost and sums it up as JSON: Add keeps a frame's time and the highest counts
 * so far, and TakeReport sorts the times, reads percentiles from them and clears the object, so
 * that the next report covers later frames alone.
 */
#include "app/frame_stats.h"

#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"

namespace vorn {

void FrameStats::Add(double mainThreadSeconds, const DrawStats& drawn) {
  milliseconds.push_back(static_cast<float>(std::max(mainThreadSeconds - drawn.driverSeconds, 0.0) * 1000));
  drawCalls = std::max(drawCalls, drawn.drawCalls);
  triangles = std::max(triangles, drawn.triangles);
}

std::string FrameStats::TakeReport() {
  std::ranges::sort(milliseconds);
  const auto percentile = [&](size_t percent) {
    // With 200 frames the 50th percentile is element (200 * 50 - 1) / 100 = 99 and the 100th is
    // element 199. The test for an empty list keeps 0 - 1 from wrapping around.
    return milliseconds.empty() ? 0 : std::round(milliseconds[(milliseconds.size() * percent - 1) / 100] * 100) / 100;
  };
  const Json report = Json::Object{{"frames", milliseconds.size()},
                                   {"cpu_ms_p50", percentile(50)},
                                   {"cpu_ms_p99", percentile(99)},
                                   {"cpu_ms_max", percentile(100)},
                                   {"draw_calls", drawCalls},
                                   {"triangles", triangles},
                                   {"shader_programs", gpu::Program::LiveCount()},
                                   {"peak_memory_mb", std::lround(Device::PeakMemoryMegabytes())}};
  *this = {};
  return report.Dump();
}

}  // namespace vorn
