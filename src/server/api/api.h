#pragma once

#include "backend/records/user.h"
#include "server/api/router.h"

namespace vorn {

struct SocialLoginOptions {
  /// Some providers' bodies prove nothing about who sent them, so this is for a server on loopback only.
  bool enabled = false;

  /// Where Discord's codes are redeemed: "/oauth2/token" and "/users/@me" lie under it. Empty: the
  /// stand-in provider of this server.
  std::string discordApi;
  std::string discordClientId;
  std::string discordClientSecret;
  std::string discordRedirectUri;
};

void AddAllRoutes(Router& router, const SocialLoginOptions& socialLogin);

// One family of endpoints each, in the file of the same name.
void AddSignInRoutes(Router& router);
void AddSocialLoginRoutes(Router& router, const SocialLoginOptions& options);
void AddAccountRoutes(Router& router);
void AddBuildingRoutes(Router& router);
void AddLandRoutes(Router& router);
void AddDealRoutes(Router& router);
void AddAttendanceRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddPersonalWorldRoutes(Router& router);
void AddPetRoutes(Router& router);
void AddMapRoutes(Router& router);
void AddSiteRoutes(Router& router);

/// Answers with the stored file of that kind whose owner is the route's first id.
Handler ServeFile(std::string_view kind);
/// Empty when the user has none.
std::optional<UserProfilePicture> ProfilePictureOf(const Call& call, std::string_view userId);
/// A date that an operator sent, in the stored form. Refuses a text that is none.
std::optional<std::string> StoredTime(const std::optional<std::string>& text);

}  // namespace vorn
