#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/files.h"

namespace vorn {

enum class HttpMethod { Get, Post, Put, Delete };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpFilePart {
  std::string field;
  Bytes content;
  std::string fileName;     ///< Empty: the field's name and ".png" or ".dat", by the content.
  std::string contentType;  ///< Empty: "image/png" or "application/octet-stream", by the content.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no reply came.
  HttpFields headers;
  Bytes body;
  /// Empty exactly when the whole reply came with a status below 400. Never holds the address, so it can be logged.
  std::string error;
  /// Where the reply came from, after any redirects. Its query may hold a secret, so it is not for the log.
  std::string url;

  bool Ok() const { return error.empty(); }
  /// The server answered, with an error status.
  bool Refused() const { return status >= 400; }
  std::string_view Text() const { return AsText(body); }
  /// Case-blind; empty when missing.
  std::string_view Header(std::string_view name) const;
};

/// Takes the body of a reply as it arrives, in place of HttpResponse::body, which then stays empty. Only a reply with a
/// status below 300 that is not followed elsewhere reaches it; an error's body stays in the response. The calls come
/// where the request makes progress: on the main thread, between frames, or on SendAndWait's caller's thread.
class HttpDownloadHandler {
 public:
  /// Each chunk comes in a buffer of the library's own, as large as the chunk.
  HttpDownloadHandler() = default;
  /// Each chunk goes through this buffer, as much as it holds at a time; an empty one hands on nothing but itself.
  explicit HttpDownloadHandler(std::vector<uint8_t> chunkBuffer) : buffer(std::move(chunkBuffer)), ownBuffer(true) {}
  HttpDownloadHandler(const HttpDownloadHandler&) = delete;
  HttpDownloadHandler& operator=(const HttpDownloadHandler&) = delete;
  virtual ~HttpDownloadHandler() = default;

  /// A chunk: the buffer that holds it, and how many of its first bytes are the chunk's. False stops the request,
  /// whose response then has an error.
  virtual bool ReceiveData(std::span<const uint8_t> data, size_t dataLength) = 0;
  /// The whole body's length in bytes, before the first chunk, when the reply tells it.
  virtual void ReceiveContentLength(uint64_t contentLength) { (void)contentLength; }
  /// Once, after the last chunk of a whole reply.
  virtual void CompleteContent() {}

 private:
  friend class HttpRequest;
  std::vector<uint8_t> buffer;
  bool ownBuffer = false;
};

/// One exchange. It makes progress between frames, at any time scale, and never blocks; destroying it cancels it.
/// Certificates are checked, and plain http is taken for loopback only, also after a redirect. The request's own
/// headers do not follow a redirect to another server.
///
///     HttpRequest request(HttpMethod::Get, url);
///     request.Send();
///     co_await Until([&] { return request.IsDone(); });
class HttpRequest {
 public:
  /// Takes http and https only, so an address from a reply can be passed as it came.
  HttpRequest(HttpMethod method, std::string url);
  /// Reads a "file://" address that the game made itself.
  static HttpRequest LocalFile(std::string url);
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  /// False for a text with a line break or a zero byte.
  static bool FitsHeader(std::string_view text);
  /// Throws for a name or value that does not fit.
  HttpRequest& SetHeader(std::string name, std::string value);
  /// Sends no content type unless one is set.
  HttpRequest& SetBody(ByteSpan body);
  HttpRequest& SetForm(const HttpFields& fields);
  HttpRequest& SetMultipart(const HttpFields& fields, const std::vector<HttpFilePart>& files);
  HttpRequest& SetFollowRedirects(bool follow);
  /// Hands the body to `handler` as it comes; see HttpDownloadHandler.
  HttpRequest& SetDownloadHandler(std::shared_ptr<HttpDownloadHandler> handler);

  /// Only the first call sends. The request is never done when this returns, even if it cannot succeed.
  void Send();
  /// In place of Send, for a program without frames. Unlike the rest of the game, it works on any thread.
  const HttpResponse& SendAndWait();
  bool IsDone() const;
  /// Complete once IsDone().
  const HttpResponse& Response() const;
  HttpResponse& Response();

 private:
  struct Exchange;
  std::unique_ptr<Exchange> exchange;
};

struct HttpOptions {
  Path caFile;                ///< A private certificate authority to trust.
  float timeoutSeconds = 30;  ///< Real seconds without progress.
};

void ConfigureHttp(const HttpOptions& options);

}  // namespace vorn
