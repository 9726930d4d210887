#pragma once

#include "server/store/database.h"

namespace vorn {

constexpr size_t kMaxPhoneLength = 40;

/// Both ignore letter case.
bool IsEmailTaken(Database& db, std::string_view email);
bool IsNicknameTaken(Database& db, std::string_view username);

struct NewUser {
  std::string email;
  std::string username;
  /// Without one, no password signs the user in.
  std::optional<std::string> passwordHash;
  std::optional<std::string> phone;
};

/// A bare user, with no money and no world. Gives the id; refuses a malformed or taken e-mail or nickname.
std::string AddUser(Database& db, const NewUser& user);
/// A user who will play: with the welcome money and a personal world.
std::string AddPlayer(Database& db, const NewUser& user);
/// A public world of the default theme with its empty slots of both types, for a user who has none. Gives its id.
std::string AddWorld(Database& db, std::string_view userId, std::string_view title);
void RenameUser(Database& db, std::string_view userId, std::string_view username);

/// The whole row. Both refuse an unknown user.
/// The `type` of an account that may act on other players' things; an ordinary one is "BASIC".
inline constexpr const char* kAdminType = "ADMIN";
Row UserById(Database& db, std::string_view userId);
Row UserByEmail(Database& db, std::string_view email);

/// An address that no mail reaches, for a user who came without one.
std::string PlaceholderEmail();

/// `wish` without the letters that a nickname cannot have, and with a number added if it is taken.
std::string FreeNickname(Database& db, std::string_view wish);

/// An identity is who a user is to somebody else, such as a login provider.
void AddIdentity(Database& db, std::string_view provider, std::string_view subject, std::string_view userId);
std::optional<std::string> UserOfIdentity(Database& db, std::string_view provider, std::string_view subject);

}  // namespace vorn
