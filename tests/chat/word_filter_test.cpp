/*
 * Checks which words the filter masks in a chat line, first with a small list written here and
 * then with the shipped lists, which must leave ordinary talk as it was.
 */
#include "chat/word_filter.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

std::string Masked(const WordFilter& filter, std::string line) {
  filter.Mask(line);
  return line;
}

TEST(WordFilter, MasksOnlyTheFirstListedWordButEverywhere) {
  const WordFilter filter("# Lists\nDarn\nheck *\n흥");
  // heck stays in the first line because Darn is listed before it. Listed Darn matches darn but
  // not DARN, and the mask is four asterisks whatever the word's length, as for the lone 흥.
  const std::pair<const char*, const char*> cases[] = {{"heck, darn it, darned", "heck, **** it, ****ed"},
                                                       {"DARN", "DARN"},
                                                       {"흥부 흥", "****부 ****"},
                                                       {"a*b", "a****b"}};
  for (const auto& [line, masked] : cases) EXPECT_EQ(Masked(filter, line), masked);
}

TEST(WordFilter, TheShippedListsSpareEverydayTalkAndPetCommands) {
  for (const auto& list : WordFilter::Shipped().exhibits) EXPECT_FALSE(list.empty());
  EXPECT_EQ(Masked(WordFilter::Shipped(), "아 씨발"), "아 ****");
  const std::string talk =
      "hello class, pass the cocktail, assassin; 시발점 새끼 고양이 전염병 불이 꺼져 보지 마 자지 마 2018년 산책 "
      "기다려 멈춰 정지 그만 점프 "
      "뛰어 이쁘 귀엽 귀여 손 발 개인기 춤 앉아 일어서 일어나 쉬어 휴식 쉴 엎드려 이리 어디 어딨 어딧 따라 저리가 "
      "오지마 웃어 찰칵 브이";
  EXPECT_EQ(Masked(WordFilter::Shipped(), talk), talk);
}

}  // namespace
}  // namespace vorn
