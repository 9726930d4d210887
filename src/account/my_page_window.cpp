/*
 * Fills the account page from separate back-end requests and sends each edit back as a request of
 * its own. `data` holds the values last loaded or accepted, and the name and phone buttons are
 * usable only while their field differs from it. An accepted change is therefore written to `data`
 * first, and Report then runs CheckState to compare again. The password and delete panels are
 * reset each time they are opened and have checks of their own, tied to their fields in OnCreate.
 * Changes to the account run through AskBehind with `waitingCover`.
 */
#include "account/my_page_window.h"

#include "account/local_push.h"
#include "backend/account_rules.h"
#include "core/grouped_number.h"
#include "core/scene_names.h"
#include "platform/device/gallery.h"
#include "platform/device/notifications.h"
#include "platform/log/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

const Localized MESSAGE_PICTURE_SUCCESS{.ko = "프로필사진이 변경되었습니다.", .en = "Picture is updated."};
const Localized MESSAGE_PASSWORD_SUCCESS{.ko = "비밀번호가 변경되었습니다.", .en = "Password is updated."};
const Localized MESSAGE_NICKNAME_SUCCESS{.ko = "닉네임이 변경되었습니다.", .en = "Username is updated."};
const Localized MESSAGE_PHONE_SUCCESS{.ko = "휴대전화 번호가 변경되었습니다.", .en = "Phone number is updated."};
const Localized MESSAGE_FAIL{.ko = "변경에 실패했습니다.\n다시 시도해 주시기 바랍니다.",
                             .en = "Change Failed\nPlease try again."};
const Localized MESSAGE_PASSWORD_FAIL{.ko = "비밀번호가 일치하지 않습니다.", .en = "Password is wrong."};
const Localized kPickerTitle{.ko = "프로필 사진 선택", .en = "Choose a profile picture"};
const Localized kNotDeleted{.ko = "탈퇴하지 못했습니다. 다시 시도해 주세요.",
                            .en = "The account was not deleted. Try again."};

// An empty field never counts as a change, so clearing the phone field does not enable its button.
// `stored` may hold nothing, and then any text differs from it: with no phone on record, "010"
// gives true.
bool IsChanged(const TextField& field, const std::optional<std::string>& stored) {
  return !field.Text().empty() && field.Text() != stored;
}

}  // namespace

void MyPageWindow::OnCreate() {
  for (TextField* field : {usernameText, phoneText}) field->onValueChanged.Connect(*this, &MyPageWindow::CheckState);
  for (TextField* field : {currentPassword, newPassword, newPasswordCheck}) {
    field->onValueChanged.Connect(*this, &MyPageWindow::CheckPasswordState);
  }
  deleteToggle->onValueChanged.Connect(*this, &MyPageWindow::CheckDeleteState);
  passwordUpdateButton->onClick.Connect(*this, &MyPageWindow::UpdatePassword);
  deleteButton->onClick.Connect(*this, &MyPageWindow::DeleteAccount);
  // Passing no sprite disables the picture, so the page starts without one until a download or a
  // pick supplies it.
  ShowPicture(nullptr);
  CheckState();
}

// The three requests are independent and their replies may come in any order, so each handler
// fills only its own part of the page.
void MyPageWindow::LoadData() {
  ServerManager& server = *ServerManager::Inst();
  server.GetMyPageInfo({*this, &MyPageWindow::ShowInfo});
  server.GetUserCash({*this, [this](const VornCash& cash) { cashText->text = GroupedNumber(cash.vornCash); }});
  server.GetUserCoin({*this, [this](const VornCoin& coin) { coinText->text = GroupedNumber(coin.vornCoin); }});
  // The default of 1 makes a device that has never stored the setting show notifications as on.
  notificationToggle->SetOnSilently(LocalSettings::GetInt(LocalPushSystem::NOTIFICATION_KEY, 1) == 1);
}

void MyPageWindow::ShowInfo(const MyPageInfo& info) {
  data = info;
  // From here on "no phone" has one form, an empty optional: the field shows empty text and
  // IsChanged accepts any number typed.
  if (data.phone == kNoPhone) data.phone.reset();
  emailText->text = data.email;
  usernameText->SetText(data.username);
  phoneText->SetText(data.phone.value_or(""));
  if (!data.walletAddress.empty()) walletAddressText->text = data.walletAddress;
  // Has to follow both SetText calls and the new `data`, since it compares the fields with the
  // record.
  CheckState();
  if (!data.profilePic) return;
  // The picture comes later than the texts. If no sprite arrives, the one shown so far stays.
  ServerManager::Inst()->DownloadSpriteFromUrl(data.profilePic->url(), {*this, [this](SpritePtr sprite) {
                                                                          if (sprite) ShowPicture(std::move(sprite));
                                                                        }});
}

void MyPageWindow::ShowPicture(SpritePtr sprite) {
  // Tested before the move on the next line, which takes the pointer out of `sprite`.
  profile->SetEnabled(sprite != nullptr);
  profile->sprite = std::move(sprite);
}

void MyPageWindow::CheckState() {
  SetUsable(*updateUsernameButton, *updateUsernameButtonText, IsChanged(*usernameText, data.username));
  SetUsable(*updatePhoneButton, *updatePhoneButtonText, IsChanged(*phoneText, data.phone));
}

// `news` is used for success only; a failure shows MESSAGE_FAIL whichever change was asked for.
// The callers update `data` before this, so after a saved name CheckState finds field and record
// equal and turns the button off.
void MyPageWindow::Report(bool success, const Localized& news) {
  success ? ShowNotice(Tone::Good, news) : ShowNotice(Tone::Bad, MESSAGE_FAIL);
  CheckState();
}

