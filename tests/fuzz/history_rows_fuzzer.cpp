#include "estate/history_rows.h"
#include "platform/storage/utf8.h"

using namespace vorn;

// Whatever date the server sends, a row reads as its words, and a valid text stays valid.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string startedAt(reinterpret_cast<const char*>(bytes), size);
  for (const bool english : {true, false}) {
    for (const int index : {0, 1}) {
      const std::string text = HistoryDateText(startedAt, index, english);
      if (text.empty()) std::abort();
      if (Utf8::IsValid(startedAt) && !Utf8::IsValid(text)) std::abort();
    }
  }
  const auto rows = HistoryRows({{.startedAt = startedAt, .username = "a"}}, "b");
  if (rows.size() != 2 || rows.front().entry.startedAt != startedAt) std::abort();
  return 0;
}
