/*
 * Supplies the steps a provider sign-in is built from: making the state and PKCE values, reading
 * the redirect, decoding token claims and sending the result to the back end. Nothing is
 * remembered between calls, so a caller must keep its own state and verifier until the provider
 * answers. Redirects and tokens that can't be read come back as an empty optional.
 */
#include "account/oauth.h"

#include "backend/server_manager.h"
#include "platform/crypto/crypto.h"
#include "platform/http/url.h"
#include "platform/json/json.h"
#include "platform/storage/utf8.h"

namespace vorn::oauth {
namespace {

void Indent(std::string& out, int depth) { out.append(2 * static_cast<size_t>(depth), ' '); }

// Writes `value` at the current position and indents only the lines after the first, since the
// caller has already placed the indent or the key. An array inside an object thus opens on its
// key's line, has its items at depth + 1 and closes under the key.
void WriteIndented(std::string& out, const Json& value, int depth) {
  const auto container = [&](char open, char close, size_t count, auto&& item) {
    // An empty container stays on one line, as {} or [].
    if (count == 0) return out.append({open, close}), void();
    out += open;
    for (size_t i = 0; i < count; ++i) {
      out += i == 0 ? "\n" : ",\n";
      Indent(out, depth + 1);
      item(i);
    }
    out += '\n';
    Indent(out, depth);
    out += close;
  };
  if (value.IsObject()) {
    const Json::Object& members = value.AsObject();
    container('{', '}', members.size(), [&](size_t i) {
      // Dumping the key as a JSON string gives it its quotes and escapes.
      out += Json(members[i].first).Dump() + ": ";
      WriteIndented(out, members[i].second, depth + 1);
    });
  } else if (value.IsArray()) {
    const Json::Array& items = value.AsArray();
    container('[', ']', items.size(), [&](size_t i) { WriteIndented(out, items[i], depth + 1); });
  } else {
    out += value.Dump();
  }
}

}  // namespace

// Goes down through arrays and objects and leaves keys, strings, booleans and null alone:
// {"id":12,"tags":[3]} becomes {"id":"12","tags":["3"]}.
Json NumbersAsText(const Json& value) {
  if (value.IsNumber()) return value.Dump();
  if (value.IsArray()) {
    Json::Array items;
    for (const Json& item : value.AsArray()) items.push_back(NumbersAsText(item));
    return items;
  }
  if (!value.IsObject()) return value;
  Json::Object members;
  for (const auto& [key, member] : value.AsObject()) members.emplace_back(key, NumbersAsText(member));
  return members;
}

std::string NewState() { return RandomGuid(); }

std::string NewVerifier() {
  // 32 bytes are 256 bits; at 6 bits a character they take 43 characters, the shortest verifier
  // PKCE allows.
  constexpr size_t kVerifierBytes = 32;
  return ToBase64(SecureRandomBytes(kVerifierBytes), Base64::Url);
}

std::optional<Json> TokenClaims(std::string_view token) {
  const auto pieces = Split(token, '.');
  // A signed token is header.payload.signature, so any other number of pieces is refused and the
  // middle one is decoded.
  const auto payload = pieces.size() == 3 ? FromBase64(pieces[1], Base64::Url) : std::nullopt;
  if (!payload) return std::nullopt;
  auto claims = Json::TryParse(AsText(*payload));
  if (!claims || !claims->IsObject()) return std::nullopt;
  return claims;
}

std::string CodeChallenge(std::string_view verifier) { return ToBase64(Sha256(AsBytes(verifier)), Base64::Url); }

std::optional<HttpFields> RedirectFields(std::string_view url, std::string_view redirect) {
  const auto reached = Url::Parse(url), expected = Url::Parse(redirect);
  if (!reached || !expected) return std::nullopt;
  const auto place = [](const Url& at) { return std::tie(at.scheme, at.host, at.port, at.path); };
  if (place(*reached) != place(*expected)) return std::nullopt;
  HttpFields fields = DecodeForm(reached->query);
  // Appended after the query's fields, so Field, which returns the first match, prefers the query
  // when a name is in both.
  for (auto& field : DecodeForm(reached->fragment)) fields.push_back(std::move(field));
  std::erase_if(fields, [](const auto& field) { return field.first.empty(); });
  return fields;
}

std::optional<std::string> Field(const HttpFields& fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &HttpFields::value_type::first);
  if (found == fields.end()) return std::nullopt;
  return found->second;
}

// Cuts at whichever mark comes first; with neither, `find_first_of` gives npos and the whole
// address is kept.
std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string DumpIndented(const Json& value) {
  std::string out;
  WriteIndented(out, value, 0);
  return out;
}

std::string SocialLoginBody(std::string_view type, const Json& meta) {
  return DumpIndented(Json::Object{{"type", type}, {"meta", meta}});
}

void SendSocialLogin(std::string_view type, const Json& meta) {
  // Every flow learns its end from the events alone.
  ServerManager::Inst()->SocialLogin(SocialLoginBody(type, meta), {Forever(), [](bool) {}});
}

// `request` is taken by value so that it lives in the coroutine across the wait. `done` gets the
// reply whatever its status, so the receiver has to test it, as Read does with Ok().
Routine Exchange(HttpRequest request, Callback<const HttpResponse&> done) {
  request.Send();
  co_await Until([&] { return request.IsDone(); });
  done(request.Response());
}

}  // namespace vorn::oauth
