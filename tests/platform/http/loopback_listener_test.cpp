/*
 * Talks to the loopback listener over raw sockets to see how it handles requests in pieces,
 * malformed ones and silent connections. The listener is driven by repeated calls to Poll, which
 * hands over a request once it is complete, and the client then reads the reply from its own end
 * of the socket.
 */
#include "platform/http/loopback_listener.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace vorn {
namespace {

/// A raw connection to the listener, for what no HTTP client would send.
int Connect(int port) {
  // The caller owns the returned socket and has to close it.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  return socket;
}

// Poll returns at once when nothing is ready, so this asks up to 2,000 times with a pause of at
// least a millisecond, then gives up with an empty result.
std::optional<LoopbackRequest> PollFor(LoopbackListener& listener) {
  for (int round = 0; round < 2000; ++round) {
    if (auto request = listener.Poll()) return request;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

TEST(LoopbackListener, TakesARequestThatArrivesInPiecesAndAnswersWithThePage) {
  auto listener = LoopbackListener::Open("<p>back to the game</p>");
  ASSERT_TRUE(listener.has_value());
  EXPECT_EQ(listener->Origin(), "http://127.0.0.1:" + std::to_string(listener->Port()));

  const int socket = Connect(listener->Port());
  // The declared length is 11, but only the 6 bytes of "state=" are sent here. The 5 bytes of
  // "s&c=1" follow later.
  const std::string head = "POST /apple?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\ncontent-length: 11\r\n\r\nstate=";
  ASSERT_EQ(send(socket, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
  for (int round = 0; round < 50; ++round) {
    EXPECT_FALSE(listener->Poll().has_value()) << "the body is not whole yet";
  }
  ASSERT_EQ(send(socket, "s&c=1", 5, 0), 5);
  const auto request = PollFor(*listener);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->target, "/apple?x=1");
  EXPECT_EQ(request->body, "state=s&c=1");
  char reply[512] = {};
  // This waits until the buffer is full or the listener closes the connection. The spare byte
  // keeps the text terminated.
  const ssize_t got = recv(socket, reply, sizeof(reply) - 1, MSG_WAITALL);
  close(socket);
  ASSERT_GT(got, 0);
  EXPECT_TRUE(std::string_view(reply).starts_with("HTTP/1.1 200 OK"));
  EXPECT_NE(std::string_view(reply).find("<p>back to the game</p>"), std::string_view::npos);
}

TEST(LoopbackListener, AConnectionThatSendsGarbageOrNothingHoldsUpNoOther) {
  auto listener = LoopbackListener::Open("ok");
  ASSERT_TRUE(listener.has_value());
  // The silent connection comes first, so a listener that served its connections strictly in turn
  // would never reach the browser's request.
  const int silent = Connect(listener->Port());
  const int garbage = Connect(listener->Port());
  ASSERT_GT(send(garbage, "nonsense\r\n\r\n", 12, 0), 0);

  const int browser = Connect(listener->Port());
  const std::string get = "GET /discord?code=c HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  ASSERT_GT(send(browser, get.data(), get.size(), 0), 0);
  const auto taken = PollFor(*listener);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->target, "/discord?code=c");
  close(browser);

  char reply[64] = {};
  // Nothing polls from here on, so the refusal must be on its way by the time the browser's
  // request has been taken.
  ASSERT_GT(recv(garbage, reply, sizeof(reply) - 1, MSG_WAITALL), 0);
  EXPECT_TRUE(std::string_view(reply).starts_with("HTTP/1.1 400"));
  close(garbage);
  close(silent);
}

}  // namespace
}  // namespace vorn
