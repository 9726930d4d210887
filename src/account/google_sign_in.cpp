/*
 * Runs an OAuth code sign-in with PKCE and reports its end through the callback kept in pending.
 * SignIn opens the loopback view, makes a fresh state and verifier and loads Google's page.
 * OnReply checks the redirect against that state and trades the code and verifier for an id token,
 * whose claims fill the User. Success, refusal and failure alike go through Finish.
 */
#include "account/google_sign_in.h"

#include "account/oauth.h"
#include "core/build_settings.h"
#include "platform/http/url.h"

namespace vorn {

void GoogleSignIn::SignIn(Callback<const Result&> finished) {
  pending = std::move(finished);
  // Open destroys a view left by an earlier attempt without raising onShouldClose, so the callback
  // just stored is not answered as cancelled.
  view = LoginBrowser::Open(object);
  if (!view) return Finish({.isFaulted = true, .errorText = "No port on loopback"});
  redirect = view->RedirectAddress("/google");
  state = oauth::NewState();
  verifier = oauth::NewVerifier();
  std::string scope = "openid";
  if (configuration.requestEmail) scope += " email";
  scope += " profile";
  view->onPageProgressChanged.Connect(*this, &GoogleSignIn::OnReply);
  view->onShouldClose.Connect(*this, [this](const std::string&) { Finish({.isCanceled = true}); });
  view->Load(fmt::format("{}/o/oauth2/v2/auth?{}", buildSettings.googleAuthUrl,
                         EncodeForm({{"client_id", configuration.webClientId},
                                     {"redirect_uri", redirect},
                                     {"response_type", "code"},
                                     {"scope", scope},
                                     {"state", state},
                                     {"code_challenge", oauth::CodeChallenge(verifier)},
                                     {"code_challenge_method", "S256"}})));
}

void GoogleSignIn::OnReply(const std::string& url) {
  const auto fields = oauth::RedirectFields(url, redirect);
  // Another page's address, or an answer to another attempt.
  if (!fields || oauth::Field(*fields, "state") != state) return;
  // With the state emptied, the same redirect arriving again no longer matches, so its code is not
  // redeemed twice.
  state.clear();
  // DestroyNow and not Close: Close would raise onShouldClose, and the sign-in would end as
  // cancelled before the code is redeemed.
  if (view) view->object.DestroyNow();
  if (const auto error = oauth::Field(*fields, "error")) {
    if (*error == "access_denied") return Finish({.isCanceled = true});
    return Finish({.isFaulted = true, .errors = {{.status = *error, .message = "Google refused the sign-in"}}});
  }
  HttpRequest exchange(HttpMethod::Post, buildSettings.googleTokenUrl);
  HttpFields form{{"code", oauth::Field(*fields, "code").value_or("")},
                  {"client_id", configuration.webClientId},
                  {"redirect_uri", redirect},
                  {"grant_type", "authorization_code"},
                  {"code_verifier", verifier}};
  if (!buildSettings.googleClientSecret.empty()) form.emplace_back("client_secret", buildSettings.googleClientSecret);
  exchange.SetForm(form);
  Start(oauth::Exchange(
      std::move(exchange),
      {*this, [this](const HttpResponse& reply) {
         const auto json = reply.Ok() ? Json::TryParse(reply.Text()) : std::nullopt;
         const Json* idToken = json ? json->Find("id_token") : nullptr;
         const auto claims = idToken && idToken->IsText() ? oauth::TokenClaims(idToken->AsText()) : std::nullopt;
         // A failed request, a body that is not JSON, a missing or non-text id_token and
         // unreadable claims all end here; the message tells only whether the request itself
         // failed.
         if (!claims) {
           return Finish(
               {.isFaulted = true,
                .errors = {{.status = "TokenExchange", .message = reply.Ok() ? "No id token" : reply.error}}});
         }
         const auto text = [&](std::string_view key) {
           const Json& value = (*claims)[key];
           return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
         };
         User user{.idToken = idToken->AsText(),
                   .email = configuration.requestEmail ? text("email") : std::nullopt,
                   .displayName = text("name"),
                   .userId = text("sub")};
         Finish({.user = std::move(user)});
       }}));
}

void GoogleSignIn::Finish(Result result) {
  if (!pending) return;
  // The callback is moved out and pending emptied before the call, so a callback that starts
  // SignIn again keeps its new pending, and a second Finish does nothing.
  auto finished = std::move(*pending);
  pending.reset();
  finished(result);
}

}  // namespace vorn
