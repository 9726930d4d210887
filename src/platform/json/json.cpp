#include "platform/json/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

using Tree = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 64;

Tree ToTree(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsText()) return json.AsText();
  Tree tree;
  if (json.IsArray()) {
    tree = Tree::array();
    for (const Json& item : json.AsArray()) tree.push_back(ToTree(item));
  } else if (json.IsObject()) {
    tree = Tree::object();
    for (const auto& [key, member] : json.AsObject()) tree[key] = ToTree(member);
  }
  return tree;
}

/// The double whose shortest digits are the float's: 0.1f gives 0.1, not 0.10000000149.
double Widen(float number) {
  const std::string digits = fmt::format("{}", number);
  double wide = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

template <class T>
const T& Expect(const auto& value, const char* kind) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JsonError(fmt::format("JSON: expected {}", kind));
}

}  // namespace

/// Builds values straight from the parser's events. The method names are the library's. The members and items of
/// the open containers wait on two stacks, the innermost on top, so that each container is made once at its full
/// size when it closes, and each value is made in its place.
class Json::Builder {
 public:
  Json result;

  Builder() = default;
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  /// Empties the stacks, which a refused text leaves half full, and gives back what a long text made them take.
  ~Builder() {
    constexpr size_t kKept = 1024;
    open.clear();
    members.clear();
    items.clear();
    if (members.capacity() > kKept) members.shrink_to_fit();
    if (items.capacity() > kKept) items.shrink_to_fit();
  }

  bool null() { return Add(nullptr); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(int64_t number) { return Add(number); }
  bool number_unsigned(uint64_t number) {
    return number > INT64_MAX ? Add(static_cast<double>(number)) : Add(static_cast<int64_t>(number));
  }
  bool number_float(double number, const std::string&) { return Add(number); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(Tree::binary_t&) { return false; }
  bool start_object(size_t) { return Open(true); }
  bool start_array(size_t) { return Open(false); }
  bool end_object() { return Close(members); }
  bool end_array() { return Close(items); }
  bool key(std::string& name) {
    members.emplace_back(std::move(name), nullptr);
    return true;
  }
  bool parse_error(size_t, const std::string&, const Tree::exception&) { return false; }

 private:
  struct Container {
    bool object;
    size_t first;  ///< Of its members or items on their stack.
  };

  bool Open(bool object) {
    open.push_back({object, object ? members.size() : items.size()});
    return open.size() <= kMaxDepth;
  }
  /// Makes the innermost container from the top of its stack, and places it.
  template <class Stack>
  bool Close(Stack& stack) {
    const size_t first = open.back().first;
    Stack container(std::make_move_iterator(stack.begin() + first), std::make_move_iterator(stack.end()));
    stack.resize(first);
    open.pop_back();
    return Add(std::move(container));
  }
  template <class T>
  bool Add(T&& made) {
    if (open.empty()) {
      result.value = std::forward<T>(made);
    } else if (open.back().object) {
      members.back().second.value = std::forward<T>(made);
    } else {
      items.emplace_back().value = std::forward<T>(made);
    }
    return true;
  }

  /// Kept from text to text on each thread, so that a parse seldom allocates its stacks. Only one parse runs on a
  /// thread at a time.
  struct Stacks {
    std::vector<Container> open;
    Object members;
    Array items;
  };
  static Stacks& Kept() {
    thread_local Stacks stacks;
    return stacks;
  }

  Stacks& stacks = Kept();
  std::vector<Container>& open = stacks.open;
  Object& members = stacks.members;
  Array& items = stacks.items;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::TryParse(std::string_view text) {
  Builder builder;
  if (!Tree::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return std::move(builder.result);
}

Json Json::Parse(std::string_view text) {
  auto parsed = TryParse(text);
  if (!parsed) throw JsonError("JSON: the text is not valid");
  return std::move(*parsed);
}

std::string Json::Dump() const { return ToTree(*this).dump(-1, ' ', false, Tree::error_handler_t::replace); }

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
const std::string& Json::AsText() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value, "an array"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(value, "an object"); }

int64_t Json::AsInteger() const {
  const double* number = std::get_if<double>(&value);
  if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) return static_cast<int64_t>(*number);
  return Expect<int64_t>(value, "a whole number");
}

double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

const Json* Json::Find(std::string_view key, JsonKeys keys) const {
  const Object* members = std::get_if<Object>(&value);
  if (!members) return nullptr;
  // Most names differ from the key in length or first letter, which is cheaper to see than a whole comparison.
  for (const auto& [name, member] : *members) {
    if (name.size() == key.size() && (key.empty() || name[0] == key[0]) && name == key) return &member;
  }
  if (keys == JsonKeys::IgnoreCase) {
    for (const auto& [name, member] : *members) {
      if (EqualsIgnoringCase(name, key)) return &member;
    }
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) value = Object();
  Expect<Object>(value, "an object");
  auto& members = std::get<Object>(value);
  const auto found = std::ranges::find(members, key, &Object::value_type::first);
  (found == members.end() ? members.emplace_back(key, nullptr) : *found).second = std::move(member);
  return *this;
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
  return value == other.value;
}

}  // namespace vorn
