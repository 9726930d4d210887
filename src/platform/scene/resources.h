#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vorn {

/// Sprites, materials, clips and the like that are asked for by path. Each is made when first loaded, and then kept.
template <class T>
class Resources {
 public:
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    Entries()[std::move(path)] = {std::move(make)};
  }

  /// Null for an unknown path.
  static std::shared_ptr<T> Load(std::string_view path) {
    const auto found = Entries().find(path);
    if (found == Entries().end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.made) entry.made = entry.make();
    return entry.made;
  }

 private:
  struct Entry {
    std::function<std::shared_ptr<T>()> make;
    std::shared_ptr<T> made;
  };

  static auto& Entries() {
    static auto& entries = *new std::map<std::string, Entry, std::less<>>;
    return entries;
  }
};

}  // namespace vorn
