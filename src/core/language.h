#pragma once

#include <string>

#include "platform/scene/signal.h"

namespace vorn {

/// The one language of the user interface. Any code but English's shows Korean.
struct Language {
  static constexpr int kKorean = 23;
  static constexpr int kEnglish = 10;

  static inline int code = kKorean;
  /// Raised by Set, when `code` already is the new one.
  static inline Signal<int> onChanged;

  static bool IsEnglish() { return code == kEnglish; }
  /// The place in an array of two variants: 0 Korean, 1 English.
  static int Index(int language = code) { return language == kEnglish ? 1 : 0; }

  /// Changes the language, tells everyone and stores the choice.
  static void Set(int language);
  /// Takes the stored choice; without one, takes the device's language and stores that. Raises nothing.
  static void Settle();
};

/// A text for the player, in both languages: `Localized{.ko = "닫기", .en = "Close"}`.
struct Localized {
  std::string ko;
  std::string en;

  const std::string& Get() const { return Language::IsEnglish() ? en : ko; }
};

}  // namespace vorn
