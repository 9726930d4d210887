/*
 * Builds the sign-up menu: a logo, a card with the form, and the popup that greets the new player.
 * BuildSignUpMenu puts a SignUpWindow on the menu's object and hands it to the builders, which
 * store their widgets in it. The fields must be stored before Form gathers them. The popup, the
 * waiting cover and the notice come last, in this order, so that each lies over the one before.
 */
#include "account/calling_codes.h"
#include "account/sign_up_window.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kCheckWidth = 200, kCallingCodeWidth = 300;
/// The back end's limits.
constexpr int kMaxEmailLength = 254, kMaxNicknameLength = 32, kMaxPhoneLength = 20;

// Carries references to widgets that stand on the card; it owns nothing and can be dropped once
// the form has copied them.
struct CheckedField {
  TextField& field;
  Button& check;
  FieldHint& hint;
};

CheckedField FieldWithCheck(Object& card, const Localized& label, const Localized& placeholder, int maxLength) {
  const auto [row, hint] = LabelledRow(card, label);
  TextField& field = Flex(BareField(row, label.en, placeholder));
  field.maxLength = maxLength;
  Button& check = Sized(SecondaryButton(row, {.ko = "중복확인", .en = "Check"}), {kCheckWidth, 0});
  // Both check buttons have the same caption, so their names differ: "Check Email" and "Check
  // Username".
  return {field, Named(check, "Check " + label.en), hint};
}

void BuildFields(Object& card, SignUpWindow& form) {
  const auto email =
      FieldWithCheck(card, {.ko = "이메일", .en = "Email"}, Verbatim("name@example.com"), kMaxEmailLength);
  form.emailInputField = email.field;
  form.emailCheckButton = email.check;
  form.emailHint = email.hint;

  form.passwordInputField = PasswordField(card, {.ko = "비밀번호", .en = "Password"},
                                          {.ko = "비밀번호를 정해 주세요", .en = "Choose a password"});
  form.passwordCheckInputField = PasswordField(card, {.ko = "비밀번호 확인", .en = "Repeat password"},
                                               {.ko = "한 번 더 입력해 주세요", .en = "Once more"});
  // One hint serves both password fields. It hangs on the second field's parent, so that field has
  // to exist first, and it takes the corner where LabelledRow puts its hints.
  form.passwordHint = Place(Hint(*form.passwordCheckInputField->object.Parent()), Anchor::TopRight);

  const auto nickname = FieldWithCheck(card, {.ko = "닉네임", .en = "Username"},
                                       {.ko = "한글, 영문, 숫자", .en = "Letters and digits"}, kMaxNicknameLength);
  form.nicknameInputField = nickname.field;
  form.nicknameCheckButton = nickname.check;
  form.nicknameHint = nickname.hint;

  Object& phone = Row(Labelled(card, {.ko = "휴대전화 (선택)", .en = "Phone (optional)"}));
  form.phoneDropdown = Sized(DropDownBox(phone, "Calling code"), {kCallingCodeWidth, 0});
  // The helper sits on the drop-down's own object but still needs the reference, so the drop-down
  // is stored in the form first.
  form.phoneDropdown->object.Add<TempDropDown>().dropdown = form.phoneDropdown;
  form.phoneInputField = Flex(BareField(phone, "Phone", Verbatim("01012345678")));
  form.phoneInputField->maxLength = kMaxPhoneLength;
}

void BuildFinishPopup(Object& menu, SignUpWindow& form, TitleManager& title) {
  const auto dialog =
      Dialog(menu, "Signed up", {.ko = "가입을 환영해요!", .en = "Welcome aboard!"}, {880, 0}, Closing::None);
  Centred(dialog.title);
  Emblem(dialog.body, "celebration", kGood);
  Centred(Body(dialog.body, {.ko = "계정이 만들어졌어요.\n인증메일이 도착했다면 먼저 확인해 주세요.",
                             .en = "Your account has been made.\nIf a confirmation mail arrives, open it first."}));
  Button& logIn = BackKey(PrimaryButton(dialog.body, {.ko = "로그인하러 가기", .en = "Go to login"}));
  // The address is read from the form at the click, not now, when nobody has signed up yet. The
  // form is captured by reference, which holds because it and this button belong to the same menu.
  logIn.onClick.Connect(title, [&title, &form] { title.TitleLoginAs(form.confirmedEmail); });
  form.signUpFinishLoginButton = logIn;
  form.signUpFinishButton = TextButton(dialog.body, {.ko = "메일함 열기", .en = "Open my mail"}, "mail");
  form.signUpFinishPopup = StartHidden(dialog.root);
}

}  // namespace

Object& BuildSignUpMenu(Object& canvas, TitleManager& title) {
  Object& menu = Layer(canvas, "Sign-up");
  auto& form = menu.Add<SignUpWindow>();
  form.blushColor = form.normalColor;
  Place(BuildLogo(menu, 0.8f), Anchor::Top, {0, 160});

  Object& card = Place(Card(menu, "Card"), Anchor::Bottom, {0, kCardPadding}, {kTitleCardWidth, 0});
  Heading(card, {.ko = "계정 만들기", .en = "Create your account"});
  BuildFields(card, form);
  form.serviceAgreeToggle =
      CheckBox(card, {.ko = "서비스 이용약관에 동의합니다", .en = "I agree to the terms of service"});
  form.signUpButton = Sized(PrimaryButton(card, {.ko = "회원가입", .en = "Sign up"}), {0, kBigButtonHeight});
  form.signUpText = LabelOf(*form.signUpButton);
  // The text fields from top to bottom; the calling code and the consent box are not in the list.
  Form({*form.emailInputField, *form.passwordInputField, *form.passwordCheckInputField, *form.nicknameInputField,
        *form.phoneInputField},
       *form.signUpButton);

  BackToOpeningButton(menu, title);
  LanguageButton(menu, title);
  BuildFinishPopup(menu, form, title);
  form.BLOCK = WaitingCover(menu, "Signing up");
  BuildNotice(menu, form);
  return menu;
}

}  // namespace vorn
