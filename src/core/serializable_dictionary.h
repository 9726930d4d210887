#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace vorn {

/// A map that is stored as two parallel lists. Between loading and saving, the map is the truth.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
 public:
  using std::map<TKey, TValue>::map;

  std::vector<TKey> keys;
  std::vector<TValue> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Throws for lists of unequal length, and at a repeated key; the entries before that one stay.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      throw std::runtime_error(fmt::format(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size()));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!this->emplace(keys[i], values[i]).second) throw std::invalid_argument("A stored key occurs twice");
    }
  }
};

}  // namespace vorn
