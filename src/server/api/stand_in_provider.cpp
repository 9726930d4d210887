/*
 * Plays the providers' side of the OAuth code flow inside this process. Authorize records a new
 * code in the Ledger together with what it was issued for; Token takes the code out, compares the
 * request with that record and issues an access token; Bearer leads from the token back to the
 * provider's one Person, whom a function such as KakaoUser puts into that provider's shape.
 * RedeemStandInDiscordCode goes from code to user without the token step. Request threads share
 * the Ledger, so its codes and tokens are touched only under its lock.
 */
#include "server/api/stand_in_provider.h"

#include <chrono>
#include <map>
#include <mutex>

#include "platform/crypto/crypto.h"
#include "platform/http/url.h"
#include "server/api/api.h"

namespace vorn {
namespace {

// Holds for codes and access tokens alike. Both are timed on the steady clock, so setting the
// system time does not lengthen or shorten them.
constexpr auto kLifetime = std::chrono::minutes(10);
constexpr int kTokenSeconds = 3600;
constexpr const char* kRoot = "/stand-in";

/// The one person that the stand-in signs in for a provider.
struct Person {
  const char* provider;
  const char* id;
  const char* name;
  const char* email;
};

// The kakao id must stay all digits, because KakaoUser parses it as a number. Authorize and
// GoogleUser spell out the first and last names of the apple and google people themselves, so a
// change of name here has to be repeated there.
constexpr Person kPeople[] = {
    {"apple", "001234.standin.apple", "Haneul Apple", "haneul@apple.stand-in.test"},
    {"discord", "300000000000000001", "Dasol", "dasol@discord.stand-in.test"},
    {"facebook", "100000000000001", "Minjun Facebook", "minjun@facebook.stand-in.test"},
    {"google", "110000000000000000001", "Jiwoo Google", "jiwoo@google.stand-in.test"},
    {"kakao", "2000000001", "Seoyeon", "seoyeon@kakao.stand-in.test"},
};

// The provider must be in kPeople, since the result of the search is dereferenced without a check.
// Callers pass the names fixed in AddStandInProviderRoutes, or "discord". The reference stays
// valid because the table is static.
const Person& PersonOf(std::string_view provider) {
  return *std::ranges::find(kPeople, provider, [](const Person& person) { return std::string_view(person.provider); });
}

// What a code was issued for, kept so that Token can hold the exchange against it. The challenge
// is empty when the client sent none.
struct Grant {
  std::string provider, clientId, redirectUri, challenge;
  std::chrono::steady_clock::time_point expires;
};

/// Codes and tokens, which the server's threads share.
struct Ledger {
  // Guards codes and tokens. The key is const after construction, so IdentityToken reads it
  // without the lock.
  std::mutex lock;
  std::map<std::string, Grant> codes;
  // From an access token to its provider and the time it expires. The provider is enough to find
  // the person, as there is one for each.
  std::map<std::string, std::pair<std::string, std::chrono::steady_clock::time_point>> tokens;
  /// Signs the identity tokens, so that none is taken for the stand-in's by accident.
  const Bytes key = SecureRandomBytes(32);
};

// Built on first use, which C++ makes thread-safe for a local static. A restart brings an empty
// ledger and a new key, so earlier codes and tokens are then unknown.
Ledger& TheLedger() {
  static Ledger ledger;
  return ledger;
}

// Builds a JWT: header and payload as base64url, joined by a dot, then a signature. The HMAC
// covers the encoded text including that dot, so signedPart must go out exactly as it was signed.
std::string IdentityToken(const Person& person, const std::string& audience) {
  const auto part = [](const Json& json) { return ToBase64(AsBytes(json.Dump()), Base64::Url); };
  // The system clock is used here, unlike in the ledger, because "iat" and "exp" are seconds since
  // the Unix epoch and are read by others.
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string signedPart = part(Json::Object{{"alg", "HS256"}, {"typ", "JWT"}}) + "." +
                                 part(Json::Object{{"iss", "stand-in"},
                                                   {"aud", audience},
                                                   {"sub", person.id},
                                                   {"email", person.email},
                                                   {"name", person.name},
                                                   {"iat", now.count()},
                                                   {"exp", now.count() + kTokenSeconds}});
  return signedPart + "." + ToBase64(HmacSha256(TheLedger().key, AsBytes(signedPart)), Base64::Url);
}

// With "code=abc", the address "cb" becomes "cb?code=abc" and "cb?x=1" becomes "cb?x=1&code=abc".
std::string Appended(std::string address, std::string_view query) {
  return address + (address.find('?') == address.npos ? "?" : "&") + std::string(query);
}

// Single quotes pass unchanged, so the result belongs in text or in attributes with double quotes,
// which is where this code puts it.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c == '&' ? "&amp;" : c == '"' ? "&quot;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  }
  return out;
}

/// A page that posts `fields` to `action` as soon as it is shown, as a provider answers with response_mode=form_post.
Response SelfPostingPage(const std::string& action, const HttpFields& fields) {
  std::string inputs;
  for (const auto& [name, value] : fields) {
    inputs += fmt::format("<input type=\"hidden\" name=\"{}\" value=\"{}\">", HtmlEscaped(name), HtmlEscaped(value));
  }
  // The form submits itself by script; with scripts off, the button in noscript lets the person
  // send it by hand.
  return {fmt::format("<!doctype html><meta charset=utf-8><title>Stand-in provider</title>"
                      "<body onload=\"document.forms[0].submit()\"><p>Stand-in provider: signing in…</p>"
                      "<form method=\"post\" action=\"{}\">{}<noscript><button>Continue</button></noscript>"
                      "</form></body>",
                      HtmlEscaped(action), inputs),
          Response::kHtml};
}

// Answers at once, without a login form. All checks come before the code is made, so a refused
// request leaves nothing in the ledger. Apple's answer is a page that posts the fields; the other
// providers answer with a redirect that carries them in the query.
Response Authorize(const Call& call, const std::string& provider) {
  const Fields& query = call.query;
  const std::string clientId = query.Name("client_id");
  // Token reads redirect_uri with the same raised limit, so an address that is accepted here can
  // also be repeated there.
  const std::string redirectUri = query.Text("redirect_uri", Fields::kShortText * 4);
  const auto target = Url::Parse(redirectUri);
  // Anywhere else, a stand-in that signs everybody in would hand a code to whoever asked.
  Require(target && target->IsWeb() && target->IsLoopback(), Status::BadRequest,
          "The stand-in sends browsers back to loopback only");
  const std::string responseType = query.OptionalText("response_type");
  // Only Apple may be asked for "code id_token"; its answer carries the identity token for either
  // response type.
  Require(responseType == "code" || (provider == "apple" && responseType == "code id_token"), Status::BadRequest,
          "The stand-in grants codes only");
  // PKCE is optional: without a challenge, Token asks for no verifier. With one, the method must
  // be S256, the only one that Token computes.
  const std::string challenge = query.OptionalText("code_challenge");
  Require(challenge.empty() || query.OptionalText("code_challenge_method") == "S256", Status::BadRequest,
          "The stand-in takes S256 challenges only");

  // 24 random bytes are 192 bits, which make 32 base64url characters without padding.
  const std::string code = ToBase64(SecureRandomBytes(24), Base64::Url);
  {
    Ledger& ledger = TheLedger();
    const std::scoped_lock locked(ledger.lock);
    // Codes that were never redeemed are cleared whenever a new one is issued, so abandoned logins
    // do not pile up.
    std::erase_if(ledger.codes,
                  [](const auto& entry) { return entry.second.expires < std::chrono::steady_clock::now(); });
    ledger.codes[code] = {provider, clientId, redirectUri, challenge, std::chrono::steady_clock::now() + kLifetime};
  }
  HttpFields reply{{"code", code}};
  // The state goes back unchanged, so that the client can match this answer to its own request; a
  // client that sent none gets none.
  if (const std::string* state = query.Find("state")) reply.emplace_back("state", *state);
  if (provider == "apple") {
    const Person& person = PersonOf(provider);
    reply.emplace_back("id_token", IdentityToken(person, clientId));
    // This field is itself JSON written out as text, hence the Dump; the name in it comes in two
    // parts.
    reply.emplace_back("user", Json(Json::Object{{"name", Json::Object{{"firstName", "Haneul"}, {"lastName", "Apple"}}},
                                                 {"email", person.email}})
                                   .Dump());
    return SelfPostingPage(redirectUri, reply);
  }
  Response redirect(fmt::format("<p>Stand-in provider: back to {}</p>", HtmlEscaped(redirectUri)), Response::kHtml);
  redirect.status = Status::Found;
  // EncodeForm escapes the values, so a state that contains "&" or "=" still arrives as one field.
  redirect.headers.emplace_back("Location", Appended(redirectUri, EncodeForm(reply)));
  return redirect;
}

/// Takes a code once, checking who it was for. Empty when it is unknown, spent, late or someone else's.
std::optional<Grant> TakeCode(const std::string& code, std::string_view provider) {
  Ledger& ledger = TheLedger();
  // Finding and erasing happen under one lock, so of two requests with the same code only one can
  // get the grant.
  const std::scoped_lock locked(ledger.lock);
  const auto found = ledger.codes.find(code);
  if (found == ledger.codes.end()) return std::nullopt;
  // Moved out first, because the erase destroys the entry. Erasing comes before the checks, so
  // presenting a code to the wrong provider or too late spends it as well.
  Grant grant = std::move(found->second);
  ledger.codes.erase(found);
  if (grant.provider != provider || grant.expires < std::chrono::steady_clock::now()) return std::nullopt;
  return grant;
}

// The fields come from the form for a POST and from the query for a GET. The code is taken before
// client, redirect and verifier are compared, so a mismatch uses it up and the client must go back
// to Authorize.
Response Token(const Fields& fields, const std::string& provider) {
  const std::string grantType = fields.OptionalText("grant_type");
  Require(grantType.empty() || grantType == "authorization_code", Status::BadRequest, "Codes only");
  const auto grant = TakeCode(fields.Text("code"), provider);
  Require(grant.has_value(), Status::BadRequest, "The code is unknown, spent or late");
  Require(fields.Text("client_id") == grant->clientId, Status::BadRequest, "The code was for another client");
  // The redirect may be left out, but if it is sent it must equal the one given to Authorize
  // character for character.
  const std::string redirectUri = fields.OptionalText("redirect_uri", Fields::kShortText * 4);
  Require(redirectUri.empty() || redirectUri == grant->redirectUri, Status::BadRequest,
          "The code was for another redirect");
  if (!grant->challenge.empty()) {
    const std::string verifier = fields.Text("code_verifier");
    // The same computation that the client made for its challenge: SHA-256 of the verifier, as
    // base64url. This ties the exchange to whoever started the login.
    const std::string expected = ToBase64(Sha256(AsBytes(verifier)), Base64::Url);
    Require(ConstantTimeEquals(AsBytes(expected), AsBytes(grant->challenge)), Status::BadRequest,
            "The verifier does not fit the challenge");
  }
  const std::string token = ToBase64(SecureRandomBytes(24), Base64::Url);
  {
    Ledger& ledger = TheLedger();
    const std::scoped_lock locked(ledger.lock);
    ledger.tokens[token] = {provider, std::chrono::steady_clock::now() + kLifetime};
  }
  Json::Object reply{{"access_token", token},
                     {"token_type", "bearer"},
                     {"expires_in", kTokenSeconds},
                     {"refresh_token", ToBase64(SecureRandomBytes(24), Base64::Url)},
                     {"scope", "email"}};
  if (provider == "kakao") reply.emplace_back("refresh_token_expires_in", kTokenSeconds * 24);
  // Google hands out the identity token with the exchange, made out to the client that the code
  // was for. Apple's has already gone out from Authorize.
  if (provider == "google") reply.emplace_back("id_token", IdentityToken(PersonOf(provider), grant->clientId));
  return reply;
}

/// The person whose token the request carries.
const Person& Bearer(const Call& call, const std::string& provider) {
  std::string token(call.request.Header("Authorization"));
  // Dropping 7 characters removes "Bearer ". Without that prefix the query's access_token is used,
  // and if that is missing too, the empty text is not found in the ledger and ends as
  // Unauthorized.
  token = token.starts_with("Bearer ") ? token.substr(7) : call.query.OptionalText("access_token");
  Ledger& ledger = TheLedger();
  const std::scoped_lock locked(ledger.lock);
  const auto found = ledger.tokens.find(token);
  // Comparing the provider keeps a token issued for google from opening the kakao user route.
  Require(found != ledger.tokens.end() && found->second.first == provider &&
              found->second.second > std::chrono::steady_clock::now(),
          Status::Unauthorized, "The token is unknown or late");
  return PersonOf(provider);
}

// DiscordProfile reads id, username and email from this shape, whether it comes over HTTP or from
// RedeemStandInDiscordCode, so those names must stay.
Json DiscordUser(const Person& person) {
  return Json::Object{{"id", person.id}, {"username", person.name}, {"email", person.email}, {"verified", true}};
}

Json KakaoUser(const Person& person) {
  return Json::Object{
      {"id", std::stoll(person.id)},
      {"connected_at", "2026-01-01T00:00:00Z"},
      {"properties", Json::Object{{"nickname", person.name}, {"profile_image", ""}, {"thumbnail_image", ""}}},
      {"kakao_account", Json::Object{{"profile_needs_agreement", false},
                                     {"profile", Json::Object{{"nickname", person.name},
                                                              {"thumbnail_image_url", ""},
                                                              {"profile_image_url", ""},
                                                              {"is_default_image", true}}},
                                     {"has_email", true},
                                     {"email_needs_agreement", false},
                                     {"is_email_valid", true},
                                     {"is_email_verified", true},
                                     {"email", person.email}}},
      // Kakao adds members over time.
      {"for_partner", Json::Object{{"uuid", "stand-in"}}}};
}

Json GoogleUser(const Person& person) {
  return Json::Object{{"id", person.id},     {"email", person.email}, {"verified_email", true},
                      {"name", person.name}, {"given_name", "Jiwoo"}, {"family_name", "Google"},
                      {"picture", ""},       {"locale", "ko"}};
}

Json FacebookUser(const Person& person) {
  return Json::Object{{"id", person.id}, {"name", person.name}, {"email", person.email}};
}

void AddProvider(Router& router, const std::string& provider, const std::string& authorizePath,
                 const std::string& tokenPath, const std::string& userPath, Json (*user)(const Person&)) {
  const std::string base = fmt::format("{}/{}", kRoot, provider);
  router.Get(base + authorizePath, [provider](const Call& call) { return Authorize(call, provider); })
      .OutsideTransaction();
  if (!tokenPath.empty()) {
    // Facebook takes its code exchange as a GET.
    router.Post(base + tokenPath, [provider](const Call& call) { return Token(call.form, provider); })
        .OutsideTransaction();
    router.Get(base + tokenPath, [provider](const Call& call) { return Token(call.query, provider); })
        .OutsideTransaction();
  }
  if (user) {
    router.Get(base + userPath, [provider, user](const Call& call) { return Response(user(Bearer(call, provider))); })
        .OutsideTransaction();
  }
}

}  // namespace

