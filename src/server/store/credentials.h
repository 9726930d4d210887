#pragma once

#include "backend/records/user.h"
#include "platform/crypto/crypto.h"
#include "server/store/database.h"

namespace vorn {

/// Argon2id. Both are slow on purpose: call them outside a transaction.
std::string HashPassword(std::string_view password);
/// False for an empty hash.
bool IsPassword(std::string_view password, const std::string& hash);

/// Refuses a frozen user. Of each token, only the SHA-256 of its text is stored.
AuthData OpenSession(Database& db, std::string_view userId);
/// Uses the refresh token up. The access token that came with it lasts its time, for the requests under way.
AuthData RefreshSession(Database& db, std::string_view refreshToken);
/// Empty for an unknown or expired token, and for a frozen user's.
std::optional<std::string> UserOfToken(Database& db, std::string_view token);
/// The hashes of the access tokens that UserOfToken takes for this user.
std::vector<Digest> LiveTokenHashes(Database& db, std::string_view userId);
void CloseOtherSessions(Database& db, std::string_view userId, std::string_view keptToken);

/// The administration key of this data folder, enciphered. The first call makes it.
std::string EncipheredSecretKey(Database& db);

}  // namespace vorn
