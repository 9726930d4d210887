/*
 * Holds the one shared Environment, whose first use also connects the signals that reset it on
 * scene unload and at shutdown.
 */
#include "platform/render/environment.h"

#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vorn {

Environment& Environment::Current() {
  static Environment& current = []() -> Environment& {
    static Environment environment;
    for (Signal<>* end : {&Scenes::OnUnloaded(), &Runtime::OnShutdown()}) {
      end->Connect(Forever(), [] { environment = {}; });
    }
    return environment;
  }();
  return current;
}

}  // namespace vorn
