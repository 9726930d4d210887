#pragma once

#include <string>

#include "platform/widgets/graphic.h"

namespace vorn {

/// Writes the room's name and head count into a label.
class Channel : public Component {
 public:
  int Player = 0;
  std::string CurrentRoom;
  Ref<Label> text;

 private:
  void OnCreate() override;
  void Rewrite();
};

}  // namespace vorn
