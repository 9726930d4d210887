#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorn {

/// Text that is not JSON, or a value of another kind than was asked for. The message never quotes the text.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class JsonKeys { Exact, IgnoreCase };

/// Any JSON value. Objects keep their keys in order. For data with a fixed shape, see record.h.
///
///     Json reply = Json::Object{{"id", id}, {"tags", Json::Array{"a", "b"}}};
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(std::nullptr_t);
  Json(bool flag);
  Json(int64_t number);
  template <std::integral T>
  Json(T number) : Json(static_cast<int64_t>(number)) {}
  /// Written with the fewest digits that read back as the same float.
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws JsonError, also for nesting deeper than 64.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Without white space. Invalid UTF-8 becomes U+FFFD, and a number that is not finite becomes null.
  std::string Dump() const;

  bool IsNull() const { return value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // These throw JsonError for a value of another kind.
  bool AsBool() const;
  /// Also takes a whole number written with a fraction, such as 3.0.
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// Null when this is no object or lacks the key. An exact match wins over a case-blind one.
  const Json* Find(std::string_view key, JsonKeys keys = JsonKeys::Exact) const;
  /// The JSON null when the key is missing, so look-ups can be chained.
  const Json& operator[](std::string_view key) const;
  /// Replaces or appends a member. A null becomes an object first.
  Json& Set(std::string_view key, Json member);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace vorn
