/*
 * Hashes and checks passwords, and keeps the login sessions in the `sessions` table. OpenSession
 * writes one row per token pair and hands the clear tokens out in its result. RefreshSession
 * blanks the refresh half of an old row and then goes through OpenSession for a new pair.
 * UserOfToken and LiveTokenHashes apply the same two tests, expiry and freezing, so a change to
 * one belongs in the other too.
 */
#include "server/store/credentials.h"

#include <sodium.h>

#include "core/cypher_generator.h"
#include "server/refusal.h"
#include "server/store/users.h"

namespace vorn {
namespace {

// The game refreshes on its own clock, which can stand still for long.
constexpr std::chrono::days kTokenLife(7);
constexpr std::chrono::days kRefreshTokenLife(30);
// RandomWord draws from 62 characters, about 5.95 bits each, so 43 of them carry about 256 bits,
// as much as the SHA-256 digest that is stored.
constexpr size_t kTokenLength = 43;
/// The most that fits one block of the cipher.
constexpr size_t kSecretKeyLength = 31;

// Argon2id writes its passes and memory into the hash text, so hashes made with earlier values
// still verify after a change here.
constexpr unsigned kHashPasses = 2;
constexpr size_t kHashMemoryBytes = 19 << 20;

// sodium_init gives 1 when the library is already started, so calling this before every hash is
// fine and a negative result alone is a failure.
void StartHasher() {
  if (sodium_init() < 0) throw std::runtime_error("Cannot start the password hasher");
}

Digest HashOf(std::string_view token) { return Sha256(AsBytes(token)); }

}  // namespace

std::string HashPassword(std::string_view password) {
  StartHasher();
  char hash[crypto_pwhash_argon2id_STRBYTES];
  // A random salt goes into the text, so hashing one password twice gives two different texts.
  // Compare with IsPassword, not with ==.
  if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), kHashPasses, kHashMemoryBytes) != 0) {
    throw std::bad_alloc();
  }
  return hash;
}

bool IsPassword(std::string_view password, const std::string& hash) {
  StartHasher();
  return !hash.empty() && crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

AuthData OpenSession(Database& db, std::string_view userId) {
  Require(!UserById(db, userId).Flag("frozen"), Status::Forbidden, "The account is frozen");
  const AuthData pair{"Bearer", RandomWord(kTokenLength), RandomWord(kTokenLength)};
  // A row goes once both halves are useless. After a refresh on day 2 the refresh half is NULL,
  // yet the row stays until its access token ends on day 7.
  db.Run("DELETE FROM sessions WHERE userId = ?1 AND expiresAt < ?2 AND (refreshHash IS NULL OR refreshExpiresAt < ?2)",
         userId, Timestamp());
  // The values follow the column order of the table: both digests, the user, then the two expiry
  // times.
  db.Run("INSERT INTO sessions VALUES (?, ?, ?, ?, ?)", HashOf(pair.token), HashOf(*pair.refreshToken), userId,
         Timestamp(kTokenLife), Timestamp(kRefreshTokenLife));
  return pair;
}

AuthData RefreshSession(Database& db, std::string_view refreshToken) {
  // One statement both tests the token and spends it, so of two requests with the same token one
  // gets the row and the other is refused.
  const auto session =
      db.First("UPDATE sessions SET refreshHash = NULL WHERE refreshHash = ? AND refreshExpiresAt > ? RETURNING userId",
               HashOf(refreshToken), Timestamp());
  Require(session.has_value(), Status::Unauthorized, "The refresh token is not valid");
  return OpenSession(db, session->Text("userId"));
}

std::optional<std::string> UserOfToken(Database& db, std::string_view token) {
  const auto session = db.First(
      "SELECT userId FROM sessions JOIN users ON _id = userId WHERE tokenHash = ? AND expiresAt > ? AND NOT frozen",
      HashOf(token), Timestamp());
  return session ? std::optional(session->Text("userId")) : std::nullopt;
}

std::vector<Digest> LiveTokenHashes(Database& db, std::string_view userId) {
  std::vector<Digest> hashes;
  for (const Row& session : db.All("SELECT tokenHash FROM sessions JOIN users ON _id = userId WHERE userId = ? AND "
                                   "expiresAt > ? AND NOT frozen",
                                   userId, Timestamp())) {
    Digest& hash = hashes.emplace_back();
    // The digest column is a blob, which Text gives as raw bytes. They are copied into the
    // fixed-size digest, at most its own size.
    session.Text("tokenHash").copy(reinterpret_cast<char*>(hash.data()), hash.size());
  }
  return hashes;
}

void CloseOtherSessions(Database& db, std::string_view userId, std::string_view keptToken) {
  // Deleting a row ends its refresh token as well. If `keptToken` matches no session of the user,
  // all of the user's sessions go.
  db.Run("DELETE FROM sessions WHERE userId = ? AND tokenHash != ?", userId, HashOf(keptToken));
}

std::string EncipheredSecretKey(Database& db) {
  // `name` is the primary key, so later calls make a key that the insert ignores, and the query
  // below reads the first one. That also guarantees a row to read.
  db.Run("INSERT OR IGNORE INTO settings VALUES ('secretKey', ?)",
         CypherGenerator::Encrypt256(RandomWord(kSecretKeyLength)));
  return db.First("SELECT value FROM settings WHERE name = 'secretKey'")->Text("value");
}

}  // namespace vorn
