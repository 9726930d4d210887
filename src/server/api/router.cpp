/*
 * Matches requests to routes, checks who is calling and runs the handler. Admit answers how large
 * a body may be, and Answer does the work; both go through Find and Authorize, so the same rules
 * hold in each. Failures travel as Refusal exceptions, which also carry a refused request out of
 * its transaction.
 */
#include "server/api/router.h"

#include "platform/log/log.h"
#include "platform/storage/utf8.h"
#include "server/store/credentials.h"

namespace vorn {
namespace {

constexpr size_t kBodyBytes = 64 << 10;
constexpr size_t kUploadBytes = 48 << 20;
// The trailing space belongs to the prefix, so cutting its length off the header leaves the bare
// token.
constexpr std::string_view kTokenType = "bearer ";

bool IsPlaceholder(const std::string& segment) { return segment == "{}"; }

// The segment counts have to agree as well, and a placeholder does not take an empty segment.
bool Fits(const Route& route, const Request& request) {
  return std::ranges::equal(route.segments, request.path, [](const std::string& wanted, const std::string& given) {
    return IsPlaceholder(wanted) ? !given.empty() : wanted == given;
  });
}

// Compares segment by segment, where a literal (false) sorts before a placeholder (true). For
// /api/v2/user/my-world/properties, "my-world/{}" beats "{}/properties", as it is literal at the
// earlier place. Routes of equal shape are not less than each other, so Find keeps the one added
// first.
bool IsMoreLiteral(const Route& a, const Route& b) {
  return std::ranges::lexicographical_compare(a.segments, b.segments, {}, IsPlaceholder, IsPlaceholder);
}

}  // namespace

Json Call::Body() const {
  Json body = Json::Parse(request.body);
  Require(body.IsObject(), Status::BadRequest, "The body is not a JSON object");
  return body;
}

Route& Route::ForUsers() {
  caller = Caller::User;
  return *this;
}

Route& Route::ForAdministrators() {
  caller = Caller::Administrator;
  return *this;
}

Route& Route::WithUploads() {
  uploads = true;
  return *this;
}

Route& Route::OutsideTransaction() {
  inTransaction = false;
  return *this;
}

Router::Router(Database& database, std::string administrationKey)
    : db(database), secretKey(std::move(administrationKey)) {}

Route& Router::Add(std::string method, std::string pattern, Handler handler) {
  // Skips the leading slash, which would otherwise yield an empty first segment. The pattern must
  // not be empty.
  const auto segments = Split(std::string_view(pattern).substr(1), '/');
  // The reference stays valid while more routes are added, because a deque does not move its
  // elements when it grows at the end. ForUsers and the like are chained on it.
  return routes.emplace_back(Route{std::move(method), pattern, {segments.begin(), segments.end()}, std::move(handler)});
}

const Route& Router::Find(const Request& request) const {
  const Route* best = nullptr;
  bool pathIsKnown = false;
  for (const Route& route : routes) {
    if (!Fits(route, request)) continue;
    // Noted before the method is compared, so that a known path with the wrong method is told
    // apart from an unknown path.
    pathIsKnown = true;
    if (route.method == request.method && (!best || IsMoreLiteral(route, *best))) best = &route;
  }
  Require(pathIsKnown, Status::NotFound, "No such address");
  Require(best, Status::MethodNotAllowed, "The address does not take this method");
  return *best;
}

Call Router::Authorize(const Route& route, const Request& request) const {
  // The call refers to the request and does not copy it, so it must not outlive it.
  Call call{request, request.query, request.form, db};
  for (size_t i = 0; i < route.segments.size(); ++i) {
    // Find has matched the route, so the path has as many segments and the index is valid.
    if (IsPlaceholder(route.segments[i])) call.ids.push_back(request.path[i]);
  }
  if (route.caller == Route::Caller::Administrator) {
    Require(ConstantTimeEquals(AsBytes(request.Header("Secret-Key")), AsBytes(secretKey)), Status::Unauthorized,
            "The key is not valid");
  } else if (route.caller == Route::Caller::User) {
    const std::string_view header = request.Header("Authorization");
    // A header shorter than the prefix fails here, which keeps the substr below within the text.
    Require(EqualsIgnoringCase(header.substr(0, kTokenType.size()), kTokenType), Status::Unauthorized, "Sign in first");
    call.token = header.substr(kTokenType.size());
    call.userId = UserOfToken(db, call.token).value_or("");
    Require(!call.userId.empty(), Status::Unauthorized, "The token is not valid");
  }
  return call;
}

size_t Router::Admit(const Request& request) {
  const Route& route = Find(request);
  if (!route.uploads) return kBodyBytes;
  Authorize(route, request);  // A stranger gets no memory for a large body.
  return kUploadBytes;
}

Response Router::Answer(const Request& request) {
  const Route& route = Find(request);
  std::optional<Response> response;
  // Authorization runs inside the transaction too, so the token is checked against the same state
  // that the handler works on.
  const auto run = [&] { response = route.handler(Authorize(route, request)); };
  try {
    route.inTransaction ? db.Transact(run) : run();
  } catch (const Refusal& refusal) {
    // The pattern and not the address, whose query can hold a password. Not finding a thing is everyday business.
    if (refusal.status != Status::NotFound) Log::Info("Refused {} {}: {}", route.method, route.pattern, refusal.what());
    throw;
  }
  return std::move(*response);
}

}  // namespace vorn
