/*
 * Serves HTTP on a loopback port without waiting: all progress happens inside Poll. Open binds and
 * listens, then hands its State to the listener, which owns the sockets through it. Each Poll
 * accepts what is waiting, reads each connection into its own text and lets Whole decide whether a
 * full request is there. Answer sends the page and closes, and a socket of -1 marks the connection
 * for removal at the end of that Poll. At most one request is returned per call.
 */
#include "platform/http/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace vorn {
namespace {

/// A redirect is a short request; anything longer is no browser's.
constexpr size_t kMaxRequestBytes = 64 * 1024;
/// A browser that opened a connection and said nothing is dropped after this.
constexpr auto kIdleLimit = std::chrono::seconds(10);
constexpr int kBacklog = 8;

struct Connection {
  int socket = -1;
  std::string received;
  // Set when Poll accepts the connection and not renewed by later bytes, so a request that
  // trickles in runs out of time too.
  std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
};

void SetNonBlocking(int socket) { fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK); }

// Reads a number from the headers, the name in any case: "content-length: 7" gives 7. A missing
// header and one without leading digits both give 0, which Whole takes as no body.
size_t HeaderValue(std::string_view head, std::string_view name) {
  for (size_t at = head.find("\r\n"); at != head.npos; at = head.find("\r\n", at + 2)) {
    const std::string_view line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
    if (line.size() <= name.size() || line[name.size()] != ':') continue;
    bool same = true;
    for (size_t i = 0; i < name.size(); ++i) same &= std::tolower(line[i]) == std::tolower(name[i]);
    if (!same) continue;
    std::string_view value = line.substr(name.size() + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    size_t number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
  }
  return 0;
}

/// The request, once all of it is there.
std::optional<LoopbackRequest> Whole(const std::string& received) {
  const size_t headEnd = received.find("\r\n\r\n");
  if (headEnd == received.npos) return std::nullopt;
  const std::string_view head(received.data(), headEnd);
  const size_t length = HeaderValue(head, "Content-Length");
  // The 4 is the blank line that ends the head. Until the body is there too, nothing is returned
  // and a later Poll tries again with more bytes.
  if (received.size() < headEnd + 4 + length) return std::nullopt;
  const std::string_view requestLine = head.substr(0, head.find("\r\n"));
  const size_t methodEnd = requestLine.find(' ');
  const size_t targetEnd = requestLine.find(' ', methodEnd + 1);
  // An empty method tells Poll that the request is complete but unreadable, not still on its way.
  // In "GET /?code=1 HTTP/1.1" the spaces are at 3 and 12, so the target is the 8 characters from
  // 4.
  if (methodEnd == requestLine.npos || targetEnd == requestLine.npos) return LoopbackRequest{};
  return LoopbackRequest{.method = std::string(requestLine.substr(0, methodEnd)),
                         .target = std::string(requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1)),
                         .body = received.substr(headEnd + 4, length)};
}

}  // namespace

struct LoopbackListener::State {
  int socket = -1;
  int port = 0;
  std::string page;
  std::vector<Connection> connections;

  ~State() {
    for (const Connection& connection : connections) close(connection.socket);
    if (socket >= 0) close(socket);
  }

  void Answer(Connection& connection, bool understood) {
    const std::string reply = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\nConnection: close\r\n"
        "Cache-Control: no-store\r\n\r\n{}",
        understood ? "200 OK" : "400 Bad Request", page.size(), page);
    // A reply this short fits the socket's buffer; a browser that has gone misses nothing it needs.
    [[maybe_unused]] const ssize_t sent = send(connection.socket, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection.socket);
    // The -1 lets Poll erase the connection, so the destructor does not close the same number
    // again when it may belong to another socket.
    connection.socket = -1;
  }
};

LoopbackListener::LoopbackListener(std::unique_ptr<State> state) : state(std::move(state)) {}
LoopbackListener::LoopbackListener(LoopbackListener&&) noexcept = default;
LoopbackListener& LoopbackListener::operator=(LoopbackListener&&) noexcept = default;
LoopbackListener::~LoopbackListener() = default;

std::optional<LoopbackListener> LoopbackListener::Open(std::string page) {
  auto state = std::make_unique<State>();
  state->page = std::move(page);
  state->socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (state->socket < 0) return std::nullopt;
  // The port stays 0, which asks the system for a free one; getsockname then writes the chosen
  // port back. On a failure the early return destroys the State, which closes the socket.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  if (bind(state->socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(state->socket, kBacklog) != 0 ||
      getsockname(state->socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return std::nullopt;
  }
  // Without this, accept4 in Poll would wait for a browser and hold up the frame.
  SetNonBlocking(state->socket);
  state->port = ntohs(address.sin_port);
  return LoopbackListener(std::move(state));
}

int LoopbackListener::Port() const { return state->port; }

std::string LoopbackListener::Origin() const { return fmt::format("http://127.0.0.1:{}", state->port); }

std::optional<LoopbackRequest> LoopbackListener::Poll() {
  for (int accepted; (accepted = accept4(state->socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    state->connections.push_back({.socket = accepted});
  }
  std::optional<LoopbackRequest> found;
  for (Connection& connection : state->connections) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = recv(connection.socket, buffer, sizeof(buffer), 0)) > 0) connection.received.append(buffer, got);
    // 0 means that the other side has finished sending; EAGAIN only means that nothing more is
    // there yet.
    const bool closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    const bool tooLong = connection.received.size() > kMaxRequestBytes;
    auto request = found || tooLong ? std::nullopt : Whole(connection.received);
    // Tested before `closed`, so a browser that sends everything and then shuts its sending side
    // still gets the page.
    if (request) {
      const bool understood = !request->method.empty();
      state->Answer(connection, understood);
      if (understood) found = std::move(request);
    } else if (closed) {
      close(std::exchange(connection.socket, -1));
    } else if (tooLong || std::chrono::steady_clock::now() - connection.opened > kIdleLimit) {
      state->Answer(connection, false);
    }
  }
  std::erase_if(state->connections, [](const Connection& connection) { return connection.socket < 0; });
  return found;
}

}  // namespace vorn
