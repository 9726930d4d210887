#include "server/http/listener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

#include "platform/http/url.h"
#include "platform/log/log.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

/// A game keeps a few dozen open.
constexpr unsigned kMaxConnections = 8192;
/// Enough that hashing a password or waiting for a provider holds up few connections. Many more only queue unfairly
/// for the database, and the slowest replies get slower.
constexpr unsigned kThreads = 6;
constexpr unsigned kIdleSeconds = 60;
constexpr size_t kMaxFormParts = 32;
constexpr size_t kFormBufferBytes = 64 << 10;
/// A refused body is read to its end up to this size, because a caller that is still sending would miss the reply.
constexpr size_t kMaxDrainBytes = 128 << 20;
constexpr std::string_view kHostCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:[]";

/// One request, from its first line to its reply.
struct Exchange {
  /// As it was sent; the library's own copy is unescaped too early.
  std::string target;
  bool begun = false;
  Request request;
  size_t allowedBytes = 0;
  size_t receivedBytes = 0;
  std::optional<Response> refusal;
};

/// Turns whatever `step` throws into a reply.
std::optional<Response> Guarded(auto step) {
  try {
    return step();
  } catch (const Refusal& refusal) {
    return refusal;
  } catch (const JsonError& error) {
    return Refusal(Status::BadRequest, error.what());
  } catch (const std::exception& error) {
    Log::Error("A request failed: {}", error.what());
    return Refusal(Status::InternalError, "The server could not do that");
  }
}

void ReadTarget(std::string_view target, Request& request) {
  Require(target.starts_with('/'), Status::BadRequest, "The address is malformed");
  const size_t queryAt = std::min(target.find('?'), target.size());
  for (const auto segment : Split(target.substr(1, queryAt - 1), '/')) request.path.push_back(PercentDecode(segment));
  if (queryAt < target.size()) request.query.entries = DecodeForm(target.substr(queryAt + 1));
}

MHD_Result OnHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
  static_cast<HttpFields*>(headers)->emplace_back(name, value ? value : "");
  return MHD_YES;
}

MHD_Result OnFormPart(void* form, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                      const char* data, uint64_t offset, size_t size) {
  HttpFields& parts = *static_cast<HttpFields*>(form);
  if (!name || parts.size() > kMaxFormParts) return MHD_NO;
  // The first piece of a part can be empty, and then the second begins at 0 as well.
  const bool continues = !parts.empty() && parts.back().first == name && parts.back().second.size() == offset;
  if (!continues) parts.emplace_back(name, "");
  if (size > 0) parts.back().second.append(data, size);
  return MHD_YES;
}

void ReadForm(MHD_Connection* connection, Request& request) {
  const std::string_view type = Trim(Split(request.Header("Content-Type"), ';').front());
  if (EqualsIgnoringCase(type, MHD_HTTP_POST_ENCODING_FORM_URLENCODED)) {
    request.form.entries = DecodeForm(request.body);
  } else if (EqualsIgnoringCase(type, MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA)) {
    const std::string body = std::exchange(request.body, {});
    MHD_PostProcessor* reader =
        MHD_create_post_processor(connection, kFormBufferBytes, OnFormPart, &request.form.entries);
    const bool read = reader && MHD_post_process(reader, body.data(), body.size()) == MHD_YES;
    const bool complete = reader && MHD_destroy_post_processor(reader) == MHD_YES;
    Require(read && complete, Status::BadRequest, "The form is malformed");
  }
}

MHD_Result Send(MHD_Connection* connection, Response response) {
  MHD_Response* reply =
      MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
  if (!reply) return MHD_NO;
  MHD_add_response_header(reply, "Content-Type", response.contentType.c_str());
  MHD_add_response_header(reply, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(reply, "Cache-Control", "no-store");
  for (const auto& [name, value] : response.headers) MHD_add_response_header(reply, name.c_str(), value.c_str());
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
  MHD_destroy_response(reply);
  return queued;
}

std::string ReadPem(const Path& file) {
  if (file.empty()) return {};
  const auto content = ReadFile(file);
  if (!content || content->empty()) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
  return std::string(AsText(*content));
}

void AllowManyOpenFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

std::string MachineName() {
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, sizeof(name) - 1);
  return name;
}

}  // namespace

struct Listener::Daemon {
  ~Daemon() {
    if (running) {
      MHD_stop_daemon(running);  // Closes the socket too.
    } else if (socket >= 0) {
      close(socket);
    }
  }

