/*
 * Puts all the families of routes on one router and holds the helpers that several of them use.
 */
#include "server/api/api.h"

#include "server/api/stand_in_provider.h"
#include "server/api/stand_in_text_service.h"

#include "server/store/stored_files.h"

namespace vorn {

void AddAllRoutes(Router& router, const SocialLoginOptions& socialLogin) {
  AddSignInRoutes(router);
  AddSocialLoginRoutes(router, socialLogin);
  AddAccountRoutes(router);
  AddBuildingRoutes(router);
  AddLandRoutes(router);
  AddDealRoutes(router);
  AddAttendanceRoutes(router);
  AddShopRoutes(router);
  AddPersonalWorldRoutes(router);
  AddPetRoutes(router);
  AddMapRoutes(router);
  AddSiteRoutes(router);
  // Follows the same switch as the option itself, so a server without social login does not offer
  // the provider's routes either.
  if (socialLogin.enabled) AddStandInProviderRoutes(router);
  AddStandInTextServiceRoutes(router);
}

Handler ServeFile(std::string_view kind) {
  // The handler keeps only a view of `kind`, so the text has to outlive the router. The callers
  // pass file_kind constants.
  return [kind](const Call& call) { return Response::Download(GetFile(call.db, call.ids[0], kind)); };
}

std::optional<UserProfilePicture> ProfilePictureOf(const Call& call, std::string_view userId) {
  if (!HasFile(call.db, userId, file_kind::kProfilePicture)) return std::nullopt;
  return UserProfilePicture{
      ._id = std::string(userId), .host = call.request.origin, .path = fmt::format("/api/v2/profile-pic/{}", userId)};
}

// No text and an empty text both give no value, which leaves the default to the caller; only a
// text that cannot be parsed is refused.
std::optional<std::string> StoredTime(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  const auto time = DateTime::Parse(*text);
  Require(time.has_value(), Status::BadRequest, "A date is malformed");
  return time->ToText();
}

}  // namespace vorn
