#pragma once

#include <optional>
#include <string>

#include "platform/widgets/text_field.h"

namespace vorn {

/// A text field for trying Korean entry: it logs "output -> " and its whole text each time a character is appended,
/// and passes texts through the EUC-KR code page.
class KoreanInputField : public TextField {
 public:
  /// One switch for every field, flipped by each live field in a frame in which Left Alt is let go. Nothing reads it
  /// yet.
  static inline bool koreanMode = false;

  /// Both give the text with every character that EUC-KR (KS X 1001) cannot hold turned into "?"; nothing when the
  /// platform has no EUC-KR.
  static std::optional<std::string> UTF8_TO_EUCKR(std::string_view strUTF8);
  static std::optional<std::string> EUCKR_TO_UTF8(std::string_view strEUCKR);

 protected:
  void Append(char32_t input) override;
  void OnSubmit() override;

 private:
  void OnFrame() override;
};

}  // namespace vorn
