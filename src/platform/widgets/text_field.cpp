/*
 * Turns keystrokes and pointer events into changes of a LineEditor and shows the result through a
 * label, a caret and two marks. Changes run inside Edit, which restarts the caret's blinking and
 * raises onValueChanged only if the text differs. KeepComposition makes the composed text an
 * ordinary part of the line before steps such as moving the caret, pasting or leaving the field.
 * UpdateLook then slides the label so that the caret stays in view.
 */
#include "platform/widgets/text_field.h"

#include "platform/storage/utf8.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/widget_system.h"

namespace vorn {
namespace {

constexpr char32_t kPasswordMask = U'•';
constexpr float kBlinkSeconds = 0.53f;
constexpr double kDoubleTapSeconds = 0.3;

/// Shows a mark over a stretch of the line, or hides it if that is empty.
void Span(Graphic* mark, float from, float to) {
  if (!mark) return;
  mark->SetEnabled(to > from);
  mark->rect.SetAnchoredPosition({from, mark->rect.AnchoredPosition().y});
  mark->rect.SetSizeDelta({to - from, mark->rect.SizeDelta().y});
}

}  // namespace

std::string TextField::Text() const { return Utf8::Encode(editor.Shown()); }

void TextField::SetText(std::string text) {
  if (text == Text()) return;
  Edit([&] {
    KeepComposition();
    editor.SetText(Utf8::Decode(text));
  });
}

void TextField::Focus() {
  if (object.IsActive() && IsInteractable()) Widgets::Select(&object);
}

void TextField::Unfocus() {
  if (Widgets::Selected() == &object) Widgets::Select(nullptr);
}

void TextField::Edit(const std::function<void()>& change) {
  const std::string before = Text();
  editor.maxLength = std::max(maxLength, 0);
  change();
  lastEditTime = Time::RealNow();
  ShowText();
  // Raised last, when the editor and the label already hold the new text.
  if (const std::string after = Text(); after != before) onValueChanged(after);
}

void TextField::KeepComposition() {
  // A copy, since Insert clears the editor's composition before it adds the text. Text() included
  // the composition already, so a call outside Edit needs no signal.
  const std::u32string composition = editor.Composition();
  if (composition.empty()) return;
  editor.Insert(composition);
  TextEntry::KeepComposition(Utf8::Encode(composition));
}

void TextField::SelectAll() {
  Edit([&] {
    editor.MoveTo(0, false);
    editor.MoveTo(editor.Length(), true);
  });
}

void TextField::OnSelected(bool selected) {
  if (std::exchange(focused, selected) == selected) return;
  KeepComposition();
  Edit([&] { editor.MoveTo(editor.Length(), false); });
  if (focused) submitted = false;
  if (focused) return TextEntry::Begin();
  TextEntry::End();
  onEndEdit(Text());
}

bool TextField::Takes(PointerAction action, const PointerEvent& event) const {
  if (action != PointerAction::BeginDrag) return Control::Takes(action, event);
  // Only a mainly sideways drag in a focused field is taken: a delta of (5, 3) is, (3, 5) is not.
  return focused && std::abs(event.delta.x) > std::abs(event.delta.y);
}

void TextField::OnPointer(PointerAction action, const PointerEvent& event) {
  if ((action == PointerAction::Down || action == PointerAction::Drag) && focused && label) {
    const float x = label->rect.ScreenToLocal(event.position).x - label->rect.LocalRect().x;
    const bool twice = action == PointerAction::Down &&
                       Time::RealNow() - std::exchange(lastTapTime, Time::RealNow()) < kDoubleTapSeconds;
    Edit([&] {
      // The layout counts the composition's letters too, so they must be in the line before
      // CountAt can give a place in it.
      KeepComposition();
      editor.MoveTo(twice ? 0 : label->Layout().CountAt(x), action == PointerAction::Drag);
      if (twice) editor.MoveTo(editor.Length(), true);
    });
  }
  Control::OnPointer(action, event);
}

void TextField::OnKeystroke(const Keystroke& stroke) {
  // A key pressed between two taps keeps them from counting as a double tap.
  lastTapTime = -1;
  // The first code point accepted clears the composition and the selection, so a committed
  // syllable does not appear twice.
  if (stroke.kind == Keystroke::Kind::Text) return Edit([&] { AppendAll(Utf8::Decode(stroke.text)); });
  if (integerOnly && stroke.kind == Keystroke::Kind::Composition) return;
  if (stroke.kind == Keystroke::Kind::Composition) return Edit([&] { editor.Compose(Utf8::Decode(stroke.text)); });
  if (stroke.key == Key::Escape) return Unfocus();
  if (stroke.key == Key::Enter && !stroke.repeat) return OnSubmit();
  Edit([&] { PressEditingKey(stroke); });
}

void TextField::PressEditingKey(const Keystroke& stroke) {
  const Key key = stroke.key;
  const bool forward = key == Key::Right || key == Key::Delete || key == Key::End;
  if (key == Key::Backspace || key == Key::Delete) {
    // While a syllable is composed, the input method takes it apart itself.
    if (editor.Composition().empty()) editor.EraseTo(editor.Neighbour(forward, stroke.control));
  } else if (key == Key::Left || key == Key::Right) {
    KeepComposition();
    // With 2 to 5 selected, Left without shift goes to 2 and Right to 5, not one step from the
    // caret.
    const size_t edge = forward ? editor.SelectionEnd() : editor.SelectionStart();
    const bool collapses = !stroke.shift && !editor.Selection().empty();
    editor.MoveTo(collapses ? edge : editor.Neighbour(forward, stroke.control), stroke.shift);
  } else if (key == Key::Home || key == Key::End) {
    KeepComposition();
    editor.MoveTo(forward ? editor.Length() : 0, stroke.shift);
  } else if (stroke.control && key == Key::A) {
    KeepComposition();
    editor.MoveTo(0, false);
    editor.MoveTo(editor.Length(), true);
  } else if (stroke.control && key == Key::V) {
    KeepComposition();
    AppendAll(Utf8::Decode(Clipboard::Get()));
  } else if (stroke.control && (key == Key::C || key == Key::X) && !password && !editor.Selection().empty()) {
    Clipboard::Set(Utf8::Encode(editor.Selection()));
    if (key == Key::X) editor.EraseTo(editor.Caret());
  }
}

void TextField::AppendAll(std::u32string_view text) {
  for (const char32_t character : text) Append(character);
}

void TextField::Append(char32_t character) {
  if (!integerOnly || (character >= U'0' && character <= U'9')) editor.Insert({&character, 1});
}

void TextField::OnSubmit() {
  KeepComposition();
  Ref<Control> following = next;
  if (!following && !onSubmit.HasHandlers()) {
    const auto controls = Focus::OperableControls();
    // The search starts at this field and does not wrap round, so the last field leads nowhere. If
    // this control is not in the list, it starts at the end and finds nothing.
    const auto field = std::find_if(std::ranges::find(controls, this, &Ref<Control>::Get), controls.end(),
                                    [&](Control* other) { return other != this && dynamic_cast<TextField*>(other); });
    if (field != controls.end()) following = *field;
  }
  // The focus leaves first, so that a listener can give it back for the next line of a chat.
  const std::string text = Text();
  // Set before the focus leaves, so that a listener called on the way out already sees
  // WasSubmitted() as true.
  submitted = true;
  Unfocus();
  if (Alive()) onSubmit(text);
  // Only the local reference is used from here on, since a listener of onSubmit may have destroyed
  // this field.
  if (!following || !following->IsLive()) return;
  if (dynamic_cast<TextField*>(following.Get())) return WidgetSystem::Get().focus.MoveTo(*following);
  following->Operate();
}

Picture::Highlight TextField::WantedHighlight() const {
  return {.hover = focused ? 0 : Control::WantedHighlight().hover, .focus = focused ? 1.0f : 0};
}

void TextField::ShowText() {
  const std::u32string shown = editor.Shown();
  // One mark for each code point keeps the editor's places in step with the letters of the layout.
  if (label) label->text = Utf8::Encode(password ? std::u32string(shown.size(), kPasswordMask) : shown);
  if (placeholder) placeholder->SetEnabled(shown.empty());
}

void TextField::UpdateLook() {
  Control::UpdateLook();
  if (!label) return;
  ShowText();
  const TextLayout& line = label->Layout();
  const float caretX = line.WidthOf(editor.Caret() + editor.Composition().size());
  const float caretWidth = caret ? caret->rect.Size().x : 0;
  // Kept from going below 0, since the next clamp needs a lower bound no higher than its upper
  // one.
  const float room = std::max(label->rect.Size().x - caretWidth, 0.0f);
  // Brings the caret into view: with a room of 100 and the caret at 250, a slide of 0 becomes 150.
  slide = std::clamp(slide, caretX - room, caretX);
  // Leaves no gap behind the text: once it is 120 wide with the caret at its end, the slide falls
  // to 20. Without the focus the line shows its beginning.
  slide = focused ? std::clamp(slide, 0.0f, std::max(line.WidthOf(std::string::npos) - room, 0.0f)) : 0;
  label->rect.SetAnchoredPosition({-slide, label->rect.AnchoredPosition().y});

  Span(selection, line.WidthOf(editor.SelectionStart()), line.WidthOf(editor.SelectionEnd()));
  Span(compositionLine, line.WidthOf(editor.Caret()), caretX);
  if (!caret) return;
  // Counted from the last edit, so the caret is lit for the 0.53 seconds after it and dark for the
  // next 0.53.
  caret->SetEnabled(focused && Repeat(Time::RealNow() - lastEditTime, 2 * kBlinkSeconds) < kBlinkSeconds);
  caret->rect.SetAnchoredPosition({caretX, caret->rect.AnchoredPosition().y});
  // Holds only while the clock still reads the time of the last edit, so it relies on RealNow()
  // not moving between that edit and this update.
  if (focused && lastEditTime == Time::RealNow()) {
    const auto corners = caret->rect.WorldCorners();
    TextEntry::SetCaretRect(Rect::FromCorners(corners[0], corners[2]));
  }
}

}  // namespace vorn
