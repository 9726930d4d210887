/*
 * Creates and finds users, and gives players their money, world and slots. AddPlayer builds on
 * AddUser and AddWorld, and the user row has to come first because the other tables refer to it.
 * These functions run several statements without opening a transaction, so they succeed or fail as
 * a whole when the caller wraps them in Database::Transact. E-mails and nicknames are compared by
 * the NOCASE rule of their columns.
 */
#include "server/store/users.h"

#include "backend/account_rules.h"
#include "backend/records/my_world.h"
#include "platform/storage/utf8.h"
#include "server/refusal.h"
#include "server/store/pose.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr size_t kMaxNicknameLength = 32;
/// Leaves room for a number.
constexpr size_t kMaxWishLength = 16;

bool IsNickname(std::string_view text) { return HasNicknameForm(text) && Utf8::Length(text) <= kMaxNicknameLength; }

// Leaving out `forUserId` lets a user change just the letter case of their own nickname, such as
// "ann" to "Ann". For AddUser the id is new and excludes nobody.
void RequireFreeNickname(Database& db, std::string_view username, std::string_view forUserId) {
  Require(IsNickname(username), Status::BadRequest, "The nickname is malformed");
  Require(!db.First("SELECT 1 FROM users WHERE username = ? AND _id != ?", username, forUserId), Status::Conflict,
          "The nickname is taken");
}

}  // namespace

bool IsEmailTaken(Database& db, std::string_view email) {
  return db.First("SELECT 1 FROM users WHERE email = ?", email).has_value();
}

bool IsNicknameTaken(Database& db, std::string_view username) {
  return db.First("SELECT 1 FROM users WHERE username = ?", username).has_value();
}

std::string AddUser(Database& db, const NewUser& user) {
  const std::string id = NewId("us");
  Require(IsEmail(user.email), Status::BadRequest, "The e-mail is malformed");
  // The UNIQUE columns would stop a duplicate anyway, but as a database error; asking first gives
  // the client a proper refusal.
  Require(!IsEmailTaken(db, user.email), Status::Conflict, "The e-mail is taken");
  RequireFreeNickname(db, user.username, id);
  db.Run("INSERT INTO users (_id, email, username, passwordHash, phone, created_at) VALUES (?, ?, ?, ?, ?, ?)", id,
         user.email, user.username, user.passwordHash, user.phone, Timestamp());
  return id;
}

std::string AddWorld(Database& db, std::string_view userId, std::string_view title) {
  const std::string id = NewId("mw");
  const std::string now = Timestamp();
  // ?4 is used twice, so both times start out equal. `userId` is unique in this table, so a second
  // world for the same user throws.
  db.Run("INSERT INTO worlds (_id, userId, title, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?4)", id, userId,
         title, now);
  // The slots refer to the world and so follow it. Each type counts its positions from 0, and each
  // slot starts with no building and the default pose.
  for (const char* type : {"outdoor", "indoor"}) {
    for (int index = 0; index < kMyWorldSlotsPerType; ++index) {
      db.Run("INSERT INTO worldSlots VALUES (?1, ?2, ?3, ?4, NULL, ?5, ?6, ?6)", NewId("mv"), id, type, index,
             ToJson(BuildingPose()), now);
    }
  }
  return id;
}

std::string AddPlayer(Database& db, const NewUser& user) {
  const std::string id = AddUser(db, user);
  Credit(db, id, kWelcomeMoney, "welcome");
  AddWorld(db, id, user.username);
  return id;
}

void RenameUser(Database& db, std::string_view userId, std::string_view username) {
  RequireFreeNickname(db, username, userId);
  // An unknown id changes nothing and raises no error. The title that AddPlayer took from the
  // nickname stays as it was.
  db.Run("UPDATE users SET username = ? WHERE _id = ?", username, userId);
}

Row UserById(Database& db, std::string_view userId) {
  return Found(db.First("SELECT * FROM users WHERE _id = ?", userId), "user");
}

Row UserByEmail(Database& db, std::string_view email) {
  return Found(db.First("SELECT * FROM users WHERE email = ?", email), "user");
}

// The random part keeps these addresses distinct, as the UNIQUE `email` column demands.
std::string PlaceholderEmail() { return NewId("player") + "@lumbrovanter.invalid"; }

std::string FreeNickname(Database& db, std::string_view wish) {
  std::u32string letters = Utf8::Decode(wish);
  std::erase_if(letters, std::not_fn(IsNicknameLetter));
  // The cut is made on decoded characters, so it cannot split one in the middle of its bytes.
  const std::string stem = letters.empty() ? "Player" : Utf8::Encode(letters.substr(0, kMaxWishLength));
  std::string name = stem;
  // If "Ann" and "Ann2" are taken, the result is "Ann3". The name is not reserved: it can be lost
  // to somebody else until the user is added, unless both happen in one transaction.
  for (int number = 2; IsNicknameTaken(db, name); ++number) name = stem + std::to_string(number);
  return name;
}

void AddIdentity(Database& db, std::string_view provider, std::string_view subject, std::string_view userId) {
  // A pair of provider and subject belongs to one user, and adding it again throws. One user may
  // have several identities.
  db.Run("INSERT INTO identities VALUES (?, ?, ?)", provider, subject, userId);
}

std::optional<std::string> UserOfIdentity(Database& db, std::string_view provider, std::string_view subject) {
  const auto known = db.First("SELECT userId FROM identities WHERE provider = ? AND subject = ?", provider, subject);
  return known ? std::optional(known->Text("userId")) : std::nullopt;
}

}  // namespace vorn
