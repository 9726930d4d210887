#include <benchmark/benchmark.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/widget_gallery.h"

namespace vorn {
namespace {

/// A whole headless frame, with hits, layout and batching, of the gallery under the mouse and a HUD of that many
/// buttons.
void WidgetFrame(benchmark::State& state) {
  Screen::Open(true);
  Object& canvas = CityCanvas("Canvas");
  BuildWidgetGallery(canvas);
  Object& grid = Place(Grid(canvas, {240, theme::kTapSize}, 5), Anchor::TopLeft);
  for (int i = 0; i < state.range(0); ++i) HudTextButton(grid, Verbatim(fmt::format("메뉴 {}", i)), "settings");
  InputFeed::MouseMove({1000, 500});
  Runtime::Step(1.0f / 60);
  for (auto _ : state) Runtime::Step(1.0f / 60);
  state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
  Runtime::Shutdown();
  Screen::Close();
}
BENCHMARK(WidgetFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
