#include "platform/storage/collator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vorn {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> texts, std::string_view language) {
  const Collator& order = Collator::For(language);
  std::ranges::sort(texts, [&](const std::string& a, const std::string& b) { return order(a, b); });
  return texts;
}

TEST(Collator, OrdersAsAReaderOfTheLanguageExpects) {
  using Texts = std::vector<std::string>;
  // A byte order would put every capital first, and "é" after "z".
  EXPECT_EQ(Sorted({"zebra", "Banana", "éclair", "apple"}, "en"), (Texts{"apple", "Banana", "éclair", "zebra"}));
  // A Korean reader puts the own script first; an English one the Latin letters.
  EXPECT_EQ(Sorted({"하늘", "가게", "나무", "b"}, "ko"), (Texts{"가게", "나무", "하늘", "b"}));
  EXPECT_EQ(Sorted({"하늘", "가게", "나무", "b"}, "en"), (Texts{"b", "가게", "나무", "하늘"}));
  EXPECT_EQ(Sorted({"b", "a", "c"}, "no-such-language"), (Texts{"a", "b", "c"}));
}

TEST(Collator, EqualTextsAndBrokenBytesCompareSafely) {
  const Collator& english = Collator::For("en");
  EXPECT_EQ(english.Compare("Hut", "Hut"), 0);
  EXPECT_LT(english.Compare("", "a"), 0);
  EXPECT_GT(english.Compare("b", "a"), 0);
  const std::string broken = "a\xff\xfe";
  EXPECT_EQ(english.Compare(broken, broken), 0);
  EXPECT_NE(english.Compare(broken, "a"), 0);
  EXPECT_EQ(&Collator::For("en"), &english) << "opened once";
}

}  // namespace
}  // namespace vorn
