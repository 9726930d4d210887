#include "backend/account_rules.h"

#include <fmt/format.h>

#include <regex>

#include "platform/storage/utf8.h"

namespace vorn {

bool IsEmail(std::string_view text) {
  constexpr size_t kMaxEmailBytes = 254;
  static const std::regex kForm(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})");
  return text.size() <= kMaxEmailBytes && std::regex_match(text.begin(), text.end(), kForm);
}

bool IsNicknameLetter(char32_t letter) {
  return (letter >= U'가' && letter <= U'힣') || (letter < 0x80 && std::isalnum(static_cast<int>(letter)));
}

bool HasNicknameForm(std::string_view text) {
  return !text.empty() && std::ranges::all_of(Utf8::Decode(text), IsNicknameLetter);
}

std::string InternationalPhone(std::string_view callingCodeOption, std::string_view number) {
  if (Trim(number).empty()) return std::string(kNoPhone);
  if (number.starts_with('0')) number.remove_prefix(1);
  return fmt::format("+{} {}", callingCodeOption.substr(callingCodeOption.find('+') + 1), number);
}

}  // namespace vorn
