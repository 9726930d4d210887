#pragma once

#include <functional>
#include <utility>

#include "platform/scene/ref.h"

namespace vorn {

/// An owner that never ends, for handlers that capture nothing which can.
const Tracked& Forever();

/// A function with an owner: once the owner is destroyed, calling it does nothing. So does calling an empty one.
///
///     server.Load(id, {*this, [this](const Record& record) { Show(record); }});
///     server.Load(id, {*this, &Card::Show});
///
/// Values after the function are bound as its first arguments. The function may leave out the call's own arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<Tracked> Owner, class Function, class... Bound>
  Callback(Owner& target, Function handler, Bound... bound) : owner(target.GetLifetime()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function = Bind(handler, &target, std::move(bound)...);
    } else {
      function = Bind(std::move(handler), std::move(bound)...);
    }
  }

  explicit operator bool() const { return owner.Alive(); }
  bool OwnedBy(const Tracked& candidate) const { return owner == candidate.GetLifetime(); }

  void operator()(Args... args) const {
    if (owner.Alive()) function(std::forward<Args>(args)...);
  }

 private:
  template <class Function, class... Bound>
  static auto Bind(Function handler, Bound... bound) {
    return [handler = std::move(handler), bound...]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Function&, Bound&..., Args...>) {
        std::invoke(handler, bound..., std::forward<Args>(args)...);
      } else {
        std::invoke(handler, bound...);
      }
    };
  }

  Lifetime owner;
  std::function<void(Args...)> function;
};

}  // namespace vorn
