#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/callback.h"

namespace vorn {

/// True while a scene's or template's function runs; see Assemble.
bool IsAssembling();

/// Calls its handlers in the order they were connected, and drops those whose owner is gone.
/// A handler may connect, disconnect, raise again or destroy the signal; one connected meanwhile waits for the next.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// Takes what a Callback takes: `onClick.Connect(lamp, &Lamp::Blink, 3)`.
  template <std::derived_from<Tracked> Owner, class Function, class... Bound>
  void Connect(Owner& owner, Function handler, Bound... bound) {
    Connect(Callback<Args...>(owner, std::move(handler), std::move(bound)...));
  }
  void Connect(Callback<Args...> callback) {
    if (handlers.size() == handlers.capacity()) Remove([](const Handler& handler) { return !handler.callback; });
    handlers.push_back(std::make_shared<Handler>(std::move(callback), IsAssembling()));
  }

  /// Removes every handler of this owner.
  void Disconnect(const Tracked& owner) {
    Remove([&](const Handler& handler) { return handler.callback.OwnedBy(owner); });
  }
  /// Removes all but the handlers that a scene or template bound.
  void DisconnectAll() {
    Remove([](const Handler& handler) { return !handler.boundByScene; });
  }

  bool HasHandlers() const {
    return std::ranges::any_of(handlers, [](const auto& handler) { return static_cast<bool>(handler->callback); });
  }

  void operator()(Args... args) const {
    for (const auto snapshot = handlers; const auto& handler : snapshot) {
      if (handler->connected) handler->callback(args...);
    }
  }

 private:
  struct Handler {
    Callback<Args...> callback;
    bool boundByScene = false;
    bool connected = true;
  };

  void Remove(auto matches) {
    std::erase_if(handlers, [&](const auto& handler) { return !(handler->connected = !matches(*handler)); });
  }

  std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace vorn
