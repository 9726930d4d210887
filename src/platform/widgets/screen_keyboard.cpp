/*
 * Borrows the selected object's text field or, if there is none, creates and focuses one of its
 * own, which it destroys at the end.
 */
#include "platform/widgets/screen_keyboard.h"

namespace vorn {

ScreenKeyboard::ScreenKeyboard(std::string text) {
  if (const Ref<Object> selected = Widgets::Selected()) field = selected->Get<TextField>();
  if (!field) {
    ownField = Object::Create("Screen keyboard");
    field = ownField->Add<TextField>();
    field->Focus();
  }
  SetText(std::move(text));
}

ScreenKeyboard::~ScreenKeyboard() {
  if (ownField) ownField->Destroy();
}

// A focused field is Visible even if it was submitted before; a missing field reads as Canceled.
ScreenKeyboard::Status ScreenKeyboard::GetStatus() const {
  if (field && field->IsFocused()) return Status::Visible;
  return field && field->WasSubmitted() ? Status::Done : Status::Canceled;
}

void ScreenKeyboard::SetText(std::string text) {
  if (field) field->SetText(std::move(text));
}

}  // namespace vorn