void MyPageWindow::Bt_UpdateProfile() {
  Gallery::PickPicture(kPickerTitle.Get(), {*this, [this](const std::optional<Path>& file) {
                                              if (file) UploadPicture(*file);
                                            }});
}

// Shows the picked picture without waiting for the back end, and puts the old one back if the
// upload is refused. The file is read once for both: one callback gets the sprite to show, the
// other the bytes to send.
void MyPageWindow::UploadPicture(const Path& file) {
  const auto show = [this](SpritePtr sprite) {
    if (sprite) ShowPicture(std::move(sprite));
  };
  // `previous` is taken now, before the load starts, because by the time the upload is answered
  // `profile` may already show the new picture.
  const auto upload = [this, previous = profile->sprite](const std::optional<Bytes>& bytes) {
    if (!bytes) return;
    AskBehind(
        *waitingCover, [bytes](ServerManager::Done done) { ServerManager::Inst()->UpdateThumbnail(*bytes, done); },
        [this, previous](bool success) {
          if (!success) ShowPicture(previous);
          Report(success, MESSAGE_PICTURE_SUCCESS);
        });
  };
  ServerManager::Inst()->DownloadSpriteFromInternal(file.string(), {*this, show}, {*this, upload});
}

void MyPageWindow::Bt_UpdateNickname() {
  // Repeats the button's own test, so a call with an empty or unchanged name sends nothing.
  if (!IsChanged(*usernameText, data.username)) return;
  // Copied because the field can change before the answer comes: what is stored on success must be
  // the name that was sent.
  const std::string nickname = usernameText->Text();
  AskBehind(
      *waitingCover, [nickname](ServerManager::Done done) { ServerManager::Inst()->UpdateNickname(nickname, done); },
      [this, nickname](bool success) {
        // The city takes the name on its tags from the signed-in user.
        if (success) ServerManager::Inst()->loginedUserInfo.username = data.username = nickname;
        Report(success, MESSAGE_NICKNAME_SUCCESS);
      });
}

void MyPageWindow::Bt_UpdateTelephone() {
  if (!IsChanged(*phoneText, data.phone)) return;
  const std::string phone = phoneText->Text();
  AskBehind(
      *waitingCover, [phone](ServerManager::Done done) { ServerManager::Inst()->UpdatePhone(phone, done); },
      [this, phone](bool success) {
        if (success) data.phone = phone;
        Report(success, MESSAGE_PHONE_SUCCESS);
      });
}

void MyPageWindow::ToggleNotifaction() {
  if (!notificationToggle->IsOn()) Notifications::CancelAll();
  // Stored as 1 or 0, which LoadData reads back by comparing with 1.
  LocalSettings::SetInt(LocalPushSystem::NOTIFICATION_KEY, notificationToggle->IsOn());
}

void MyPageWindow::Bt_UpdatePassword() {
  HideNotice();
  passwordPanel->SetActive(true);
  for (TextField* field : {currentPassword, newPassword, newPasswordCheck}) field->SetText("");
  // Called after the fields are emptied, so that the button is judged on the empty fields and not
  // on what an earlier visit left.
  CheckPasswordState();
  currentPassword->Focus();
}

void MyPageWindow::CheckPasswordState() {
  SetUsable(*passwordUpdateButton, *passwordUpdateButtonText,
            AreFilled({currentPassword, newPassword, newPasswordCheck}));
}

void MyPageWindow::UpdatePassword() {
  // A mistyped repeat is caught before any request is made; the panel stays open with the focus on
  // the repeat.
  if (newPassword->Text() != newPasswordCheck->Text()) {
    newPasswordCheck->Focus();
    return ShowNotice(Tone::Bad, MESSAGE_PASSWORD_FAIL);
  }
  const auto change = [current = currentPassword->Text(), wanted = newPassword->Text()](ServerManager::Done done) {
    ServerManager::Inst()->UpdatePassword(current, wanted, done);
  };
  AskBehind(*waitingCover, change, [this](bool success) {
    // The panel closes on either answer, so another try goes through Bt_UpdatePassword and starts
    // with empty fields.
    passwordPanel->SetActive(false);
    success ? ShowNotice(Tone::Good, MESSAGE_PASSWORD_SUCCESS) : ShowNotice(Tone::Bad, MESSAGE_PASSWORD_FAIL);
  });
}

void MyPageWindow::Bt_DeleteAccount() {
  HideNotice();
  deletePanel->SetActive(true);
  // Puts the first view back, as an earlier success leaves kDeleted showing. The toggle is
  // switched off as well, so consent is given anew at each opening.
  deleteContent[kConfirmation]->SetActive(true);
  deleteContent[kDeleted]->SetActive(false);
  deleteToggle->SetOn(false);
  deleteHint->Clear();
  // Called directly, so the button is right even when the toggle was already off.
  CheckDeleteState();
}

void MyPageWindow::CheckDeleteState() { SetUsable(*deleteButton, *deleteButtonText, deleteToggle->IsOn()); }

void MyPageWindow::DeleteAccount() {
  AskBehind(
      *waitingCover, [](ServerManager::Done done) { ServerManager::Inst()->FreezeAccount(done); },
      [this](bool success) {
        // A failure keeps the confirmation open with the hint, and the player can try again.
        // Success only swaps the views; signing out is left to DeletedAccount.
        deleteContent[kConfirmation]->SetActive(!success);
        deleteContent[kDeleted]->SetActive(success);
        if (success) return;
        Log::Info("탈퇴 실패");
        deleteHint->Show(Tone::Bad, kNotDeleted);
      });
}

void MyPageWindow::DeletedAccount() {
  // Comes before the load because TitleManager::OnStart chooses between home and login by
  // `isLogined`.
  ServerManager::Inst()->SignOut();
  Scenes::LoadAsync(kTitleScene);
}

}  // namespace vorn
