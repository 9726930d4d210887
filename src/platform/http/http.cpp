/*
 * Carries out web requests through libcurl, either in the background, moved on by the frame loop,
 * or blocking on the caller's thread. Send queues an Exchange with the Pump, whose Advance begins
 * it, moves its bytes and passes its result to End. End either finishes the exchange or hands a
 * redirect to Follow, which queues it again for a fresh Begin. SendAndWait takes the same steps
 * without the Pump. Replies are gathered in the response, or passed piece by piece to a download
 * handler.
 */
#include "platform/http/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>

#include "platform/crypto/crypto.h"
#include "platform/http/url.h"
#include "platform/image/image.h"
#include "platform/scene/runtime.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kContentType = "Content-Type";
constexpr std::string_view kFileScheme = "file://";
constexpr int kMaxRedirects = 8;
// 256 MiB, for a body gathered in memory and for a local file.
constexpr size_t kMaxReplyBytes = 256 << 20;
/// Further requests to the same host wait their turn, and their time-out waits with them.
constexpr long kConnectionsPerHost = 32;
/// How long one frame goes on moving bytes that are ready.
constexpr auto kFrameBudget = std::chrono::milliseconds(1);

HttpOptions options;

// The method's number indexes the table, so the names must stay in the order of the enumerators.
const char* NameOf(HttpMethod method) {
  constexpr const char* kNames[] = {"GET", "POST", "PUT", "DELETE"};
  return kNames[static_cast<int>(method)];
}

bool SameServer(const Url& a, const Url& b) { return a.scheme == b.scheme && a.host == b.host && a.port == b.port; }

/// A name inside a part's header cannot end its quotes or its line.
std::string Quoted(std::string_view name) {
  // The quote and line-break characters are percent-encoded and the rest is copied: a"b becomes
  // "a%22b".
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' || c == '\r' || c == '\n' ? PercentEncode({&c, 1}) : std::string(1, c);
  return quoted + '"';
}

}  // namespace

// The request owns this through a pointer, so its address stays the same when the HttpRequest is
// moved. The waiting list and libcurl both hold that bare address.
struct HttpRequest::Exchange {
  enum class State { Unsent, Waiting, Running, Done };

  /// Every exchange under way, and the connections they share. It lasts as long as the program.
  struct Pump {
    // Never deleted, so a request destroyed late in the program's exit can still take itself out.
    static Pump& Get() {
      static Pump& pump = *new Pump;
      return pump;
    }

    Pump() {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi = curl_multi_init();
      curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
      curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 2 * kConnectionsPerHost);
      Runtime::On(Phase::Network).Connect(Forever(), [this] { Advance(); });
      // What a frame asked for goes out before the pause between frames, so that its answer can be read at the start
      // of the next frame rather than a frame later.
      Runtime::On(Phase::FrameEnd).Connect(Forever(), [this] { Advance(); });
    }

    void Advance() {
      // The list is emptied before it is walked, so a request queued by a Begin goes into a new
      // list and does not disturb this loop. It starts at the next Advance.
      for (Exchange* next : std::exchange(waiting, {})) next->Begin();
      if (running == 0) return;
      const auto deadline = Clock::now() + kFrameBudget;
      int unfinished = 0, ready = 0;
      do {
        curl_multi_perform(multi, &unfinished);
        CollectFinished();
        // Polls without waiting. The loop goes round again only while a connection has something
        // ready and the budget lasts, so an idle network costs one pass.
        curl_multi_wait(multi, nullptr, 0, 0, &ready);
      } while (ready > 0 && Clock::now() < deadline);
    }

