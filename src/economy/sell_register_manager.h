#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/text_field.h"

namespace vorn {

/// A window for offering an item for sale. Registering a sale is not settled yet, so its button does nothing and the
/// fields are not read; the exit button hides the window.
class SellRegisterManager : public Component {
 public:
  Ref<Button> Exit, RegisterSell;
  Ref<TextField> Price, Discount, Comments;

 private:
  void OnCreate() override {
    if (Exit) Exit->onClick.Connect(object, &Object::SetActive, false);
    if (RegisterSell) RegisterSell->onClick.Connect(*this, [] {});
  }
};

}  // namespace vorn
