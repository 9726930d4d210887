/*
 * Builds the title's opening menu, which offers sign-up and login, and the login menu with its
 * email form and provider buttons. The controls are stored in TitleManager's fields, and their
 * clicks are not connected here. The provider buttons go to BuildProviderLogins together with the
 * Cancel of the waiting overlay.
 */
#include "scenes/title/provider_logins.h"
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

const Localized kLogIn{.ko = "로그인", .en = "Log in"};
const Localized kSignUp{.ko = "회원가입", .en = "Sign up"};

// Returns the button on the disc alone; the caption below it is outside the tappable area. The
// disc's parent is the column that holds both.
Button& ProviderButton(Object& row, const Localized& name, const std::string& icon, Color face, Color ink) {
  Object& column = Column(row, kStep);
  Picture& disc = Sized(Box(column, name.en, face, kRound), Vec2(kTapSize + kGap));
  // A disc in the card's own colour would vanish against the card, so it gets an outline.
  if (face == kCard) disc.outline = {kLine, 3};
  // A one-character icon is drawn as a letter, anything longer is taken as an icon's name: "G"
  // becomes text, "apple" an icon. The size counts bytes, so a single non-ASCII letter would be
  // taken for a name.
  if (icon.size() == 1) {
    Centred(Tinted(Heading(disc.object, Verbatim(icon)), ink));
  } else {
    Tinted(Icon(disc.object, icon, kIconSize + kStep), ink);
  }
  Centred(Caption(column, name));
  return Tappable(disc.object);
}

// Both dividers flex, so they share the spare width and keep the caption in the middle.
void RuledCaption(Object& parent, const Localized& text) {
  Object& row = Row(parent, kMargin);
  Flex(Divider(row));
  Caption(row, text);
  Flex(Divider(row));
}

/// Returns its Cancel.
Button& BuildWaitingOverlay(Object& parent, TitleManager& title) {
  // loginLoding holds the whole cover, providerWaiting only the message and Cancel inside it, so
  // the two can be shown separately.
  title.loginLoding = WaitingCover(parent, "Logging in");
  Object& waiting = Sized(Column(title.loginLoding->Child(0), kMargin), {640, 0});
  title.providerWaiting = waiting;
  Centred(Strong(waiting, {.ko = "브라우저에서 로그인해 주세요", .en = "Complete the login in your browser"}));
  return BackKey(SecondaryButton(waiting, {.ko = "취소", .en = "Cancel"}));
}

void BuildProviders(Object& card, Object& overlays, TitleManager& title) {
  RuledCaption(card, {.ko = "다른 계정으로 로그인", .en = "or continue with"});
  Object& row = ButtonRow(card);
  // Initialisers run in the order written, which also sets the order of the buttons in the row.
  // Cancel is built under the overlays instead.
  const ProviderButtons buttons{
      .apple = ProviderButton(row, Verbatim("Apple"), "apple", kInk, kWhite),
      .discord = ProviderButton(row, Verbatim("Discord"), "discord", Color::Hex(0x5865F2), kWhite),
      .facebook = ProviderButton(row, Verbatim("Facebook"), "facebook", Color::Hex(0x1877F2), kWhite),
      .google = ProviderButton(row, Verbatim("Google"), "G", kCard, kPrimary),
      .kakao = ProviderButton(row, {.ko = "카카오", .en = "Kakao"}, "chat_bubble", Color::Hex(0xFEE500), kInk),
      .cancel = BuildWaitingOverlay(overlays, title)};
  // Takes the column, not just the disc, so that the caption is hidden along with the button.
  title.ANDROID_Object = {StartHidden(*buttons.google.object.Parent())};
  BuildProviderLogins(title, buttons);
}

}  // namespace

Object& BuildOpeningMenu(Object& canvas, TitleManager& title) {
  Object& menu = Layer(canvas, "Opening");
  Place(BuildLogo(menu), Anchor::Top, {0, 160});

  Object& card =
      Place(Card(menu, "Card"), Anchor::Bottom, {0, 2 * kCardPadding}, {kTitleCardWidth - 2 * kCardPadding, 0});
  Centred(
      Strong(card, {.ko = "서울과 부산을 함께 걷고, 짓고, 즐겨요", .en = "Walk, build and play in Seoul and Busan"}));
  Object& choices = ButtonRow(card);
  title.titleSignUpBtn = Sized(SecondaryButton(choices, kSignUp), {0, kBigButtonHeight});
  title.titleLoginBtn = Sized(PrimaryButton(choices, kLogIn), {0, kBigButtonHeight});
  LanguageButton(menu, title);
  return menu;
}

Object& BuildLoginMenu(Object& canvas, Object& overlays, TitleManager& title) {
  Object& menu = Layer(canvas, "Login");
  Place(BuildLogo(menu, 0.8f), Anchor::Top, {0, 160});

  Object& card = Place(Card(menu, "Card"), Anchor::Bottom, {0, kCardPadding}, {kTitleCardWidth, 0});
  Heading(card, {.ko = "다시 만나 반가워요", .en = "Welcome back"});
  title.idInputField = InputField(card, {.ko = "이메일", .en = "Email"}, Verbatim("name@example.com"));
  title.pwdInputField =
      PasswordField(card, {.ko = "비밀번호", .en = "Password"}, {.ko = "비밀번호를 입력하세요", .en = "Your password"});
  title.rememberToggle = CheckBox(card, {.ko = "이메일 기억하기", .en = "Remember my email"});
  title.loginBtn = Sized(PrimaryButton(card, kLogIn), {0, kBigButtonHeight});
  // Both fields and the button are dereferenced here, so they must have been built first.
  Form({*title.idInputField, *title.pwdInputField}, *title.loginBtn);
  BuildProviders(card, overlays, title);

  Object& newcomer = Row(card, 0);
  LayoutOf(newcomer).alignment = Vec2(0.5f);
  Tinted(Body(newcomer, {.ko = "처음 오셨나요?", .en = "New here?"}), kMuted);
  title.signUpBtn = TextButton(newcomer, kSignUp);

  BackToOpeningButton(menu, title);
  LanguageButton(menu, title);
  return menu;
}

}  // namespace vorn
