/*
 * Runs Apple's authorization flow in a login browser and hands the caller a credential or an
 * error. LoginWithAppleId keeps the callbacks, opens the view and loads the authorization address
 * with a fresh state; OnReply watches the view's addresses for the redirect that brings this state
 * back and decodes its fields. Outcomes go through Deliver into a queue and run, oldest first,
 * only when the owner calls Update. The callbacks, state and redirect are single members, so a
 * second login replaces those of the first.
 */
#include "account/apple_sign_in.h"

#include "account/oauth.h"
#include "core/build_settings.h"
#include "platform/http/url.h"
#include "platform/json/json.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

std::optional<std::string> TextOf(const Json& value) {
  return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
}

// Missing text stays missing but empty text becomes empty bytes, so a caller has to test for both.
std::optional<Bytes> BytesOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const ByteSpan bytes = AsBytes(*text);
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

bool AppleSignIn::IsCurrentPlatformSupported() { return !buildSettings.appleServiceId.empty(); }

void AppleSignIn::Update() {
  while (!answers.empty()) {
    // Taken off the queue before it runs, so an answer may start another login; whatever it queues
    // still runs in this same loop.
    auto answer = std::move(answers.front());
    answers.pop_front();
    answer();
  }
}

void AppleSignIn::SetCredentialsRevokedCallback(std::function<void(const std::string&)> revoked) {
  onRevoked = std::move(revoked);
}

void AppleSignIn::LoginWithAppleId(int options, std::optional<std::string> nonce, std::optional<std::string> state,
                                   std::function<void(const Credential&)> success,
                                   std::function<void(const Error&)> failure) {
  onSuccess = std::move(success);
  onFailure = std::move(failure);
  callerState = std::move(state);
  view = LoginBrowser::Open(object);
  // Even this immediate failure is queued, so the callback does not run before LoginWithAppleId
  // has returned.
  if (!view) return Deliver([this] { onFailure({AuthorizationErrorCode::Failed, "No port on loopback"}); });
  redirect = view->RedirectAddress("/apple");
  // The caller's state may be missing; this one guards the loopback port against other pages.
  ownState = oauth::NewState();
  std::vector<std::string> scopes;
  if (options & kIncludeFullName) scopes.emplace_back("name");
  if (options & kIncludeEmail) scopes.emplace_back("email");
  HttpFields query{{"client_id", buildSettings.appleServiceId},
                   {"redirect_uri", redirect},
                   {"response_type", "code id_token"},
                   {"state", ownState}};
  // Apple posts its answer when it releases a name or an e-mail.
  query.emplace_back("response_mode", scopes.empty() ? "query" : "form_post");
  if (!scopes.empty()) query.emplace_back("scope", fmt::format("{}", fmt::join(scopes, " ")));
  if (nonce) query.emplace_back("nonce", *nonce);
  view->onPageProgressChanged.Connect(*this, &AppleSignIn::OnReply);
  view->onShouldClose.Connect(*this, [this](const std::string&) {
    Deliver([this] { onFailure({AuthorizationErrorCode::Canceled, "The sign-in was closed"}); });
  });
  view->Load(buildSettings.appleAuthUrl + "/auth/authorize?" + EncodeForm(query));
}

void AppleSignIn::OnReply(const std::string& url) {
  const auto fields = oauth::RedirectFields(url, redirect);
  // Other pages and answers with a different state are passed over, and the login stays pending.
  // Clearing ownState next means that a repeat of the same redirect no longer matches.
  if (!fields || oauth::Field(*fields, "state") != ownState) return;
  ownState.clear();
  if (view) view->object.DestroyNow();
  if (const auto error = oauth::Field(*fields, "error")) {
    const auto code =
        *error == "user_cancelled_authorize" ? AuthorizationErrorCode::Canceled : AuthorizationErrorCode::Failed;
    return Deliver([this, code, error = *error] { onFailure({code, error}); });
  }
  Credential credential{.state = callerState,
                        .identityToken = BytesOf(oauth::Field(*fields, "id_token")),
                        .authorizationCode = BytesOf(oauth::Field(*fields, "code"))};
  if (credential.identityToken) {
    if (const auto claims = oauth::TokenClaims(AsText(*credential.identityToken))) {
      credential.user = TextOf((*claims)["sub"]).value_or("");
      credential.email = TextOf((*claims)["email"]);
    }
  }
  // Apple sends the name once, the first time that a person signs in to the game.
  if (const auto user = Json::TryParse(oauth::Field(*fields, "user").value_or(""))) {
    const Json& name = (*user)["name"];
    // Either part may be missing: a first name "Ada" alone gives "Ada ", trimmed to "Ada". With
    // neither, the lone space trims to nothing and fullName stays unset.
    const std::string joined =
        fmt::format("{} {}", TextOf(name["firstName"]).value_or(""), TextOf(name["lastName"]).value_or(""));
    const std::string full(Trim(joined));
    if (!full.empty()) {
      credential.fullName = full;
      credential.authorizedScopes.emplace_back("name");
    }
    // The token's own e-mail takes precedence over the one in the posted user field.
    if (!credential.email) credential.email = TextOf((*user)["email"]);
  }
  // The scopes list what actually arrived, not what was asked for.
  if (credential.email) credential.authorizedScopes.emplace_back("email");
  Deliver([this, credential = std::move(credential)] { onSuccess(credential); });
}

void AppleSignIn::Deliver(std::function<void()> answer) { answers.push_back(std::move(answer)); }

}  // namespace vorn
