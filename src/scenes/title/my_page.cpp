/*
 * Fills the account page: two cards in the home's column show and change the player's data, while
 * the password and delete dialogs, the waiting cover and the notice go into the overlays. The
 * builders lay out widgets and store references to them in one MyPageWindow, whose methods the
 * clicks call. That window is added to the overlays, not to the column, and must exist before the
 * builders that write into it. Order in the overlays counts too, as later parts lie over earlier
 * ones.
 */
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kPortraitSize = 200, kSaveWidth = 176;
const Localized kCancel{.ko = "취소", .en = "Cancel"};
const Localized kChangePassword{.ko = "비밀번호 변경", .en = "Change password"};
const Localized kDeleteAccount{.ko = "회원 탈퇴", .en = "Delete account"};

// Returns the amount's label, not the tile, because the amount is the part that changes. It shows
// a dash until a balance is written into it.
Label& Balance(Object& row, const Localized& name, Currency currency) {
  Object& tile = ListRow(row, name.en);
  LayoutOf(tile).padding = {kMargin, kGap};
  CurrencyIcon(tile, currency);
  Caption(tile, name);
  Label& amount = Flex(OneLine(Strong(tile, Verbatim("-"))));
  // Flex gives the label the rest of the tile, and this moves the number to its right edge.
  amount.alignment.x = 1;
  return amount;
}

void BuildProfile(Object& card, MyPageWindow& page) {
  Object& row = Row(card, kCardPadding);
  // The portrait stacks its parts in the order they are made: placeholder icon, picture, badge.
  // The badge has to come last to lie over the picture.
  Object& portrait = Sized(Box(row, "Profile picture", kPrimarySoft, kRound), Vec2(kPortraitSize)).object;
  Tinted(Icon(portrait, "person", kPortraitSize * 0.6f), kPrimary.WithAlpha(0.5f));
  page.profile = Stretch(Box(portrait, "Picture", kWhite, kRound));
  page.profile->cropToFill = true;
  Picture& badge = Place(Box(portrait, "Badge", kPrimary, kRound), Anchor::BottomRight, {}, Vec2(9 * kStep));
  badge.outline = {kCard, kStep / 2};
  Icon(badge.object, "photo_camera", kBodySize + kStep / 2);
  // The whole portrait takes the tap, so the badge needs no handler of its own.
  Tappable(portrait).onClick.Connect(page, &MyPageWindow::Bt_UpdateProfile);

  Object& facts = Flex(Column(row));
  page.emailText = OneLine(Strong(Labelled(facts, {.ko = "이메일", .en = "Email"}), Verbatim("-")));
  page.walletAddressText = OneLine(Body(Labelled(facts, {.ko = "지갑 주소", .en = "Wallet address"}), Verbatim("-")));

  Object& balances = ButtonRow(card);
  page.coinText = Balance(balances, {.ko = "코인", .en = "Coins"}, Currency::Coin);
  page.cashText = Balance(balances, {.ko = "캐시", .en = "Cash"}, Currency::Cash);
}

// Builds a label over a text field with a save button. Each such pair is a form by itself, so the
// username and the phone number are saved apart.
std::pair<Ref<TextField>, Ref<Button>> SavedField(Object& card, const Localized& label, const Localized& placeholder) {
  Object& row = Row(Labelled(card, label));
  TextField& field = Flex(BareField(row, label.en, placeholder));
  // The caption is the same on both rows, so the object's name tells them apart: "Save Username"
  // and "Save Phone".
  Button& save = Sized(Named(PrimaryButton(row, {.ko = "변경", .en = "Save"}), "Save " + label.en), {kSaveWidth, 0});
  Form({field}, save);
  return {field, save};
}

void BuildDetails(Object& card, MyPageWindow& page) {
  // Assigns both members at once. The next two lines dereference the button, so they have to
  // follow.
  std::tie(page.usernameText, page.updateUsernameButton) =
      SavedField(card, {.ko = "닉네임", .en = "Username"}, {.ko = "한글, 영문, 숫자", .en = "Letters and digits"});
  page.updateUsernameButtonText = LabelOf(*page.updateUsernameButton);
  page.updateUsernameButton->onClick.Connect(page, &MyPageWindow::Bt_UpdateNickname);
  std::tie(page.phoneText, page.updatePhoneButton) =
      SavedField(card, {.ko = "휴대전화", .en = "Phone"}, {.ko = "등록된 번호가 없어요", .en = "No number yet"});
  page.updatePhoneButtonText = LabelOf(*page.updatePhoneButton);
  page.updatePhoneButton->onClick.Connect(page, &MyPageWindow::Bt_UpdateTelephone);

  // Created switched on and connected only afterwards, so that the starting value does not reach
  // the handler as a change.
  page.notificationToggle = SwitchRow(card, {.ko = "펫 알림 받기", .en = "Pet reminders"}, true);
  page.notificationToggle->onValueChanged.Connect(page, &MyPageWindow::ToggleNotifaction);
  SecondaryButton(card, kChangePassword, "lock").onClick.Connect(page, &MyPageWindow::Bt_UpdatePassword);
}