    void CollectFinished() const {
      int left = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        Exchange* ended = nullptr;
        // The handle carries the address of its exchange, stored by Begin.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
        // The result is passed by value, because End removes the handle and the message does not
        // outlive that.
        ended->End(message->data.result);
      }
    }

    CURLM* multi = nullptr;
    std::vector<Exchange*> waiting;
    int running = 0;
  };

  // Destroying a request cancels it. It must leave the waiting list, or Advance would begin an
  // exchange that is gone.
  ~Exchange() {
    if (state == State::Waiting) std::erase(Pump::Get().waiting, this);
    Detach();
  }

  // A blocking exchange is only marked, and the loop in SendAndWait calls Begin itself.
  void Enqueue() {
    state = State::Waiting;
    if (!blocking) Pump::Get().waiting.push_back(this);
  }

  // Runs once for each address, the first and every redirect, so no address is contacted before
  // these checks. Failures here end in Finish like those of a transfer.
  void Begin() {
    if (localFile) return ReadLocalFile();
    const auto target = Url::Parse(url);
    if (!target || !target->IsWeb()) return Finish("The address is not a web address");
    if (target->scheme == "http" && !target->IsLoopback()) return Finish("Plain http is for this machine only");

    easy.reset(curl_easy_init());
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Dot segments in the path are sent as written and not folded away.
    Set(CURLOPT_PATH_AS_IS, 1L);
    // Keeps libcurl from using signals for its time-outs, which would be unsafe with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name look-up.
    Set(CURLOPT_ACCEPT_ENCODING, "");
    if (target->IsLoopback()) Set(CURLOPT_PROXY, "");
    if (!options.caFile.empty()) Set(CURLOPT_CAINFO, options.caFile.c_str());
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and the time-out depends on them.
    Set(CURLOPT_NOPROGRESS, 0L);
    DescribeRequest();

    state = State::Running;
    // No real byte count equals -1, so the first progress call always sets lastProgress. The
    // time-out thus starts with the transfer and not while it is queued.
    bytesMoved = -1;
    if (blocking) return End(curl_easy_perform(easy.get()));
    curl_multi_add_handle(Pump::Get().multi, easy.get());
    // Detach takes this back, once for each handle added.
    ++Pump::Get().running;
  }

  void DescribeRequest() {
    // Changes only the method's name on the wire; the body options below decide whether a body is
    // sent.
    Set(CURLOPT_CUSTOMREQUEST, NameOf(method));
    if (method == HttpMethod::Post || method == HttpMethod::Put || !body.empty()) {
      // An explicit size lets the body hold zero bytes, and gives an empty POST or PUT a length of
      // 0.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      // libcurl reads the body in place and does not copy it, so the body must stay unchanged
      // until the handle is released.
      Set(CURLOPT_POSTFIELDS, body.empty() ? "" : AsText(body).data());
    }
    headerLines.reset();
    const auto add = [&](const std::string& line) {
      headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    };
    // With nothing after the colon, the library leaves out a header that it would add by itself.
    add("Expect:");
    add(fmt::format("{}: {}", kContentType, contentType));
    // libcurl drops a header written as "Name:", so one with an empty value is written as "Name;",
    // which it sends with the colon.
    for (const auto& [name, value] : headers) add(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    // The list is not copied either, which is why it is a member and not a local.
    Set(CURLOPT_HTTPHEADER, headerLines.get());
  }

  void ReadLocalFile() {
    const Path file = url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : "";
    std::error_code ignored;
    // When the size cannot be read, file_size returns the largest possible number, so a missing
    // file fails the comparison and is never opened.
    auto content = std::filesystem::file_size(file, ignored) <= kMaxReplyBytes ? ReadFile(file) : std::nullopt;
    if (!content) return Finish("The file cannot be read");
    // A file that was read reports the status of a successful web reply, so callers can treat both
    // alike.
    response = {.status = 200};
    if (!handler) {
      response.body = std::move(*content);
    } else {
      handler->ReceiveContentLength(content->size());
      if (!HandOn(content->data(), content->size())) return Finish("The download handler stopped the reply");
      handler->CompleteContent();
    }
    Finish({});
  }

  // Status, headers and redirect address are taken first, because Finish and Follow release the
  // handle that holds them.
  void End(CURLcode result) {
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
    response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
      response.headers.emplace_back(header->name, header->value);
    }

    if (result == CURLE_ABORTED_BY_CALLBACK) return Finish("The request timed out");
    // Both cases come from a write callback that took too little; the flag tells a handler's
    // refusal from a body over the limit.
    if (result == CURLE_WRITE_ERROR && stoppedByHandler) return Finish("The download handler stopped the reply");
    if (result == CURLE_WRITE_ERROR) return Finish("The reply is too large");
    if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
    // The address belongs to the handle. Follow takes its argument as a string, so it is copied
    // before the handle goes.
    if (location && followRedirects) return Follow(location);
    if (streaming && !response.Refused()) handler->CompleteContent();
    Finish(response.Refused() ? fmt::format("HTTP status {}", status) : "");
  }

  /// Redirects are followed here and not by the library, so that each address passes the checks of Begin.
  void Follow(std::string location) {
    Detach();
    // Counted before the comparison: with a limit of 8, the eighth redirect is followed and the
    // ninth fails.
    if (++redirects > kMaxRedirects) return Finish("Too many redirects");
    const auto next = Url::Parse(location);
    // Compared while url still holds the old address. Headers may carry credentials meant for one
    // server, so a change of scheme, host or port drops them.
    if (!next || !SameServer(*next, *Url::Parse(url))) headers.clear();
    // 307 and 308 ask for the same method and body again. After other redirects, such as a 303
    // that answers a POST, the next request is a GET without a body.
    const bool repeatsRequest = response.status == 307 || response.status == 308;
    if (!repeatsRequest) {
      method = HttpMethod::Get;
      body.clear();
      contentType.clear();
    }
    url = std::move(location);
    // Headers and body of the redirect reply must not mix with those of the next one.
    response = {};
    streaming = false;
    Enqueue();
  }

  void Finish(std::string error) {
    Detach();
    response.error = std::move(error);
    // The address that was reached last, which after redirects is not the one first asked for.
    response.url = url;
    state = State::Done;
  }

  // Can be called repeatedly: once the handle is reset, another call does nothing, so running is
  // not lowered twice when Follow ends in Finish. A handle must leave the multi handle before it
  // is freed.
  void Detach() {
    if (easy && !blocking) {
      curl_multi_remove_handle(Pump::Get().multi, easy.get());
      --Pump::Get().running;
    }
    easy.reset();
  }

  // The value passes through a C variable argument list, which converts nothing to the option's
  // type. Number options therefore need a long such as 1L, and sizes a curl_off_t.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  // Returning anything but the size given makes libcurl end the transfer with CURLE_WRITE_ERROR,
  // which End turns into a message. With a handler set, the body of a refused or redirected reply
  // is still gathered in the response.
  static size_t OnBody(char* data, size_t, size_t size, void* exchange) {
    Exchange& self = *static_cast<Exchange*>(exchange);
    if (self.handler && self.Streams()) return self.HandOn(reinterpret_cast<const uint8_t*>(data), size) ? size : 0;
    Bytes& received = self.response.body;
    if (received.size() + size > kMaxReplyBytes) return 0;
    received.insert(received.end(), data, data + size);
    return size;
  }

  /// Whether this reply's body goes to the handler: a success that is not a redirect to follow.
  bool Streams() {
    // Decided at the first piece of the body, when the headers have arrived, and remembered for
    // the rest. This also announces the length just once.
    if (streaming) return true;
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 || (location && followRedirects)) return false;
    streaming = true;
    curl_off_t length = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length stays -1 when the server did not give one, and the handler is then told nothing.
    if (length >= 0) handler->ReceiveContentLength(static_cast<uint64_t>(length));
    return true;
  }

  bool HandOn(const uint8_t* data, size_t size) {
    // Records that the handler refused, then yields false.
    const auto stop = [&] { return stoppedByHandler = true, false; };
    if (!handler->ownBuffer) return handler->ReceiveData({data, size}, size) || stop();
    std::vector<uint8_t>& buffer = handler->buffer;
    if (buffer.empty()) return handler->ReceiveData(buffer, 0) || stop();
    // A piece larger than the handler's buffer is passed on in parts: 10000 bytes through a buffer
    // of 4096 arrive as 4096, 4096 and 1808.
    for (size_t done = 0; done < size;) {
      const size_t length = std::min(buffer.size(), size - done);
      std::copy_n(data + done, length, buffer.begin());
      if (!handler->ReceiveData(buffer, length)) return stop();
      done += length;
    }
    return true;
  }

  /// Anything but 0 ends the exchange.
  static int OnProgress(void* exchange, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    Exchange& self = *static_cast<Exchange*>(exchange);
    // Bytes moved in either direction restart the clock, so the limit is on silence and not on
    // total time. A long download that keeps moving does not time out.
    if (std::exchange(self.bytesMoved, received + sent) != received + sent) self.lastProgress = Clock::now();
    return Clock::now() - self.lastProgress > std::chrono::duration<float>(options.timeoutSeconds);
  }

  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpFields headers;
  std::string contentType;
  Bytes body;
  bool localFile = false;
  /// Runs on its caller's thread and stays away from the pump.
  bool blocking = false;
  bool followRedirects = true;
  std::shared_ptr<HttpDownloadHandler> handler;
  bool streaming = false, stoppedByHandler = false;

  State state = State::Unsent;
  int redirects = 0;
  curl_off_t bytesMoved = -1;
  Clock::time_point lastProgress;
  HttpResponse response;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

