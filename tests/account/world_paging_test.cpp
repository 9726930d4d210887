/*
 * Plays the part of the world list's owner: it steps WorldPaging through requests and replies by
 * hand, and shortens text with ClampToFit and ClampText. A page goes through Advance, then
 * Request, which gives its number, then Receive, which takes the reply or null; between Request
 * and Receive the pager waits and wants no next page. The total lives outside the pager, in
 * maxCount, which Receive fills from the reply and WantsNextPage reads. The replies are built
 * here, so the paging tests need neither a server nor a scene.
 */
#include "account/world_paging.h"

#include <gtest/gtest.h>

#include "platform/storage/utf8.h"
#include "platform/widgets/graphic.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

// The total and the ids are set apart from each other, so a reply can claim 20 worlds and carry
// five.
MyWorldAllData Page(int32_t total, std::vector<std::string> ids) {
  MyWorldAllData page{.total = total};
  for (std::string& id : ids) page.data.push_back({._id = std::move(id)});
  return page;
}

std::vector<std::string> Ids(int from, int count) {
  std::vector<std::string> ids;
  for (int i = from; i < from + count; ++i) ids.push_back("w" + std::to_string(i));
  return ids;
}

/// Pages through 20 worlds as the scroll check would: 8, 8, then the last 4, and nothing after.
TEST(WorldPaging, PagesTwentyWorldsInThreeRequestsAndStops) {
  WorldPaging tab;
  int32_t maxCount = 0;
  EXPECT_FALSE(tab.WantsNextPage(0, 0, maxCount));
  tab.Advance();
  std::vector<int32_t> asked;
  // Five rounds leave room beyond the three pages, so a pager that failed to stop would show up as
  // extra numbers in asked.
  for (int round = 0; round < 5; ++round) {
    if (round > 0 && !tab.WantsNextPage(10000, 0, maxCount)) break;
    if (round > 0) tab.Advance();
    const std::optional<int32_t> page = tab.Request();
    ASSERT_TRUE(page);
    EXPECT_FALSE(tab.WantsNextPage(10000, 0, maxCount)) << "waiting for a reply";
    asked.push_back(*page);
    // Pages count from 1: page 3 starts at world (3 - 1) * 8 = 16 and carries min(8, 20 - 16) = 4
    // ids.
    const int32_t first = (*page - 1) * WorldPaging::kPageSize;
    const MyWorldAllData reply = Page(20, Ids(first, std::min(8, 20 - first)));
    EXPECT_FALSE(tab.Receive(&reply, maxCount).askAgain);
  }
  EXPECT_EQ(asked, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(tab.currentCount, 20);
  EXPECT_EQ(maxCount, 20);
}

TEST(WorldPaging, TheScrollCheckWaitsForContentNearTheEnd) {
  WorldPaging tab;
  tab.Advance();
  const int32_t maxCount = 20;
  EXPECT_FALSE(tab.WantsNextPage(0, 4000, maxCount));
  EXPECT_TRUE(tab.WantsNextPage(4000 - WorldPaging::kLookAhead, 4000, maxCount));
  EXPECT_FALSE(tab.WantsNextPage(10000, 4000, 0)) << "no total yet";
}

/// A short page is asked for again; its worlds that came back a second time are not added twice, and a reply that
/// adds nothing ends the repetition.
TEST(WorldPaging, AShortPageIsAskedAgainWithoutShowingAWorldTwice) {
  WorldPaging tab;
  int32_t maxCount = 0;
  tab.Advance();
  ASSERT_EQ(tab.Request(), 1);
  const MyWorldAllData shortPage = Page(20, Ids(0, 5));
  const WorldPaging::Outcome first = tab.Receive(&shortPage, maxCount);
  EXPECT_EQ(first.added.size(), 5u);
  EXPECT_TRUE(first.askAgain);
  ASSERT_EQ(tab.Request(), 1);
  // These are w3 to w6, and the pager has w0 to w4: only w5 and w6 are new, at indices 2 and 3 of
  // this reply, which makes 5 + 2 = 7 worlds.
  const MyWorldAllData overlapping = Page(20, Ids(3, 4));
  const WorldPaging::Outcome second = tab.Receive(&overlapping, maxCount);
  EXPECT_EQ(second.added, (std::vector<size_t>{2, 3}));
  EXPECT_EQ(tab.currentCount, 7);
  EXPECT_TRUE(second.askAgain);
  ASSERT_EQ(tab.Request(), 1);
  const WorldPaging::Outcome third = tab.Receive(&overlapping, maxCount);
  EXPECT_TRUE(third.added.empty());
  EXPECT_FALSE(third.askAgain);
  EXPECT_EQ(tab.Request(), std::nullopt) << "the page stays asked for";
}

TEST(WorldPaging, AFailedPageKeepsTheTotalAndIsNotAskedAgain) {
  WorldPaging tab;
  int32_t maxCount = 12;
  tab.Advance();
  ASSERT_EQ(tab.Request(), 1);
  // Null is a failed request. It has to end the waiting too, or the scroll check would hold back
  // the following page.
  const WorldPaging::Outcome outcome = tab.Receive(nullptr, maxCount);
  EXPECT_TRUE(outcome.added.empty());
  EXPECT_FALSE(outcome.askAgain);
  EXPECT_EQ(maxCount, 12);
  EXPECT_FALSE(tab.onDownloading);
  EXPECT_EQ(tab.Request(), std::nullopt);
  EXPECT_TRUE(tab.WantsNextPage(10000, 0, maxCount)) << "the following page may still come";
}

/// Each case fits a number of code points: the answer must be the longest prefix that fits, counted in code points.
TEST(ClampToFit, KeepsTheLongestPrefixThatFitsInCodePoints) {
  struct Case {
    std::string text;
    size_t room;  // code points that fit, "..." counting as 3
    std::string expected;
  };
  // With room for 8, five code points and the three dots fit. Where not even the dots fit, the
  // answer is still "...".
  const Case cases[] = {
      {"short", 10, "short"},
      {"abcdefghij", 10, "abcdefghij"},
      {"abcdefghijk", 10, "abcdefg..."},
      {"서울의 작은 정원 월드", 8, "서울의 작..."},
      {"서울의 작은 정원 월드", 3, "..."},
      {"서울의 작은 정원 월드", 0, "..."},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const std::string clamped = ClampToFit(c.text, [&](std::string_view text) {
      ++asked;
      EXPECT_TRUE(Utf8::IsValid(text)) << "a cut inside a character";
      return Utf8::Length(text) <= c.room;
    });
    EXPECT_EQ(clamped, c.expected) << c.text;
    EXPECT_LE(asked, 12) << c.text;
  }
}

class ClampTextTest : public SceneTest {};

TEST_F(ClampTextTest, ATitleWiderThanItsLabelEndsInAnEllipsisThatFits) {
  Label& label = Object::Create("Title").Add<Label>();
  label.wrap = false;
  label.rect.SetSize({300, 50});
  const std::string title = "A very long title for a garden world by the river, with a pond";
  label.text = title;
  ClampText(label);
  ASSERT_TRUE(label.text.ends_with("..."));
  EXPECT_LE(label.PreferredSize().x, 300);
  const std::string kept = label.text.substr(0, label.text.size() - 3);
  EXPECT_TRUE(title.starts_with(kept));
  // Adds the next character of the title back, to prove that the cut was not too early; counting
  // bytes works as the title is ASCII.
  label.text = title.substr(0, kept.size() + 1) + "...";
  EXPECT_GT(label.PreferredSize().x, 300) << "one more character would still fit";
  label.text = "Pond";
  ClampText(label);
  EXPECT_EQ(label.text, "Pond");
}

}  // namespace
}  // namespace vorn
