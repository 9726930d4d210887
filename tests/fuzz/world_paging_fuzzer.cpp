#include <cstdlib>
#include <set>
#include <string>

#include "account/world_paging.h"
#include "platform/json/record.h"
#include "platform/storage/utf8.h"

using namespace vorn;

// Page replies as the back end could send them, one JSON text a line (a line that does not parse is a failed request),
// through one tab's paging, with the scroll check asking for the next page whenever it may.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  WorldPaging tab;
  int32_t maxCount = 0;
  std::set<std::string> cards;
  tab.Advance();
  for (const std::string_view line : Split(input, '\n')) {
    if (!tab.Request()) {
      if (!tab.WantsNextPage(1e9f, 0, maxCount)) return 0;
      tab.Advance();
      if (!tab.Request()) std::abort();
    }
    if (!tab.onDownloading || tab.WantsNextPage(1e9f, 0, maxCount)) std::abort();
    std::optional<MyWorldAllData> reply;
    try {
      reply = ParseJson<MyWorldAllData>(line, JsonKeys::IgnoreCase);
    } catch (const JsonError&) {
    }
    const int32_t before = tab.currentCount;
    const WorldPaging::Outcome outcome = tab.Receive(reply ? &*reply : nullptr, maxCount);
    if (tab.onDownloading) std::abort();
    if (outcome.askAgain && outcome.added.empty()) std::abort();
    for (const size_t index : outcome.added) {
      if (index >= reply->data.size() || !cards.insert(reply->data[index]._id).second) std::abort();
    }
    if (tab.currentCount != before + static_cast<int32_t>(outcome.added.size())) std::abort();
    if (tab.currentCount != static_cast<int32_t>(cards.size())) std::abort();
  }
  // The title clamp on the same bytes: a whole number of code points, and the longest that fits.
  const size_t room = size % 40;
  const std::string clamped = ClampToFit(input, [&](std::string_view text) { return Utf8::Length(text) <= room; });
  if (Utf8::Length(clamped) > std::max<size_t>(room, 3) && clamped != input) std::abort();
  return 0;
}