// Returns the first header of that name, in any letter case. The view points into this response
// and lasts no longer than its headers.
std::string_view HttpResponse::Header(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers, [&](auto& header) { return EqualsIgnoringCase(header.first, name); });
  return found == headers.end() ? std::string_view() : found->second;
}

HttpRequest::HttpRequest(HttpMethod method, std::string url) : exchange(std::make_unique<Exchange>()) {
  exchange->method = method;
  exchange->url = std::move(url);
}

HttpRequest HttpRequest::LocalFile(std::string url) {
  HttpRequest request(HttpMethod::Get, std::move(url));
  request.exchange->localFile = true;
  return request;
}

// These are defined here because Exchange is a complete type only in this file, and deleting it
// needs that.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::FitsHeader(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
  // A line break in a name or value would start a header of its own.
  if (!FitsHeader(name) || !FitsHeader(value)) throw std::invalid_argument("A request header holds a line break");
  // The content type is kept apart, so SetForm and SetMultipart can replace it and it is sent only
  // once. Whichever is called last wins.
  if (EqualsIgnoringCase(name, kContentType)) {
    exchange->contentType = std::move(value);
  } else {
    // Setting a name again replaces the earlier value, whatever its letter case.
    std::erase_if(exchange->headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    exchange->headers.emplace_back(std::move(name), std::move(value));
  }
  return *this;
}

