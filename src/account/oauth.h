#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http.h"
#include "platform/json/record.h"
#include "platform/scene/callback.h"
#include "platform/scene/routine.h"

// What the providers' sign-in pages and token services have in common.
namespace vorn::oauth {

/// A fresh value for an attempt's `state`: a random GUID.
std::string NewState();
/// The S256 challenge of a PKCE verifier: base64url of its SHA-256, 43 characters.
std::string CodeChallenge(std::string_view verifier);

/// The fields of `url` when it is the redirect to `redirect`: the same scheme, host, port and path. Query and fragment
/// both count, as a provider may answer in either; a name keeps its first value.
std::optional<HttpFields> RedirectFields(std::string_view url, std::string_view redirect);
/// The first value of exactly that name.
std::optional<std::string> Field(const HttpFields& fields, std::string_view name);
/// For a status line: the address without its query or fragment, which may carry a code.
std::string WithoutQuery(std::string_view url);

/// The claims of a JSON web token, unchecked: the back end is the one that trusts it or not.
std::optional<Json> TokenClaims(std::string_view token);
/// A PKCE verifier: 43 random characters of base64url.
std::string NewVerifier();

/// JSON with two blanks a level, as the social-login body is written.
std::string DumpIndented(const Json& value);
/// The social-login body {`type`, `meta`}.
std::string SocialLoginBody(std::string_view type, const Json& meta);
/// Hands a body to the back end. The outcome arrives as ServerManager::OnSocialLogin or OnSocialLoginFail.
void SendSocialLogin(std::string_view type, const Json& meta);

/// Every number written as its decimal text, as the login records keep them.
Json NumbersAsText(const Json& value);

/// A reply read as record T, keeping only T's members. Empty for a failed request or a reply of another shape.
template <class T>
std::optional<T> Read(const HttpResponse& reply) {
  if (!reply.Ok()) return std::nullopt;
  const auto json = Json::TryParse(reply.Text());
  if (!json || !json->IsObject()) return std::nullopt;
  try {
    T record;
    ReadJson(NumbersAsText(*json), record);
    return record;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Sends `request` and calls `done` with its reply. Run it as a routine of the caller.
Routine Exchange(HttpRequest request, Callback<const HttpResponse&> done);

}  // namespace vorn::oauth
