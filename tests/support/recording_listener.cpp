#include "support/recording_listener.h"

#include <arpa/inet.h>
#include <microhttpd.h>

#include <atomic>
#include <condition_variable>

#include "core/build_settings.h"
#include "platform/storage/utf8.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

sockaddr_in AnyLoopbackPort() { return {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}}; }

MHD_Response* MakeResponse(const RecordingListener::Reply& reply) {
  if (!reply.cutOff) {
    return MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                           MHD_RESPMEM_MUST_COPY);
  }
  const auto read = [](void* source, uint64_t position, char* buffer, size_t room) -> ssize_t {
    const auto& body = *static_cast<std::string*>(source);
    return position < body.size() ? body.copy(buffer, room, position) : MHD_CONTENT_READER_END_WITH_ERROR;
  };
  const auto release = [](void* source) { delete static_cast<std::string*>(source); };
  return MHD_create_response_from_callback(reply.body.size() + 1, 4096, read, new std::string(reply.body), release);
}

}  // namespace

struct RecordingListener::State {
  static void* OnTarget(void*, const char* target, MHD_Connection*) { return new Request{.target = target}; }

  static void OnRequestEnd(void*, MHD_Connection*, void** request, MHD_RequestTerminationCode) {
    delete static_cast<Request*>(*request);
  }

  static MHD_Result OnConnect(void* self, const sockaddr*, socklen_t) {
    ++static_cast<State*>(self)->connections;
    return MHD_YES;
  }

  static MHD_Result OnHeader(void* request, MHD_ValueKind, const char* name, const char* value) {
    static_cast<Request*>(request)->headers.emplace_back(name, value);
    return MHD_YES;
  }

  /// Called once for the head, once for each piece of the body, and once more at the end.
  static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                              const char* upload, size_t* uploadSize, void** context) {
    Request& request = *static_cast<Request*>(*context);
    if (request.method.empty()) {
      request.method = method;
      MHD_get_connection_values(connection, MHD_HEADER_KIND, OnHeader, &request);
      return MHD_YES;
    }
    if (*uploadSize > 0) {
      request.body.append(upload, std::exchange(*uploadSize, 0));
      return MHD_YES;
    }
    const Reply reply = static_cast<State*>(self)->Record(request);
    MHD_Response* response = MakeResponse(reply);
    for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
  }

  Reply Record(const Request& request) {
    std::unique_lock guard(lock);
    requests.push_back(request);
    auto own = replies.find(request.target);
    if (own == replies.end()) own = replies.find(request.target.substr(0, request.target.find('?')));
    if (own == replies.end() && !origin.empty()) {
      const std::string forwardTo = origin;
      const Tampering tamper = tampering;
      guard.unlock();
      Reply forwarded = Forward(forwardTo, request);
      if (tamper) tamper(request, forwarded);
      return forwarded;
    }
    const Reply reply = own == replies.end() ? fallback : own->second;
    if (reply.held) releasing.wait(guard, [this] { return released; });
    return reply;
  }

  static Reply Forward(const std::string& origin, const Request& request) {
    static const std::map<std::string_view, HttpMethod> kMethods{
        {"GET", HttpMethod::Get}, {"POST", HttpMethod::Post}, {"PUT", HttpMethod::Put}, {"DELETE", HttpMethod::Delete}};
    HttpRequest onward(kMethods.at(request.method), origin + request.target);
    onward.SetFollowRedirects(false);
    // These describe the hop, not the request, and the onward one has its own.
    constexpr std::array<std::string_view, 5> kHopHeaders{"Content-Length", "Transfer-Encoding", "Connection", "Expect",
                                                          "Accept-Encoding"};
    for (const auto& [name, value] : request.headers) {
      if (std::ranges::none_of(kHopHeaders, [&](std::string_view hop) { return EqualsIgnoringCase(name, hop); }))
        onward.SetHeader(name, value);
    }
    if (!request.body.empty() || request.method != "GET") onward.SetBody(AsBytes(request.body));
    const HttpResponse& answer = onward.SendAndWait();
    Reply reply{.status = answer.status == 0 ? 502 : answer.status, .body = std::string(answer.Text())};
    for (const auto& [name, value] : answer.headers) {
      if (EqualsIgnoringCase(name, "Content-Type")) reply.headers.emplace_back(name, value);
    }
    return reply;
  }

  void MakeCertificate() {
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
        "/CN=listener "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null",
        folder.path.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    key = AsText(*ReadFile(folder / "key.pem"));
    certificate = AsText(*ReadFile(folder / "certificate.pem"));
  }

  TempFolder folder;
  std::string key, certificate;
  std::string address;
  std::optional<BuildSettings> earlierSettings;
  MHD_Daemon* daemon = nullptr;
  std::atomic<int> connections = 0;

  std::mutex lock;
  std::condition_variable releasing;
  bool released = false;
  Reply fallback{.status = 404};
  std::string origin;
  Tampering tampering;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

