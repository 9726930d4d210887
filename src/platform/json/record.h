#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.h"

/// Makes a struct a JSON record: the listed fields are its keys, written in this order.
///
///     struct Pet {
///       std::string name;
///       std::optional<std::string> ownerId;  // null is kept apart from ""
///       int status = 100;
///       JSON_FIELDS(name, ownerId, status)
///     };
///
/// A field is a bool, number, enum (as its number), text, Json, JsonText, record, or a vector, optional or text-keyed
/// map of those.
/// A missing key keeps the field's default, and so does null unless the field is an optional.
#define JSON_FIELDS(...)                                      \
  static constexpr std::string_view kJsonKeys = #__VA_ARGS__; \
  void VisitJsonFields(auto&& visit) { visit(__VA_ARGS__); }  \
  void VisitJsonFields(auto&& visit) const { visit(__VA_ARGS__); }

namespace vorn {

template <class T>
concept JsonRecord = requires { T::kJsonKeys; };

/// A value that travels as a text of its own form, such as a date. FromText throws JsonError.
template <class T>
concept JsonText = requires(const T value, std::string text) {
  text = value.ToText();
  { T::FromText(text) } -> std::same_as<T>;
};

namespace detail {

template <class T, template <class...> class Wrapper>
constexpr bool kIs = false;
template <template <class...> class Wrapper, class... Args>
constexpr bool kIs<Wrapper<Args...>, Wrapper> = true;

/// Takes the first name off "a, b, c".
constexpr std::string_view NextKey(std::string_view& keys) {
  keys.remove_prefix(keys.find_first_not_of(", "));
  const std::string_view key = keys.substr(0, keys.find_first_of(", "));
  keys.remove_prefix(key.size());
  return key;
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (JsonRecord<T>) {
    Json object = Json::Object();
    std::string_view names = T::kJsonKeys;
    value.VisitJsonFields([&](const auto&... field) { (object.Set(detail::NextKey(names), ToJson(field)), ...); });
    return object;
  } else if constexpr (detail::kIs<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::kIs<T, std::vector>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return items;
  } else if constexpr (detail::kIs<T, std::map>) {
    Json::Object members;
    for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member));
    return members;
  } else if constexpr (JsonText<T>) {
    return value.ToText();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else {
    return value;
  }
}

/// Reads over what `value` already holds. Throws JsonError for a value of the wrong kind or out of range.
template <class T>
void ReadJson(const Json& json, T& value, JsonKeys keys = JsonKeys::Exact) {
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (detail::kIs<T, std::optional>) {
    value.reset();
    if (!json.IsNull()) ReadJson(json, value.emplace(), keys);
  } else if (json.IsNull()) {
    return;
  } else if constexpr (JsonRecord<T>) {
    json.AsObject();
    std::string_view names = T::kJsonKeys;
    const auto read = [&](auto& field) {
      if (const Json* member = json.Find(detail::NextKey(names), keys)) ReadJson(*member, field, keys);
    };
    value.VisitJsonFields([&](auto&... field) { (read(field), ...); });
  } else if constexpr (detail::kIs<T, std::vector>) {
    value.clear();
    for (const Json& item : json.AsArray()) ReadJson(item, value.emplace_back(), keys);
  } else if constexpr (detail::kIs<T, std::map>) {
    value.clear();
    for (const auto& [key, member] : json.AsObject()) ReadJson(member, value[key], keys);
  } else if constexpr (JsonText<T>) {
    value = T::FromText(json.AsText());
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("JSON: a number is out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsNumber());
  } else {
    value = json.AsText();
  }
}

/// Throws JsonError.
template <class T>
T ParseJson(std::string_view text, JsonKeys keys = JsonKeys::Exact) {
  T value{};
  ReadJson(Json::Parse(text), value, keys);
  return value;
}

template <class T>
std::string DumpJson(const T& value) {
  return ToJson(value).Dump();
}

}  // namespace vorn