void AddStandInProviderRoutes(Router& router) {
  // Apple gets the authorize route alone, since its posted answer already holds the identity token
  // and the user.
  AddProvider(router, "apple", "/auth/authorize", "", "", nullptr);
  AddProvider(router, "discord", "/oauth2/authorize", "/oauth2/token", "/users/@me", DiscordUser);
  AddProvider(router, "facebook", "/dialog/oauth", "/v11.0/oauth/access_token", "/v13.0/me", FacebookUser);
  AddProvider(router, "google", "/o/oauth2/v2/auth", "/token", "/oauth2/v2/userinfo", GoogleUser);
  AddProvider(router, "kakao", "/oauth/authorize", "/oauth/token", "/v2/user/me", KakaoUser);
  // Where the developers' Kakao harness is sent.
  router.Get(fmt::format("{}/kakao/oAuth", kRoot),
             [](const Call&) { return Response("<p>Stand-in provider: the harness's redirect</p>", Response::kHtml); });
}

Json::Object StandInProviderSettings(const std::string& origin) {
  const std::string root = origin + kRoot;
  return {
      {"appleAuthUrl", root + "/apple"},
      {"appleServiceId", "stand-in.apple"},
      {"discordApi", root + "/discord"},
      {"discordClientId", "300000000000000000"},
      {"facebookSite", root + "/facebook"},
      {"facebookGraph", root + "/facebook"},
      {"facebookAppId", "100000000000000"},
      {"facebookSampleAppId", "100000000000001"},
      {"googleAuthUrl", root + "/google"},
      {"googleTokenUrl", root + "/google/token"},
      {"googleApi", root + "/google"},
      {"googleClientId", "stand-in.apps.googleusercontent.com"},
      {"kakaoAuthUrl", root + "/kakao"},
      {"kakaoApi", root + "/kakao"},
      {"kakaoApiKey", "0123456789abcdef0123456789abcdef"},
      {"kakaoTestAuthUrl", root + "/kakao/"},
      {"kakaoTestApiKey", "fedcba9876543210fedcba9876543210"},
      {"kakaoTestRedirectUri", root + "/kakao/oAuth"},
  };
}

std::optional<Json> RedeemStandInDiscordCode(const std::string& code) {
  // TakeCode spends the code here just as it does for Token, so a code works through one of the
  // two ways, not both.
  if (!TakeCode(code, "discord")) return std::nullopt;
  return DiscordUser(PersonOf("discord"));
}

}  // namespace vorn
