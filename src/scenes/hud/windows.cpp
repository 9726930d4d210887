/*
 * Holds the recipes for the alert, the question and the text window, and builds the fading text
 * and the toast. The three windows are handed to the UIManager as named templates, while the other
 * two are made at once and returned. The alert and the toast share one pill.
 */
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

/// Alerts and toasts set small font sizes of their own, so their pills are drawn enlarged.
constexpr float kPillZoom = 1.5f;

Label& MessagePill(Object& parent, Anchor anchor, float height) {
  constexpr float kWidest = 720;
  Object& pill = Place(HudPill(parent, "Pill"), anchor, {0, height});
  pill.SetLocalScale(Vec3(kPillZoom));
  pill.Get<Picture>()->color = kInk;
  pill.Get<Picture>()->cornerRadius = kRadius;
  LayoutOf(pill).padding = {kMargin, kStep * 1.5f};
  Label& text = Centred(Strong(pill, {}));
  // Divided by the zoom, so the text appears at kBodySize after scaling. The width limit isn't
  // divided: 720 here is 1080 on the layout.
  text.fontSize = kBodySize / kPillZoom;
  text.maxFitWidth = kWidest;
  return text;
}

Object& WindowCard(Object& window) {
  return Card(Backdrop(Stretch(window), "Backdrop"), "Card", Anchor::Centre, {760, 0});
}

void BuildAlert(Object& window) { MessagePill(Stretch(window), Anchor::Centre, 240); }

/// The left or the right half of its parent.
Button& Half(Button& button, int side) {
  // Side 0 spans 0 to 0.5 of the parent and side 1 spans 0.5 to 1.
  button.rect.SetAnchors({side / 2.0f, 0}, {(side + 1) / 2.0f, 1});
  button.rect.SetSizeDelta({-kStep, 0});
  // Moves the left half by -kStep / 2 and the right half by kStep / 2. Around a central pivot that
  // brings the outer edges flush with the parent and leaves 2 * kStep between the buttons.
  button.rect.SetAnchoredPosition({(side - 0.5f) * kStep, 0});
  return button;
}

void BuildQuestion(Object& window) {
  Object& card = WindowCard(window);
  Tinted(Icon(card, "help_outline", kTapSize), kPrimary);
  Centred(Strong(card, {}));
  // Not a row: the action goes to the first button, which belongs on the right.
  Object& choices = Sized(card.AddChild("Choices"), {0, kTapSize});
  // The list is evaluated in order, so "Yes" becomes the first child although it stands on the
  // right. Swapping the entries would give the action to "No".
  for (Button* choice : {&Half(PrimaryButton(choices, {.ko = "예", .en = "Yes"}), 1),
                         &Half(BackKey(SecondaryButton(choices, {.ko = "아니요", .en = "No"})), 0)}) {
    // Either answer removes the window, with no delay.
    choice->onClick.Connect(window, &Object::Destroy, 0.0f);
  }
  AddClickSounds(window);
}

void BuildTextWindow(Object& window) {
  Object& card = WindowCard(window);
  Caption(card, {.ko = "선택해서 복사할 수 있어요.", .en = "You can select this and copy it."});
  BareField(card, "Content", {});
  BackKey(PrimaryButton(card, {.ko = "닫기", .en = "Close"}));
  AddClickSounds(window);
}

}  // namespace

void SetWindowTemplates(UIManager& ui) {
  // Only the function is stored, so no window is built by this call.
  ui.Alret = {"Alert", BuildAlert};
  ui.ConfirmAlret = {"Question", BuildQuestion};
  ui.TextAlret = {"TextWindow", BuildTextWindow};
}

FadeOutText& BuildFadeOutText(Object& parent) {
  Label& text = Place(Named(Centred(Heading(parent, {})), "FadeOutText"), Anchor::Centre, {0, 320});
  text.outline = {kCard, kStep / 2};
  auto& fading = text.object.Add<FadeOutText>();
  fading.OnEdit(true);
  return fading;
}

ToastMessage& BuildToast(Object& parent) {
  // The whole layer is hidden and not just the pill, so the group, the pill and the ToastMessage
  // share one object tree that is switched as a whole.
  Object& layer = StartHidden(Layer(parent, "ToastMessage"));
  layer.Add<UiGroup>();
  MessagePill(layer, Anchor::Bottom, kCardPadding);
  auto& toast = layer.Add<ToastMessage>();
  toast.OnEdit(true);
  return toast;
}

}  // namespace vorn
