#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vorn {

/// Shows one of its objects after another, in a ring.
class SequantialStateToggler : public Component {
 public:
  std::vector<Ref<Object>> states;
  int curIdx = 0;

  void ToggleUI() {
    Flip();
    curIdx = (curIdx + 1) % static_cast<int>(states.size());
    Flip();
  }
  void MakeZeroState() {
    states.at(curIdx)->SetActive(false);
    states.at(curIdx = 0)->SetActive(true);
  }

 private:
  void OnCreate() override { states.at(curIdx)->SetActive(true); }
  void Flip() { states.at(curIdx)->SetActive(!states.at(curIdx)->ActiveSelf()); }
};

}  // namespace vorn
