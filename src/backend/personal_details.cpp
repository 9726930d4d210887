#include "backend/personal_details.h"

#include <algorithm>
#include <array>

#include "platform/json/json.h"

namespace vorn {

namespace {

constexpr std::array<std::string_view, 2> kPersonal = {"email", "phone"};

bool IsPersonal(std::string_view key) {
  return std::ranges::any_of(kPersonal, [key](std::string_view name) {
    return std::ranges::equal(key, name, [](char a, char b) { return std::tolower(a) == b; });
  });
}

Json Hide(const Json& value) {
  if (value.IsArray()) {
    Json::Array items;
    for (const Json& item : value.AsArray()) items.push_back(Hide(item));
    return items;
  }
  if (!value.IsObject()) return value;
  Json::Object members;
  for (const auto& [key, member] : value.AsObject()) {
    const bool hidden = IsPersonal(key) && !member.IsNull();
    members.emplace_back(key,
                         hidden ? Json(HiddenDetail(member.IsText() ? member.AsText() : member.Dump())) : Hide(member));
  }
  return members;
}

}  // namespace

std::string_view HiddenDetail(std::string_view value) { return value.empty() ? "" : "(hidden)"; }

std::string WithoutPersonalDetails(std::string_view jsonText) {
  const std::optional<Json> parsed = Json::TryParse(jsonText);
  return parsed ? Hide(*parsed).Dump() : "(not JSON)";
}

}  // namespace vorn
