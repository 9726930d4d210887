/*
 * Keeps one ICU collator per language in a cache and falls back in two stages: to the root order
 * when the language's own collator cannot be opened, then to plain byte order when ICU gives no
 * collator at all or a comparison fails. The constructor therefore never reports a failure;
 * Compare looks for the missing collator instead.
 */
#include "platform/storage/collator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <map>

namespace vorn {

struct Collator::Icu {
  std::unique_ptr<icu::Collator> collator;
};

Collator::Collator(std::string_view language) : language(language), icu(std::make_unique<Icu>()) {
  UErrorCode status = U_ZERO_ERROR;
  icu->collator.reset(icu::Collator::createInstance(icu::Locale(this->language.c_str()), status));
  if (U_FAILURE(status) || !icu->collator) {
    // ICU calls return at once when the status they are given already holds a failure, so it is
    // cleared before the second attempt.
    status = U_ZERO_ERROR;
    icu->collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  }
}

Collator::~Collator() = default;

const Collator& Collator::For(std::string_view language) {
  static std::map<std::string, std::unique_ptr<Collator>, std::less<>> opened;
  auto found = opened.find(language);
  if (found == opened.end()) {
    found = opened.emplace(std::string(language), std::make_unique<Collator>(language)).first;
  }
  return *found->second;
}

int Collator::Compare(std::string_view a, std::string_view b) const {
  if (!icu->collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      icu->collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                 icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a.compare(b);
  return static_cast<int>(result);
}

}  // namespace vorn
