/*
 * Turns what a provider said about somebody into a session on this server. ProfileOf reads the
 * body's "meta" in the way its "type" calls for and reduces it to a Profile; FindOrAddUser then
 * finds the user by provider and subject, or adds one, and OpenSession fills the tokens. The
 * exchange with Discord may wait on the network, so it is finished before LogIn opens its
 * transaction.
 */
#include "backend/account_rules.h"
#include "platform/storage/utf8.h"
#include "server/api/api.h"
#include "server/api/stand_in_provider.h"
#include "server/store/credentials.h"
#include "server/store/users.h"

namespace vorn {
namespace {

constexpr size_t kMaxSubjectBytes = 256;

/// Who somebody is to a provider. Only the subject tells people apart.
struct Profile {
  std::string subject;
  std::string name;
  std::string email;
};

/// Providers leave members out, and some write an id as a number.
std::string TextOf(const Json& value) {
  // The integer 2000000001 becomes the text "2000000001". Anything that is neither text nor
  // integer becomes empty, which LogIn refuses when it is the subject.
  return value.IsText() ? value.AsText() : value.IsInteger() ? value.Dump() : "";
}

Profile AppleProfile(const Json& identityToken) {
  const auto pieces = Split(identityToken.AsText(), '.');
  // The token has the form header.payload.signature, and the claims are in the middle piece.
  // Another number of pieces, or a middle one that is not base64url, counts as malformed.
  const auto payload = pieces.size() == 3 ? FromBase64(pieces[1], Base64::Url) : std::nullopt;
  Require(payload.has_value(), Status::BadRequest, "The identity token is malformed");
  const Json claims = Json::Parse(AsText(*payload));
  return {TextOf(claims["sub"]), TextOf(claims["name"]), TextOf(claims["email"])};
}

Json AskDiscord(HttpRequest& request) {
  const HttpResponse& response = request.SendAndWait();
  Require(response.Ok(), Status::Unauthorized, "Discord did not confirm the code: " + response.error);
  return Json::Parse(response.Text());
}

Profile DiscordProfile(const std::string& code, const SocialLoginOptions& options) {
  if (options.discordApi.empty()) {
    // Without Discord's own service, the stand-in provider of this server issued the code.
    const auto user = RedeemStandInDiscordCode(code);
    Require(user.has_value(), Status::Unauthorized, "The stand-in provider did not confirm the code");
    return {TextOf((*user)["id"]), TextOf((*user)["username"]), TextOf((*user)["email"])};
  }
  // The order is fixed: the code is first exchanged for an access token, and that token then
  // authorises the question of who the user is. AskDiscord ends the login if either answer is not
  // Ok.
  HttpRequest redeem(HttpMethod::Post, options.discordApi + "/oauth2/token");
  redeem.SetForm({{"grant_type", "authorization_code"},
                  {"client_id", options.discordClientId},
                  {"client_secret", options.discordClientSecret},
                  {"code", code},
                  {"redirect_uri", options.discordRedirectUri}});
  HttpRequest whoAmI(HttpMethod::Get, options.discordApi + "/users/@me");
  whoAmI.SetHeader("Authorization", "Bearer " + AskDiscord(redeem)["access_token"].AsText());
  const Json user = AskDiscord(whoAmI);
  return {TextOf(user["id"]), TextOf(user["username"]), TextOf(user["email"])};
}

Profile ProfileOf(std::string_view provider, const Json& meta, const SocialLoginOptions& options) {
  if (provider == "apple") return AppleProfile(meta);
  if (provider == "discord") return DiscordProfile(meta["code"].AsText(), options);
  if (provider == "kakaotalk") {
    // Here the nickname and the e-mail sit in nested objects, unlike the flat shape that the last
    // two providers share.
    return {TextOf(meta["id"]), TextOf(meta["properties"]["nickname"]), TextOf(meta["kakao_account"]["email"])};
  }
  // Refusing other names here keeps identities from being stored under an unknown provider.
  Require(provider == "facebook" || provider == "googleMobile", Status::BadRequest, "No such provider");
  return {TextOf(meta["id"]), TextOf(meta["name"]), TextOf(meta["email"])};
}

/// An e-mail that another account has is no proof of being that account's owner, so the newcomer goes without.
std::string FindOrAddUser(Database& db, std::string_view provider, const Profile& profile) {
  // A known person keeps the same user even if the name or e-mail at the provider has changed
  // since; neither is copied over.
  if (const auto known = UserOfIdentity(db, provider, profile.subject)) return *known;
  const bool keepsEmail = IsEmail(profile.email) && !IsEmailTaken(db, profile.email);
  const std::string id =
      AddPlayer(db, {keepsEmail ? profile.email : PlaceholderEmail(), FreeNickname(db, profile.name)});
  // This link is what lets the next login return at the first line instead of adding a second
  // user.
  AddIdentity(db, provider, profile.subject, id);
  return id;
}

Response LogIn(const Call& call, const SocialLoginOptions& options) {
  Require(options.enabled, Status::Forbidden, "Social login is off on this server");
  const Json body = call.Body();
  const std::string& provider = body["type"].AsText();
  const Profile profile = ProfileOf(provider, body["meta"], options);
  // Without the check for empty, everybody whose profile lacks an id would share a single
  // identity.
  Require(!profile.subject.empty() && profile.subject.size() <= kMaxSubjectBytes, Status::BadRequest,
          "The provider's user id is missing or malformed");
  AuthData tokens;
  // Adding the user, linking the identity and opening the session share one transaction, so a
  // failure halfway leaves no user without an identity.
  call.db.Transact([&] { tokens = OpenSession(call.db, FindOrAddUser(call.db, provider, profile)); });
  return tokens;
}

}  // namespace

void AddSocialLoginRoutes(Router& router, const SocialLoginOptions& options) {
  // The options are captured by copy, because the handler is called long after this function has
  // returned.
  router.Post("/auth/social-login", [options](const Call& call) { return LogIn(call, options); }).OutsideTransaction();
}

}  // namespace vorn
