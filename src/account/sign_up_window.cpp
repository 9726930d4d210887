/*
 * Has the back end check the e-mail and the nickname, then registers the account. Both checks take
 * one path, Verify, steered by a Check record that names the field, hint, messages and request to
 * use. A "free" answer stores the exact text that was sent, and RegisterAccount compares the form
 * with these stored texts. Editing a confirmed text therefore calls for a new check, while typing
 * it back does not. Init empties the form and forgets both confirmations.
 */
#include "account/sign_up_window.h"

#include "backend/account_rules.h"
#include "platform/device/device.h"

namespace vorn {
namespace {

const Localized MESSAGE_EMAIL_CAN{.ko = "사용할 수 있는 이메일입니다.", .en = "This email is available."};
const Localized MESSAGE_EMAIL_CANT{.ko = "이미 가입되어 있는 이메일입니다.", .en = "This email is already in use."};
const Localized MESSAGE_EMAIL_WRONG{.ko = "잘못된 이메일 형식입니다.", .en = "Invalid email format."};
const Localized MESSAGE_NAME_CAN{.ko = "사용 가능한 닉네임입니다.", .en = "This username is available."};
const Localized MESSAGE_NAME_CANT{.ko = "이미 사용중인 닉네임입니다.", .en = "This username is already in use."};
const Localized MESSAGE_NAME_WRONG{.ko = "잘못된 닉네임 형식입니다.", .en = "Invalid username format."};
const Localized MESSAGE_CHECK_EMAIL{.ko = "이메일 중복확인을 해주세요.", .en = "Please verify your email."};
const Localized MESSAGE_CHECK_NAME{.ko = "닉네임 중복확인을 해주세요.", .en = "Please verify your username."};
const Localized MESSAGE_CHECK_PASSWORD{.ko = "비밀번호가 일치하지 않습니다.", .en = "Password does not match."};
const Localized MESSAGE_SIGNUP_WRONG{.ko = "회원가입에 실패하였습니다.", .en = "Sign up failed."};

}  // namespace

// Uses pointers to members, not to objects, so that one static record serves any window; the code
// applies them to `this`.
struct SignUpWindow::Check {
  Ref<TextField> SignUpWindow::* field;
  Ref<FieldHint> SignUpWindow::* hint;
  std::string SignUpWindow::* confirmed;
  bool (*hasForm)(std::string_view);
  // Asked only once `hasForm` has accepted the text. The reply is true when the text is already
  // taken.
  void (ServerManager::*askIfTaken)(ServerManager::Text, ServerManager::Reply<bool>);
  const Localized &wrong, &taken, &free;
};

// Watch and Verify keep references to these records in their callbacks, so the records have to
// outlive every window; being static, they do.
const SignUpWindow::Check SignUpWindow::kEmailCheck{.field = &SignUpWindow::emailInputField,
                                                    .hint = &SignUpWindow::emailHint,
                                                    .confirmed = &SignUpWindow::confirmedEmail,
                                                    .hasForm = IsEmail,
                                                    .askIfTaken = &ServerManager::SignUpVerifyEmail,
                                                    .wrong = MESSAGE_EMAIL_WRONG,
                                                    .taken = MESSAGE_EMAIL_CANT,
                                                    .free = MESSAGE_EMAIL_CAN};
const SignUpWindow::Check SignUpWindow::kNicknameCheck{.field = &SignUpWindow::nicknameInputField,
                                                       .hint = &SignUpWindow::nicknameHint,
                                                       .confirmed = &SignUpWindow::confirmedNickname,
                                                       .hasForm = HasNicknameForm,
                                                       .askIfTaken = &ServerManager::SignUpVerifyUsername,
                                                       .wrong = MESSAGE_NAME_WRONG,
                                                       .taken = MESSAGE_NAME_CANT,
                                                       .free = MESSAGE_NAME_CAN};

void SignUpWindow::OnCreate() {
  // The phone field is not among these because CheckState does not require a number.
  for (TextField* field : {emailInputField, passwordInputField, passwordCheckInputField, nicknameInputField}) {
    field->onValueChanged.Connect(*this, &SignUpWindow::CheckState);
  }
  for (TextField* field : {passwordInputField, passwordCheckInputField}) {
    // The last argument becomes `stillTyping`: true for each edit, false on the next line for the
    // end of editing.
    field->onValueChanged.Connect(*this, &SignUpWindow::ComparePasswords, true);
    field->onEndEdit.Connect(*this, &SignUpWindow::ComparePasswords, false);
  }
  Watch(kEmailCheck);
  Watch(kNicknameCheck);
  serviceAgreeToggle->onValueChanged.Connect(*this, &SignUpWindow::CheckState);
  emailCheckButton->onClick.Connect(*this, &SignUpWindow::VerifyEmail);
  nicknameCheckButton->onClick.Connect(*this, &SignUpWindow::VerifyUsername);
  signUpButton->onClick.Connect(*this, &SignUpWindow::RegisterAccount);
}

void SignUpWindow::Watch(const Check& check) {
  TextField& field = *(this->*check.field);
  FieldHint& hint = *(this->*check.hint);
  // A verdict belongs to the text it was given for, so any edit removes it.
  field.onValueChanged.Connect(hint, &FieldHint::Clear);
  field.onEndEdit.Connect(hint, [&hint, &check](const std::string& text) {
    // An empty field gets no complaint, so passing through it without typing leaves the hint
    // clear.
    if (!text.empty() && !check.hasForm(text)) hint.Show(Tone::Bad, check.wrong);
  });
  field.onSubmit.Connect(*this, [this, &check] { Verify(check); });
}

void SignUpWindow::Init() {
  // Without this, a text confirmed on an earlier showing could be registered without a new check.
  confirmedEmail = confirmedNickname = "";
  for (TextField* field :
       {emailInputField, passwordInputField, passwordCheckInputField, nicknameInputField, phoneInputField}) {
    field->SetText("");
  }
  for (FieldHint* hint : {emailHint, passwordHint, nicknameHint}) hint->Clear();
  serviceAgreeToggle->SetOn(false);
  signUpFinishPopup->SetActive(false);
  HideNotice();
  // Runs after the fields and the toggle are reset, so the button starts out unusable.
  CheckState();
  emailInputField->Focus();
}

// Looks only at what is filled in and agreed to. Missing confirmations and unequal passwords leave
// the button usable, and RegisterAccount then says which one is in the way.
void SignUpWindow::CheckState() {
  const bool filled = AreFilled({emailInputField, passwordInputField, passwordCheckInputField, nicknameInputField});
  SetUsable(*signUpButton, *signUpText, filled && serviceAgreeToggle->IsOn());
}

// While typing, a repeat that is the beginning of the password is not yet called wrong. With
// "secret", the repeat "sec" passes as long as `stillTyping` is true and is reported when editing
// ends; "sex1" is reported at once. An empty repeat is never reported.
void SignUpWindow::ComparePasswords(bool stillTyping) {
  const std::string password = passwordInputField->Text(), again = passwordCheckInputField->Text();
  if (again.empty() || again == password || (stillTyping && password.starts_with(again))) return passwordHint->Clear();
  passwordHint->Show(Tone::Bad, MESSAGE_CHECK_PASSWORD);
}

void SignUpWindow::VerifyEmail() { Verify(kEmailCheck); }

void SignUpWindow::VerifyUsername() { Verify(kNicknameCheck); }

void SignUpWindow::Verify(const Check& check) {
  // Copied, as the answer is about this text and the field may hold another by then.
  const std::string sent = (this->*check.field)->Text();
  FieldHint& hint = *(this->*check.hint);
  if (!check.hasForm(sent)) return Tell(hint, Tone::Bad, check.wrong);

  hint.ShowWaiting();
  const auto request = [sent, &check](ServerManager::Done done) {
    (*ServerManager::Inst().*check.askIfTaken)(sent, {Forever(), done});
  };
  Ask(request, [this, sent, &check, &hint](std::optional<bool> taken) {
    // Only a real "free" answer equals false; an empty `taken` means no answer came, which is what
    // `!taken` tests below. The text is stored even if the field has changed meanwhile, since the
    // answer still holds for it.
    if (taken == false) this->*check.confirmed = sent;
    // A verdict on a text that has been edited since would mislead.
    if ((this->*check.field)->Text() != sent) return;
    if (!taken) return hint.Show(Tone::Bad, kNoAnswer);
    *taken ? Tell(hint, Tone::Bad, check.taken) : Tell(hint, Tone::Good, check.free);
  });
}

void SignUpWindow::Tell(FieldHint& hint, Tone tone, const Localized& text) {
  hint.Show(tone, text);
  ShowNotice(tone, text);
}

void SignUpWindow::RegisterAccount() {
  // One snapshot is both tested and sent, so the back end gets exactly the values that passed.
  const SignUpData account{
      .email = emailInputField->Text(),
      .email_verified = 1,
      .password = passwordInputField->Text(),
      .password_confirmation = passwordCheckInputField->Text(),
      .username = nicknameInputField->Text(),
      .phone = InternationalPhone(phoneDropdown->options.at(phoneDropdown->Value()), phoneInputField->Text())};
  // The tests stop at the first failure, so one problem is told at a time. If "fox" was confirmed
  // and the field now says "fox2", the nickname test refuses it until "fox2" is checked too.
  if (account.email != confirmedEmail) return Tell(*emailHint, Tone::Bad, MESSAGE_CHECK_EMAIL);
  if (account.username != confirmedNickname) return Tell(*nicknameHint, Tone::Bad, MESSAGE_CHECK_NAME);
  if (account.password_confirmation != account.password) return Tell(*passwordHint, Tone::Bad, MESSAGE_CHECK_PASSWORD);

  AskBehind(
      *BLOCK, [account](ServerManager::Done done) { ServerManager::Inst()->SignUpAccount(account, done); },
      [this, email = account.email](bool success) {
        success ? Finish(email) : ShowNotice(Tone::Bad, MESSAGE_SIGNUP_WRONG);
      });
}

void SignUpWindow::Finish(const std::string& email) {
  signUpFinishPopup->SetActive(true);
  Widgets::MoveFocusTo(*signUpFinishLoginButton);
  // Each registration connects its own address, so an earlier one has to go first or a click would
  // open both.
  signUpFinishButton->onClick.DisconnectAll();
  // The part after the `@` is taken as the mail provider's domain.
  signUpFinishButton->onClick.Connect(*this, Device::OpenUrl, "https://www." + email.substr(email.find('@') + 1));
}

}  // namespace vorn
