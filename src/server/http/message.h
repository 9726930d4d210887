#pragma once

#include <string>
#include <vector>

#include "platform/http/http.h"
#include "platform/json/record.h"
#include "server/refusal.h"

namespace vorn {

/// Named texts that nobody vouches for. A reader refuses the request when its field is missing or malformed.
struct Fields {
  static constexpr size_t kShortText = 256;

  /// The first field of that name, unchecked; null when there is none.
  const std::string* Find(std::string_view name) const;
  /// Valid UTF-8 without control characters other than line breaks and tabs. May be empty.
  std::string Text(std::string_view name, size_t maxLength = kShortText) const;
  /// As Text, and empty when missing.
  std::string OptionalText(std::string_view name, size_t maxLength = kShortText) const;
  /// One line that is not blank.
  std::string Name(std::string_view name, size_t maxLength = kShortText) const;
  std::string OneOf(std::string_view name, std::initializer_list<std::string_view> choices) const;
  int Integer(std::string_view name, int min = INT32_MIN, int max = INT32_MAX) const;
  /// Any bytes, but at least one.
  ByteSpan File(std::string_view name) const;

  HttpFields entries;
};

/// Empty unless the whole text is a decimal number.
std::optional<int> ParseInteger(std::string_view text);

struct Request {
  /// Case-blind; empty when missing.
  std::string_view Header(std::string_view name) const;

  std::string method;
  /// Decoded after splitting, so an escaped slash stays inside its segment.
  std::vector<std::string> path;
  Fields query;
  HttpFields headers;
  /// "scheme://host:port" as this caller reached the server: the start of every address in a reply.
  std::string origin;
  /// The fields and file parts of a form body.
  Fields form;
  /// Empty for a multipart form.
  std::string body;
};

struct Response {
  Response(const Json& json) : Response(json.Dump(), kJson) {}
  template <JsonRecord Record>
  Response(const Record& record) : Response(ToJson(record)) {}
  template <JsonRecord Record>
  Response(const std::vector<Record>& records) : Response(ToJson(records)) {}
  Response(Json::Object members) : Response(Json(std::move(members))) {}
  Response(std::string content, std::string_view type) : body(std::move(content)), contentType(type) {}
  Response(const Refusal& refusal);
  /// Uploaded bytes, typed as a picture when they are one and never as anything that a browser would run.
  static Response Download(std::string content);

  static constexpr std::string_view kJson = "application/json";
  static constexpr std::string_view kText = "text/plain; charset=utf-8";
  static constexpr std::string_view kHtml = "text/html; charset=utf-8";

  Status status = Status::Ok;
  std::string body;
  std::string contentType;
  HttpFields headers;
};

}  // namespace vorn
