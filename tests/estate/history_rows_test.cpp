/*
 * Checks the functions behind an ownership history list: which rows a history yields, how a date
 * and its event read in English and Korean, how tall the content gets and what the certificate
 * line says. The tests pass literal values straight in and compare the results, so no scene or
 * back end takes part.
 */
#include "estate/history_rows.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::Field;

std::vector<Ownership> History(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::vector<Ownership> history;
  for (const auto& [startedAt, name] : entries) history.push_back({.startedAt = startedAt, .username = name});
  return history;
}

TEST(HistoryRows, TheCurrentOwnerGetsARowOnlyWhenTheHistoryDoesNotEndWithHim) {
  const auto history = History({{"2023-05-17T12:00:00.000Z", "ann"}, {"2023-06-02T08:00:00.000Z", "bob"}});
  EXPECT_THAT(HistoryRows(history, "bob"), ElementsAre(Field(&HistoryRow::index, 0), Field(&HistoryRow::index, 1)));

  // cy is not the last name in the history, so he gets a row placed first and numbered 2, after
  // the entries 0 and 1. ann, entry 0, therefore moves down to rows[1].
  const auto rows = HistoryRows(history, "cy");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].index, 2);
  EXPECT_EQ(rows[0].entry.username, "cy");
  EXPECT_EQ(rows[0].entry.startedAt, "2023-06-02T08:00:00.000Z") << "the last entry's date";
  EXPECT_EQ(rows[1].entry.username, "ann");

  EXPECT_TRUE(HistoryRows({}, "cy").empty()) << "no last entry to date him by";
}

TEST(HistoryRows, ADateReadsInEitherLanguageAndAShortOneLeavesOnlyTheWords) {
  struct Case {
    const char* startedAt;
    int index;
    bool english;
    const char* text;
  };
  // Index 0 reads as the registration, 1 and 3 as a transfer. A date needs its full ten
  // characters: "2023-06-02" is enough, "2023-06-2" has nine and leaves the words alone. The last
  // case shows that the day is not checked for digits and is cut as two whole characters, although
  // each takes three bytes in UTF-8.
  const Case cases[] = {
      {"2023-05-17T12:00:00.000Z", 0, true, "Registered Address of Promoter, 17/05/2023"},
      {"2023-06-02T08:00:00.000Z", 1, true, "Transfer of Authority, 02/06/2023"},
      {"2023-05-17T12:00:00.000Z", 0, false, "2023년 05월17일 생성, 건축"},
      {"2023-06-02", 3, false, "2023년 06월02일 구매"},
      {"2023-06-2", 1, true, "Transfer of Authority"},
      {"2023-06", 0, false, "생성, 건축"},
      {"", 1, false, "구매"},
      {"2023-06-일요", 1, true, "Transfer of Authority, 일요/06/2023"},
  };
  for (const Case& c : cases) EXPECT_EQ(HistoryDateText(c.startedAt, c.index, c.english), c.text) << c.startedAt;
}

TEST(HistoryRows, TheContentGrowsWithTheRowsShown) {
  // Going from one row to five adds 77, and the flag adds 231 at five rows.
  EXPECT_FLOAT_EQ(HistoryContentHeight(5, false), 886.5f);
  EXPECT_FLOAT_EQ(HistoryContentHeight(5, true), 1117.5f);
  EXPECT_FLOAT_EQ(HistoryContentHeight(1, false), 809.5f);
  EXPECT_EQ(CertificateLine(2026, 3, 4, true),
            "this document certifies registration under the\nLedger of Building Management.\n<size=26>3/4/2026</size>");
  EXPECT_EQ(CertificateLine(2026, 3, 4, false),
            "건축물관리대장에 의하여 작성한 등본입니다.\n<size=44>2026년 3월 4일</size>");
}

}  // namespace
}  // namespace vorn