void BuildPasswordPanel(Object& overlays, MyPageWindow& page) {
  const auto dialog = Dialog(overlays, "Password panel", kChangePassword);
  page.currentPassword = PasswordField(dialog.body, {.ko = "현재 비밀번호", .en = "Current password"});
  page.newPassword = PasswordField(dialog.body, {.ko = "새 비밀번호", .en = "New password"});
  page.newPasswordCheck = PasswordField(dialog.body, {.ko = "새 비밀번호 확인", .en = "Repeat new password"});
  page.passwordUpdateButton = PrimaryButton(dialog.body, {.ko = "변경하기", .en = "Change"});
  page.passwordUpdateButtonText = LabelOf(*page.passwordUpdateButton);
  Form({*page.currentPassword, *page.newPassword, *page.newPasswordCheck}, *page.passwordUpdateButton);
  page.passwordPanel = StartHidden(dialog.root);
}

// Puts two columns into one dialog, the question and the farewell, and stores both with the
// window.
void BuildDeletePanel(Object& overlays, MyPageWindow& page) {
  // Once the account is gone, the only way on is the one that signs out.
  const auto dialog = Dialog(overlays, "Delete panel", kDeleteAccount, {880, 0}, Closing::None);
  Centred(dialog.title);
  Object& asking = Column(dialog.body, kMargin);
  Emblem(asking, "warning", kBad);
  Centred(Body(asking, {.ko = "탈퇴하면 이 계정의 코인과 건물, 월드를\n더 이상 쓸 수 없어요.",
                        .en = "You will lose this account's coins,\nits buildings and its world."}));
  page.deleteToggle =
      CheckBox(asking, {.ko = "되돌릴 수 없음을 확인했습니다", .en = "I understand that this is for good"});
  Object& choices = ButtonRow(asking);
  // Cancelling, by button or by back key, only hides the panel; the page and its window stay as
  // they are.
  BackKey(SecondaryButton(choices, kCancel)).onClick.Connect(dialog.root, &Object::SetActive, false);
  page.deleteButton = DangerButton(choices, {.ko = "탈퇴하기", .en = "Delete"});
  page.deleteButtonText = LabelOf(*page.deleteButton);
  page.deleteHint = Hint(asking);

  Object& done = Column(dialog.body, kMargin);
  Emblem(done, "waving_hand", kPrimary);
  Centred(Body(done, {.ko = "탈퇴가 완료되었습니다.\n그동안 함께해 주셔서 고마워요.",
                      .en = "Your account has been deleted.\nThank you for walking with us."}));
  BackKey(PrimaryButton(done, {.ko = "처음으로", .en = "Back to the start"}))
      .onClick.Connect(page, &MyPageWindow::DeletedAccount);
  // The order is fixed: index 0 is the question, index 1 the farewell.
  page.deleteContent = {asking, done};
  page.deletePanel = StartHidden(dialog.root);
}

}  // namespace

MyPageWindow& BuildMyPage(Object& column, Object& overlays) {
  auto& page = overlays.Add<MyPageWindow>();
  page.blushColor = page.normalColor;
  BuildProfile(Card(column, "Profile"), page);
  BuildDetails(Card(column, "Details"), page);
  Button& leave = TextButton(column, kDeleteAccount);
  Tinted(LabelOf(leave), kBad);
  leave.onClick.Connect(page, &MyPageWindow::Bt_DeleteAccount);

  BuildPasswordPanel(overlays, page);
  BuildDeletePanel(overlays, page);
  // Made after both dialogs so that it covers them too, and before the notice, which stays
  // readable above it.
  page.waitingCover = WaitingCover(overlays, "Saving");
  BuildNotice(overlays, page);
  return page;
}

}  // namespace vorn
