#pragma once

#include <string>

#include "account/form_window.h"

namespace vorn {

/// The sign-up form. It starts afresh each time it is shown, and registers only an e-mail and a nickname that the back
/// end has called free.
class SignUpWindow : public FormWindow {
 public:
  Ref<TextField> emailInputField, passwordInputField, passwordCheckInputField, nicknameInputField, phoneInputField;
  Ref<FieldHint> emailHint, passwordHint, nicknameHint;
  Ref<DropDown> phoneDropdown;
  Ref<Toggle> serviceAgreeToggle;
  Ref<Button> signUpButton;
  Ref<Label> signUpText;
  Ref<Button> emailCheckButton, nicknameCheckButton;
  Ref<Object> signUpFinishPopup;
  /// Opens the new address's web mail.
  Ref<Button> signUpFinishButton;
  /// Leads on to the login form.
  Ref<Button> signUpFinishLoginButton;
  /// Covers the form while the registration is under way.
  Ref<Object> BLOCK;
  std::string confirmedEmail, confirmedNickname;

  void Init();
  void CheckState();
  void VerifyEmail();
  void VerifyUsername();
  void RegisterAccount();

 private:
  /// How a text that no two accounts may share is checked.
  struct Check;
  static const Check kEmailCheck, kNicknameCheck;

  void OnCreate() override;
  void OnEnable() override { Init(); }
  void Watch(const Check& check);
  void Verify(const Check& check);
  void ComparePasswords(bool stillTyping);
  void Tell(FieldHint& hint, Tone tone, const Localized& text);
  void Finish(const std::string& email);
};

}  // namespace vorn
