/*
 * Works out what an ownership certificate shows: which rows the history gives, the text of each
 * row and of the closing line, and the height of the card's content. Entries run from oldest to
 * newest, index 0 being the building's creation, and the functions keep no state between calls.
 */
#include "estate/history_rows.h"

#include <fmt/format.h>

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr float kRowHeight = 77;
constexpr float kCertificateHeight = 732.5f;
constexpr size_t kDayLength = 2;

}  // namespace

std::vector<HistoryRow> HistoryRows(const std::vector<Ownership>& history, const std::string& ownerName) {
  std::vector<HistoryRow> rows;
  if (history.empty()) return rows;
  const int count = static_cast<int>(history.size());
  // The extra row reuses the last entry's date and takes the next free index: three entries ending
  // with another name give rows 3, 0, 1, 2.
  if (ownerName != history.back().username) {
    rows.push_back({{.startedAt = history.back().startedAt, .username = ownerName}, count});
  }
  for (int i = 0; i < count; ++i) rows.push_back({history[i], i});
  return rows;
}

std::string HistoryDateText(std::string_view startedAt, int index, bool english) {
  const bool first = index == 0;
  const std::vector<std::string_view> pieces = Split(startedAt, '-');
  // The count is tested first, so pieces[2] is read only when it exists; of "17T09:00" only "17"
  // is used.
  const bool dated = pieces.size() >= 3 && Utf8::Length(pieces[2]) >= kDayLength;
  if (english) {
    const std::string_view words = first ? "Registered Address of Promoter" : "Transfer of Authority";
    if (!dated) return std::string(words);
    return fmt::format("{}, {}/{}/{}", words, Utf8::Prefix(pieces[2], kDayLength), pieces[1], pieces[0]);
  }
  const std::string_view words = first ? "생성, 건축" : "구매";
  if (!dated) return std::string(words);
  return fmt::format("{}년 {}월{}일 {}", pieces[0], pieces[1], Utf8::Prefix(pieces[2], kDayLength), words);
}

std::string CertificateLine(int year, int month, int day, bool english) {
  if (english) {
    return fmt::format(
        "this document certifies registration under the\nLedger of Building Management.\n<size=26>{}/{}/{}</size>",
        month, day, year);
  }
  return fmt::format("건축물관리대장에 의하여 작성한 등본입니다.\n<size=44>{}년 {}월 {}일</size>", year, month, day);
}

float HistoryContentHeight(size_t rows, bool showAll) {
  // Five rows in the short view count as two: 2 * 77 + 732.5 = 886.5.
  const size_t shown = showAll ? rows : std::min<size_t>(rows, 2);
  return static_cast<float>(shown) * kRowHeight + kCertificateHeight;
}

}  // namespace vorn
