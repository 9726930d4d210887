// The world browser's card titles: shortening the longest title the server keeps to a card's width.

#include <benchmark/benchmark.h>

#include "account/world_paging.h"
#include "platform/device/screen.h"
#include "platform/scene/runtime.h"
#include "platform/storage/utf8.h"
#include "platform/widgets/graphic.h"

namespace vorn {
namespace {

/// A 256-character title, Hangul and Latin mixed, on a label of a card's width.
void ClampLongTitle(benchmark::State& state) {
  Screen::Open(true);
  Label& label = Object::Create("Title").Add<Label>();
  label.wrap = false;
  label.fontSize = 30;
  label.rect.SetSize({420, 44});
  const std::u32string pattern = state.range(0) ? U"강가의 정원 " : U"garden by the river ";
  std::u32string codePoints;
  while (codePoints.size() < 256) codePoints += pattern[codePoints.size() % pattern.size()];
  const std::string title = Utf8::Encode(codePoints);
  for (auto _ : state) {
    label.text = title;
    ClampText(label);
    benchmark::DoNotOptimize(label.text);
  }
  Runtime::Shutdown();
  Screen::Close();
}
BENCHMARK(ClampLongTitle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