HttpRequest& HttpRequest::SetBody(ByteSpan body) {
  // A transfer under way reads the body in place, so replacing it then would pull the memory from
  // under libcurl.
  if (exchange->state != Exchange::State::Unsent) throw std::logic_error("The request has been sent already");
  exchange->body.assign(body.begin(), body.end());
  return *this;
}

HttpRequest& HttpRequest::SetForm(const HttpFields& fields) {
  exchange->contentType = "application/x-www-form-urlencoded";
  return SetBody(AsBytes(EncodeForm(fields)));
}

HttpRequest& HttpRequest::SetMultipart(const HttpFields& fields, const std::vector<HttpFilePart>& files) {
  // A random boundary is practically certain not to occur inside any of the contents.
  const std::string boundary = RandomGuid();
  ByteWriter form;
  // The extra headers follow the field name directly, so they must begin with their own semicolon,
  // as the file parts do.
  const auto writePart = [&](std::string_view field, std::string_view fileHeaders, ByteSpan content) {
    form.WriteText(
        fmt::format("--{}\r\nContent-Disposition: form-data; name={}{}\r\n\r\n", boundary, Quoted(field), fileHeaders));
    form.WriteBytes(content);
    form.WriteText("\r\n");
  };
  for (const auto& [name, value] : fields) writePart(name, "", AsBytes(value));
  for (const HttpFilePart& file : files) {
    const bool png = Image::LooksLikePng(file.content);
    // Without a file name, the field "photo" gets "photo.png" when its bytes look like a PNG, and
    // "photo.dat" otherwise.
    const std::string name = file.fileName.empty() ? file.field + (png ? ".png" : ".dat") : file.fileName;
    const std::string type = !file.contentType.empty() ? file.contentType
                             : png                     ? "image/png"
                                                       : "application/octet-stream";
    writePart(file.field, fmt::format("; filename={}\r\n{}: {}", Quoted(name), kContentType, type), file.content);
  }
  // The two dashes after the boundary mark the end of the form.
  form.WriteText(fmt::format("--{}--\r\n", boundary));
  exchange->contentType = "multipart/form-data; boundary=" + boundary;
  return SetBody(form.Take());
}

HttpRequest& HttpRequest::SetFollowRedirects(bool follow) {
  exchange->followRedirects = follow;
  return *this;
}

HttpRequest& HttpRequest::SetDownloadHandler(std::shared_ptr<HttpDownloadHandler> handler) {
  exchange->handler = std::move(handler);
  return *this;
}

void HttpRequest::Send() {
  // Sending again has no effect.
  if (exchange->state == Exchange::State::Unsent) exchange->Enqueue();
}

const HttpResponse& HttpRequest::SendAndWait() {
  if (exchange->state != Exchange::State::Unsent) throw std::logic_error("The request has been sent already");
  // A function's static is initialised once, even with several threads calling. libcurl counts
  // these starts, so the Pump may make its own.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Must be set before Begin, which chooses by it between waiting here and joining the Pump.
  exchange->blocking = true;
  while (!IsDone()) exchange->Begin();  // Once more for each redirect.
  return exchange->response;
}

bool HttpRequest::IsDone() const { return exchange->state == Exchange::State::Done; }
const HttpResponse& HttpRequest::Response() const { return exchange->response; }
HttpResponse& HttpRequest::Response() { return exchange->response; }

// The time-out is read at each progress call, so a change reaches transfers already running; the
// certificate file counts from the next Begin.
void ConfigureHttp(const HttpOptions& newOptions) { options = newOptions; }

}  // namespace vorn
