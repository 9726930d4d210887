#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vorn {

/// Orders texts as a reader of one language expects: "apple" before "Banana" before "cherry", accents beside their
/// letters, Hangul by its syllables. Opening one costs far more than a comparison, so keep it and reuse it (`For`).
/// Both texts are UTF-8; an invalid sequence compares as U+FFFD. Main thread, like everything else.
class Collator {
 public:
  /// `language` is a code such as "ko" or "en"; an unknown or empty one gives the root order, which never fails.
  explicit Collator(std::string_view language);
  ~Collator();
  Collator(const Collator&) = delete;
  Collator& operator=(const Collator&) = delete;

  /// The one collator of a language, opened at the first call and kept until the program ends.
  static const Collator& For(std::string_view language);

  /// Negative, zero or positive as `a` sorts before, with or after `b`.
  int Compare(std::string_view a, std::string_view b) const;
  /// A strict weak order. It cannot be copied, so a sort takes it through a small lambda.
  bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

  const std::string& Language() const { return language; }

 private:
  struct Icu;
  std::string language;
  std::unique_ptr<Icu> icu;
};

}  // namespace vorn
