#include "server/api/stand_in_text_service.h"

using namespace vorn;

namespace {

constexpr std::string_view kOfferingWords[] = {"드세요",       "드릴게요", "맛있게",  "식사",    "즐거운",
                                               "드리겠습니다", "Have",     "have",    "here is", "Here is",
                                               "delicious",    "give",     "Comming", "comming"};

bool Offers(std::string_view reply) {
  return std::ranges::any_of(kOfferingWords,
                             [&](std::string_view word) { return reply.find(word) != std::string_view::npos; });
}

}  // namespace

/// The input is a request body of either route. A reply always has one choice, and offers something exactly when the
/// stand-in's reply to that line names a flavour.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(bytes), size);
  for (const bool completion : {false, true}) {
    const std::optional<Json> reply = StandInTextAnswer(completion, body);
    if (!reply) continue;
    const Json::Array& choices = (*reply)["choices"].AsArray();
    if (choices.size() != 1) std::abort();
    const std::string& text = completion ? choices[0]["text"].AsText() : choices[0]["message"]["content"].AsText();
    const bool flavour =
        text.find("Here is your") != std::string::npos || text.find("여기 있어요") != std::string::npos;
    if (Offers(text) != flavour) std::abort();
  }
  return 0;
}