  void Bind(const ListenOptions& options) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(options.address.c_str(), std::to_string(options.port).c_str(), &hints, &found) != 0) {
      throw std::runtime_error(fmt::format("{} is not an IP address", options.address));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address->ai_addr);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address->ai_addr);
    const bool isV6 = address->ai_family == AF_INET6;
    const bool everywhere = isV6 ? IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr) : v4->sin_addr.s_addr == INADDR_ANY;
    loopback = isV6 ? IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) : ntohl(v4->sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
    if (!loopback && certificate.empty()) {
      throw std::runtime_error(fmt::format("Listening on {} needs --cert and --key", options.address));
    }
    host = everywhere ? MachineName() : options.address;

    const int yes = 1;
    socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0 ||
        bind(socket, address->ai_addr, address->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, address->ai_addr, &address->ai_addrlen) != 0) {
      const int error = errno;
      throw std::system_error(error, std::generic_category(),
                              fmt::format("Cannot listen on port {} of {}", options.port, options.address));
    }
    port = ntohs(isV6 ? v6->sin6_port : v4->sin_port);
  }

  std::string Origin(std::string_view authority = {}) const {
    const char* scheme = certificate.empty() ? "http" : "https";
    if (!authority.empty()) return fmt::format("{}://{}", scheme, authority);
    return fmt::format("{}://{}:{}", scheme, host.find(':') == std::string::npos ? host : "[" + host + "]", port);
  }

  void Begin(MHD_Connection* connection, const char* method, Exchange& exchange) const {
    Request& request = exchange.request;
    request.method = method;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, OnHeader, &request.headers);
    const std::string_view authority = request.Header("Host");
    Require(authority.find_first_not_of(kHostCharacters) == std::string::npos, Status::BadRequest, "Malformed host");
    request.origin = Origin(authority);
    ReadTarget(exchange.target, request);
    exchange.allowedBytes = service->Admit(request);
  }

  static void* OnTarget(void*, const char* target, MHD_Connection*) {
    return std::make_unique<Exchange>(target ? target : "").release();
  }

  static void OnEnd(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(std::exchange(*state, nullptr)));
  }

  /// Called for the head, for each piece of the body, and once more at its end.
  static MHD_Result OnRequest(void* daemon, MHD_Connection* connection, const char*, const char* method, const char*,
                              const char* piece, size_t* pieceSize, void** state) {
    const Daemon& self = *static_cast<Daemon*>(daemon);
    Exchange& exchange = *static_cast<Exchange*>(*state);
    Request& request = exchange.request;
    const auto tooLarge = [] { return Refusal(Status::TooLarge, "The request is too large"); };

    if (!std::exchange(exchange.begun, true)) {
      exchange.refusal = Guarded([&] {
        self.Begin(connection, method, exchange);
        return std::nullopt;
      });
      const auto announced = std::strtoull(std::string(request.Header("Content-Length")).c_str(), nullptr, 10);
      return announced > kMaxDrainBytes ? Send(connection, tooLarge()) : MHD_YES;
    }
    if (const size_t size = std::exchange(*pieceSize, 0)) {
      exchange.receivedBytes += size;
      if (!exchange.refusal && exchange.receivedBytes > exchange.allowedBytes) exchange.refusal = tooLarge();
      if (!exchange.refusal) request.body.append(piece, size);
      return exchange.receivedBytes > kMaxDrainBytes ? MHD_NO : MHD_YES;
    }
    if (exchange.refusal) return Send(connection, *exchange.refusal);
    return Send(connection, *Guarded([&] {
                  ReadForm(connection, request);
                  return self.service->Answer(request);
                }));
  }

  std::string certificate;
  std::string key;
  std::string host;
  int port = 0;
  bool loopback = false;
  int socket = -1;
  Service* service = nullptr;
  MHD_Daemon* running = nullptr;
};

Listener::Listener(const ListenOptions& options) : daemon(std::make_unique<Daemon>()) {
  daemon->certificate = ReadPem(options.certificateFile);
  daemon->key = ReadPem(options.keyFile);
  daemon->Bind(options);
}

Listener::~Listener() = default;

void Listener::Serve(Service& service) {
  daemon->service = &service;
  AllowManyOpenFiles();
  unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC;
  std::vector<MHD_OptionItem> options = {
      {MHD_OPTION_LISTEN_SOCKET, daemon->socket, nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, kThreads, nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, nullptr},
      {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&Daemon::OnTarget), nullptr},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Daemon::OnEnd), nullptr},
  };
  if (!daemon->certificate.empty()) {
    flags |= MHD_USE_TLS;
    options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, daemon->certificate.data()});
    options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, daemon->key.data()});
  }
  options.push_back({MHD_OPTION_END, 0, nullptr});
  daemon->running = MHD_start_daemon(flags, 0, nullptr, nullptr, &Daemon::OnRequest, daemon.get(), MHD_OPTION_ARRAY,
                                     options.data(), MHD_OPTION_END);
  if (daemon->running) return;
  throw std::runtime_error(flags & MHD_USE_TLS ? "Cannot serve with this certificate and key" : "Cannot serve");
}

bool Listener::IsLoopback() const { return daemon->loopback; }
const std::string& Listener::Host() const { return daemon->host; }
int Listener::Port() const { return daemon->port; }
std::string Listener::Origin() const { return daemon->Origin(); }

}  // namespace vorn
