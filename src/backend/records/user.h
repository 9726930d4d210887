#pragma once

#include "backend/records/avatar.h"
#include "backend/records/date_time.h"

namespace vorn {

namespace UserModel {

/// The signed-in user. `id` and `username` are also the player's id and nickname in a room.
struct UserInfo {
  std::string id;
  std::string username;
  std::string email;
  std::string type;
  JSON_FIELDS(id, username, email, type)
};

/// The back end's verdict on a change.
struct Response {
  bool result = false;
  JSON_FIELDS(result)
};

}  // namespace UserModel

enum class UserType : int32_t { SUPER, ADMIN, BASIC };

/// The reply of a login or a refresh. Never log it.
struct AuthData {
  std::string type;
  std::string token;
  std::optional<std::string> refreshToken;
  JSON_FIELDS(type, token, refreshToken)
};

struct VornCoin {
  int32_t vornCoin = 0;
  JSON_FIELDS(vornCoin)
};

struct VornCash {
  int32_t vornCash = 0;
  JSON_FIELDS(vornCash)
};

/// The balances, each missing until somebody has fetched and stored it.
struct CurrentUserData {
  std::optional<VornCoin> coin;
  std::optional<VornCash> cash;
  JSON_FIELDS(coin, cash)
};

/// The newest builds, and whether older ones must be updated.
struct VersionInfo {
  int32_t AndroidVersion = 0;
  bool AndroidVersionUpdate = false;
  int32_t IOSVersion = 0;
  bool IOSVersionUpdate = false;
  JSON_FIELDS(AndroidVersion, AndroidVersionUpdate, IOSVersion, IOSVersionUpdate)
};

struct SignUpData {
  std::string email;
  int32_t email_verified = 0;
  std::string password;
  std::string password_confirmation;
  std::string username;
  std::string phone;
  // The passwords are no keys, so the record's JSON text can be logged.
  JSON_FIELDS(email, email_verified, username, phone)
};

struct UserProfilePicture {
  std::string _id;
  std::string host;
  std::string path;
  std::string extension;
  JSON_FIELDS(_id, host, path, extension)

  std::string url() const { return host + path; }
};

struct MyPageInfo {
  std::string _id;
  std::string email;
  std::string username;
  std::optional<std::string> phone;
  std::string type;
  std::optional<UserAvatarData> avatar;
  DateTime created_at;
  std::optional<UserProfilePicture> profilePic;
  std::string walletAddress;
  JSON_FIELDS(_id, email, username, phone, type, avatar, created_at, profilePic, walletAddress)
};

/// A credit of coins, with its reason.
struct UserTransaction {
  std::string receiverId;
  int32_t vornCoin = 0;
  std::string customMessage;
  JSON_FIELDS(receiverId, vornCoin, customMessage)
};

struct OtherUserId {
  std::string username;
  JSON_FIELDS(username)
};

}  // namespace vorn
