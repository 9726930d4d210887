#pragma once

#include "server/http/listener.h"
#include "server/store/database.h"

namespace vorn {

/// What a handler gets.
struct Call {
  /// The body as a JSON object.
  Json Body() const;

  const Request& request;
  const Fields& query;
  const Fields& form;
  Database& db;
  /// What stood for each "{}" of the route, in order.
  std::vector<std::string> ids;
  /// The caller's, on a route for users.
  std::string userId;
  std::string token;
};

using Handler = std::function<Response(const Call&)>;

struct Route {
  enum class Caller { Anyone, User, Administrator };

  /// Needs a live token in "Authorization".
  Route& ForUsers();
  /// Needs the "Secret-Key".
  Route& ForAdministrators();
  /// Takes a body as large as files are.
  Route& WithUploads();
  /// For a slow handler, such as one that hashes a password: it calls Transact itself around what it changes.
  Route& OutsideTransaction();

  std::string method;
  std::string pattern;
  std::vector<std::string> segments;
  Handler handler;
  Caller caller = Caller::Anyone;
  bool uploads = false;
  bool inTransaction = true;
};

/// Finds a request's route, checks its caller and runs its handler as one transaction: racing requests happen one
/// after the other, and a refused one changes nothing. Where two routes fit, the earlier literal segment wins.
///
///     router.Delete("/api/v2/voxel-object-datum/{}", DeleteBuilding).ForUsers();
class Router : public Service {
 public:
  Router(Database& database, std::string administrationKey);

  Route& Get(std::string pattern, Handler handler) { return Add("GET", std::move(pattern), std::move(handler)); }
  Route& Post(std::string pattern, Handler handler) { return Add("POST", std::move(pattern), std::move(handler)); }
  Route& Delete(std::string pattern, Handler handler) { return Add("DELETE", std::move(pattern), std::move(handler)); }

  const std::deque<Route>& Routes() const { return routes; }

  size_t Admit(const Request& request) override;
  Response Answer(const Request& request) override;

 private:
  Route& Add(std::string method, std::string pattern, Handler handler);
  const Route& Find(const Request& request) const;
  Call Authorize(const Route& route, const Request& request) const;

  Database& db;
  std::string secretKey;
  std::deque<Route> routes;
};

/// The reply to a change that has nothing else to tell.
inline Response Done() { return Json::Object{{"success", true}, {"result", true}}; }

/// {"result": record}, as worlds and pets travel.
Response Result(const auto& record) { return Json::Object{{"result", ToJson(record)}}; }

}  // namespace vorn
