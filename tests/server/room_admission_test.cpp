/*
 * Checks which user ids the server's rooms let in, with and without open rooms. A guest connects
 * to the room port with a user id and an access token, and the outcome is the nickname it is given
 * or nothing. Tokens come from the headers of players who signed up over HTTP, so both halves of
 * the server have to agree on them.
 */
#include "api_test.h"
#include "support/room_guest.h"

#include <thread>

namespace vorn {
namespace {

/// Knocks at the rooms of the server, and gives the name it goes by there, or nothing if it was turned away.
std::optional<std::string> Knock(const LocalServer& server, const std::string& userId, const std::string& token) {
  RoomGuest guest({.port = server.Settings().roomPort, .userId = userId, .accessToken = token});
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // An accepting Welcome is not yet the answer, so the loop goes on until Joined arrives; only a
  // refusing one ends it early. The newcomer is the last in the list of players.
  while (std::chrono::steady_clock::now() < giveUp) {
    if (const auto joined = guest.Take<wire::Joined>()) return joined->players.back().nickname;
    if (const auto welcome = guest.Take<wire::Welcome>(); welcome && !welcome->accepted) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "The rooms did not answer";
  return std::nullopt;
}

// Takes what follows the first space of the first header, which has to be the authorization.
// Without a space, npos + 1 is 0 and the whole value comes back.
std::string TokenOf(const Visitor& visitor) {
  const std::string& authorization = visitor.headers.at(0).second;
  return authorization.substr(authorization.find(' ') + 1);
}

class RoomAdmission : public ApiTest {
 protected:
  explicit RoomAdmission(std::vector<std::string> arguments = {}) : ApiTest(std::move(arguments)) {}
};

TEST_F(RoomAdmission, TakesOnlyAUserIdThatItsTokenProves) {
  const Visitor mina = NewPlayer("mina");
  const Visitor jun = NewPlayer("jun");
  EXPECT_EQ(Knock(server, mina.id, TokenOf(mina)), "mina");
  // A genuine token is not enough: it must belong to the user id that is claimed.
  EXPECT_EQ(Knock(server, mina.id, TokenOf(jun)), std::nullopt);
  EXPECT_EQ(Knock(server, mina.id, "made up"), std::nullopt);
  EXPECT_EQ(Knock(server, "nobody", ""), std::nullopt);
}

class OpenRoomAdmission : public RoomAdmission {
 protected:
  OpenRoomAdmission() : RoomAdmission({"--open-rooms"}) {}
};

TEST_F(OpenRoomAdmission, TakesAnyUserIdAtItsWordButAProvenOneGoesByItsAccountsName) {
  // The first guest has no account and keeps the id it gave. The second is shown by its account's
  // name, although it too gave an id.
  const Visitor mina = NewPlayer("mina");
  EXPECT_EQ(Knock(server, "load-test-7", ""), "load-test-7");
  EXPECT_EQ(Knock(server, mina.id, TokenOf(mina)), "mina");
}

}  // namespace
}  // namespace vorn