std::string RecordingListener::Request::Header(std::string_view name) const {
  return std::string(HttpResponse{.headers = headers}.Header(name));
}

RecordingListener::RecordingListener(Security security) : state(std::make_unique<State>()) {
  const bool secure = security == Security::SelfSigned;
  if (secure) state->MakeCertificate();
  const sockaddr_in socketAddress = AnyLoopbackPort();
  const unsigned flags =
      MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_ITC | (secure ? MHD_USE_TLS : 0);
  state->daemon = MHD_start_daemon(flags, 0, State::OnConnect, state.get(), State::OnRequest, state.get(),
                                   MHD_OPTION_SOCK_ADDR, &socketAddress, MHD_OPTION_URI_LOG_CALLBACK, State::OnTarget,
                                   nullptr, MHD_OPTION_NOTIFY_COMPLETED, State::OnRequestEnd, nullptr,
                                   secure ? MHD_OPTION_HTTPS_MEM_KEY : MHD_OPTION_END, state->key.c_str(),
                                   MHD_OPTION_HTTPS_MEM_CERT, state->certificate.c_str(), MHD_OPTION_END);
  if (!state->daemon) throw std::runtime_error("The listener could not start");
  const int port = MHD_get_daemon_info(state->daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
  state->address = fmt::format("{}://127.0.0.1:{}", secure ? "https" : "http", port);
}

RecordingListener::~RecordingListener() {
  Release();
  MHD_stop_daemon(state->daemon);
  if (state->earlierSettings) buildSettings = *state->earlierSettings;
}

const std::string& RecordingListener::Address() const { return state->address; }

Path RecordingListener::Certificate() const { return state->folder / "certificate.pem"; }

void RecordingListener::StandInForBackEnd() {
  if (!state->earlierSettings) state->earlierSettings = buildSettings;
  buildSettings.apiHost = Address() + "/api";
  buildSettings.apiHostv2 = Address() + "/api/v2";
  buildSettings.authHost = Address() + "/auth";
  buildSettings.internalHost = Address() + "/internal";
  buildSettings.streamingAssetsPath = Address() + "/StreamingAssets";
}

void RecordingListener::Answer(Reply reply) {
  const std::scoped_lock guard(state->lock);
  state->fallback = std::move(reply);
}

void RecordingListener::Answer(std::string path, Reply reply) {
  const std::scoped_lock guard(state->lock);
  state->replies[std::move(path)] = std::move(reply);
}

void RecordingListener::ForwardTo(std::string origin) {
  const std::scoped_lock guard(state->lock);
  state->origin = std::move(origin);
}

void RecordingListener::Tamper(Tampering tampering) {
  const std::scoped_lock guard(state->lock);
  state->tampering = std::move(tampering);
}

void RecordingListener::Release() {
  const std::scoped_lock guard(state->lock);
  state->released = true;
  state->releasing.notify_all();
}

std::vector<RecordingListener::Request> RecordingListener::TakeRequests() {
  const std::scoped_lock guard(state->lock);
  return std::exchange(state->requests, {});
}

size_t RecordingListener::RequestCount() const {
  const std::scoped_lock guard(state->lock);
  return state->requests.size();
}

int RecordingListener::ConnectionCount() const { return state->connections; }

std::string RefusingAddress() {
  // The port stays bound and never listens, so no test that runs alongside can take it.
  static const std::string address = [] {
    sockaddr_in bound = AnyLoopbackPort();
    socklen_t size = sizeof bound;
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto* generic = reinterpret_cast<sockaddr*>(&bound);
    if (bind(handle, generic, size) != 0 || getsockname(handle, generic, &size) != 0)
      throw std::runtime_error("No port is free");
    return fmt::format("http://127.0.0.1:{}", ntohs(bound.sin_port));
  }();
  return address;
}

}  // namespace vorn
