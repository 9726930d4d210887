#include "server/http/message.h"

#include <charconv>

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

void RequireField(bool sound, std::string_view name) {
  if (!sound) throw Refusal(Status::BadRequest, fmt::format("The field {} is missing or malformed", name));
}

bool IsControl(unsigned char c) { return c < ' ' && c != '\n' && c != '\r' && c != '\t'; }

}  // namespace

const std::string* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &HttpFields::value_type::first);
  return found == entries.end() ? nullptr : &found->second;
}

std::string Fields::Text(std::string_view name, size_t maxLength) const {
  const std::string* text = Find(name);
  RequireField(text && Utf8::IsValid(*text) && Utf8::Length(*text) <= maxLength, name);
  RequireField(std::ranges::none_of(*text, IsControl), name);
  return *text;
}

std::string Fields::OptionalText(std::string_view name, size_t maxLength) const {
  return Find(name) ? Text(name, maxLength) : "";
}

std::string Fields::Name(std::string_view name, size_t maxLength) const {
  std::string text = Text(name, maxLength);
  RequireField(!Trim(text).empty() && text.find_first_of("\r\n") == std::string::npos, name);
  return text;
}

std::string Fields::OneOf(std::string_view name, std::initializer_list<std::string_view> choices) const {
  std::string text = Text(name);
  RequireField(std::ranges::count(choices, text) > 0, name);
  return text;
}

int Fields::Integer(std::string_view name, int min, int max) const {
  const auto number = ParseInteger(Text(name));
  RequireField(number && *number >= min && *number <= max, name);
  return *number;
}

ByteSpan Fields::File(std::string_view name) const {
  const std::string* content = Find(name);
  RequireField(content && !content->empty(), name);
  return AsBytes(*content);
}

std::optional<int> ParseInteger(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string_view Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return {};
}

Response::Response(const Refusal& refusal) : Response(Json::Object{{"message", refusal.what()}}) {
  status = refusal.status;
}

Response Response::Download(std::string content) {
  const char* type = content.starts_with("\x89PNG")        ? "image/png"
                     : content.starts_with("\xFF\xD8\xFF") ? "image/jpeg"
                                                           : "application/octet-stream";
  return {std::move(content), type};
}

}  // namespace vorn
