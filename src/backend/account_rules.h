#pragma once

#include <string>
#include <string_view>

// The forms of an account's texts, on which the sign-up form and the back end agree.
namespace vorn {

/// What is registered for a player who gives no phone number.
inline constexpr std::string_view kNoPhone = "null";

bool IsEmail(std::string_view text);
/// A Hangul syllable, a Latin letter or a digit.
bool IsNicknameLetter(char32_t letter);
bool HasNicknameForm(std::string_view text);
/// "+82 1012345678" from the option "KR +82" and the number "01012345678"; kNoPhone for a blank number.
std::string InternationalPhone(std::string_view callingCodeOption, std::string_view number);

}  // namespace vorn
