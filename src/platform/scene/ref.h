#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace vorn {

/// Raised by `->` on an empty Ref. It ends the running hook or routine and is logged; the game goes on.
struct EmptyRefError : std::logic_error {
  EmptyRefError() : std::logic_error("Used a reference to something that is missing or destroyed") {}
};

/// Tells whether something still exists. Free to copy, and safe to keep for ever.
class Lifetime {
 public:
  bool Alive() const { return slot != 0 && generations[slot] == generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  static const uint32_t* generations;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// Base of whatever a Ref can point at, and so of whatever can own a handler. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime GetLifetime() const { return lifetime; }
  /// False once destroyed. Code that may just have destroyed its own object can still ask this.
  bool Alive() const { return lifetime.Alive(); }

 protected:
  ~Tracked() { EndLifetime(); }
  void EndLifetime();

 private:
  Lifetime lifetime;
};

/// Points at an object or component without owning it, and tests as empty once that is destroyed.
/// T may be only declared where a Ref<T> field is.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer), lifetime(pointer ? pointer->GetLifetime() : Lifetime()) {}
  Ref(T& reference) : Ref(&reference) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime.Alive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime.Alive()) throw EmptyRefError();
    return target;
  }

 private:
  T* target = nullptr;
  Lifetime lifetime;
};

}  // namespace vorn
