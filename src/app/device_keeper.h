#pragma once

#include "platform/scene/component.h"

namespace vorn {

/// Looks for links and reminders that are due, and lets a script stand in for the device: `call Device ...`.
class DeviceKeeper : public Component {
 private:
  void OnCreate() override;
  Routine Watch();
};

}  // namespace vorn
