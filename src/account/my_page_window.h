#pragma once

#include <array>
#include <string>

#include "account/form_window.h"
#include "platform/storage/files.h"

namespace vorn {

/// The account page. Every change goes to the back end first, and the page's notice tells how it went.
class MyPageWindow : public FormWindow {
 public:
  enum DeleteView { kConfirmation, kDeleted, kDeleteViewCount };

  /// Disabled while there is no picture.
  Ref<Picture> profile;
  Ref<Label> emailText;
  Ref<TextField> usernameText, phoneText;
  Ref<Label> coinText, cashText;
  Ref<Label> walletAddressText;
  Ref<Button> updateUsernameButton, updatePhoneButton;
  Ref<Label> updateUsernameButtonText, updatePhoneButtonText;
  Ref<Toggle> notificationToggle;

  Ref<Object> passwordPanel;
  Ref<TextField> currentPassword, newPassword, newPasswordCheck;
  Ref<Button> passwordUpdateButton;
  Ref<Label> passwordUpdateButtonText;

  Ref<Object> deletePanel;
  std::array<Ref<Object>, kDeleteViewCount> deleteContent;
  Ref<Button> deleteButton;
  Ref<Label> deleteButtonText;
  Ref<Toggle> deleteToggle;
  Ref<FieldHint> deleteHint;

  /// Covers the page while a change is under way.
  Ref<Object> waitingCover;
  /// As last loaded and changed.
  MyPageInfo data;

  void Init() { LoadData(); }
  void LoadData();
  void CheckState();

  void Bt_UpdateProfile();
  void Bt_UpdateNickname();
  void Bt_UpdateTelephone();
  void ToggleNotifaction();

  /// Opens the panel.
  void Bt_UpdatePassword();
  void CheckPasswordState();
  void UpdatePassword();

  /// Opens the panel.
  void Bt_DeleteAccount();
  void CheckDeleteState();
  void DeleteAccount();
  /// Signs out and starts the title again.
  void DeletedAccount();

 private:
  void OnCreate() override;
  void ShowInfo(const MyPageInfo& info);
  void ShowPicture(SpritePtr sprite);
  void UploadPicture(const Path& file);
  void Report(bool success, const Localized& news);
};

/// A slot that shows an item's picture and name.
class InventoryObject : public Component {
 public:
  Ref<Picture> thumbnail;
  Ref<Label> name;

  void SetData(SpritePtr sprite, std::string itemName) {
    thumbnail->sprite = std::move(sprite);
    name->text = std::move(itemName);
  }
};

}  // namespace vorn
