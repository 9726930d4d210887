/*
 * Runs the floating panels: text and picture bubbles pop in, wait and shrink away, while the
 * slider counts a walk. A new message restarts the text display, whose routine measures the text,
 * plays the pops and finishes through End and the subclass's PutAway. The late-frame methods place
 * the panels over their targets and turn them with the camera.
 */
#include "ui/bubbles/bubbles.h"

#include "core/object_pooling_manager.h"
#include "core/yielder.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "ui/bubbles/emoticon_manager.h"

namespace vorn {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kSmallestPanel = 100;

Quat CameraRotation() {
  const Ref camera = Camera::Main();
  return camera ? camera->object.Rotation() : Quat();
}

void Follow(Object& bubble, Object& target, Vec3 offset) {
  bubble.SetPosition(target.Position() + offset);
  bubble.SetRotation(CameraRotation());
}

/// From nothing to `*fullScale`, or back. The full scale may change meanwhile.
Routine Pop(Object* bubble, const Vec3* fullScale, bool grow) {
  // Half-way, at 0.1 seconds, the scale is half of the full one. Frames seldom land on the exact
  // end, so the last size is set after the loop.
  for (float timer = 0; timer < kPopSeconds; timer += Time::Delta()) {
    bubble->SetLocalScale(*fullScale * (grow ? timer / kPopSeconds : 1 - timer / kPopSeconds));
    co_await NextFrame();
  }
  bubble->SetLocalScale(grow ? *fullScale : Vec3());
}

}  // namespace

void TextBubble::OnCreate() {
  CanvasObject::OnCreate();
  EmoticonManager::OnCameraScaleChanged.Connect(*this, &TextBubble::SetBubbleTextScale);
}

void TextBubble::SetChatMessage(std::string message) {
  chat->text = std::move(message);
  object.SetLocalScale({});  // Not a frame of the new text in the old panel.
  // An older PopUp left running would reach its End and put the bubble away under the new text.
  StopAllRoutines();
  Start(PopUp());
}

void TextBubble::SetBubbleTextScale() {
  constexpr float kNearZ = -2;
  constexpr float kGrowth = -0.2f;
  const Ref camera = Camera::Main();
  const float z = camera ? camera->object.LocalPosition().z : 0;
  // At a camera z of -5 the factor is 1 + 1 = 2, so a `scaleFactor` of 0.5 gives a scale of 1.
  // From -2 upwards, or without a camera, the factor is 1.
  bubbleScaleFactor = Vec3(scaleFactor * (z < kNearZ ? 1 + z * kGrowth : 1));
}

void TextBubble::FitToText() {
  // A long say, such as a vendor's, widens the panel rather than standing as a tall, thin column of lines.
  constexpr float kLongLines = 3;
  const float natural = chat->PreferredSize().x;
  // A text 900 wide on one line may take 300, and one of 3,000 is held to 420. One of 150 has a
  // limit of 200 but keeps its own 150.
  const float widest = std::clamp(natural / kLongLines, kWidestText, kWidestLongText);
  chat->rect.SetSize({std::min(natural, widest), chat->PreferredSize(widest).y});
  const Vec2 panel = glm::max(chat->rect.Size() + padding, kSmallestPanel);
  bubbleImage->rect.SetSize(panel);
  bubbleImage->rect.SetAnchoredPosition(panel * Vec2(0.2f, 0.5f) - Vec2(20, 80));
}

Routine TextBubble::PopUp() {
  constexpr float kOneLine = 40;
  co_await Yielder::EndOfFrame();
  FitToText();
  SetBubbleTextScale();
  co_await Pop(&object, &bubbleScaleFactor, true);
  const float height = chat->rect.Size().y;
  // Each comparison adds a second when true: a height of 40 stays 2 seconds, 60 stays 3 and 100
  // stays 4.
  co_await Yielder::Get(2.0f + (height > kOneLine) + (height > 2 * kOneLine));
  co_await Pop(&object, &bubbleScaleFactor, false);
  End();
}

void TextBubble::End() {
  StopAllRoutines();
  chat->text.clear();
  // Cleared before PutAway, so a free bubble names no target. EmoticonManager compares this field
  // to tell whether a bubble still belongs to a speaker.
  target = nullptr;
  PutAway();
}

void TextBubble::OnLateFrame() {
  if (target) Follow(object, *target, kUp * kHeightOverTarget);
}

void BubbleText::OnCreate() {
  TextBubble::OnCreate();
  AddCommand("asdf", [this] { asdf(); });
}

void BubbleText::PutAway() { ObjectPoolingManager::Inst()->ReturnObjectByString(kPoolKey, *this); }

void BubbleText::asdf() const {
  Log::Info("ChatSize:{},{}", chat->PreferredSize().x, chat->PreferredSize(kWidestText).y);
}

void BubbleImage::SetChatImage(SpritePtr sprite) {
  // The test comes before the move, which would leave `sprite` empty.
  bubbleImage->SetEnabled(sprite != nullptr);
  bubbleImage->sprite = std::move(sprite);
}

void BubbleImage::Active() {
  if (std::exchange(onActive, true)) return;
  StopAllRoutines();
  Start(Display());
}

Routine BubbleImage::Display() {
  constexpr float kShownSeconds = 3.5f;
  // Pop keeps a pointer to this; as a local of the waiting routine it outlives both pops.
  const Vec3 fullScale(1);
  co_await Pop(&object, &fullScale, true);
  co_await Yielder::Get(kShownSeconds);
  co_await Pop(&object, &fullScale, false);
  object.SetActive(false);
}

void BubbleImage::OnLateFrame() {
  constexpr float kHeightOverTarget = 0.5f;
  if (!target) return object.SetActive(false);
  Follow(object, *target, kUp * kHeightOverTarget);
}

void BubbleSlider::OnLateFrame() {
  if (!target) return object.SetActive(false);
  timer += Time::Delta();
  Follow(object, *target, CameraRotation() * offset);
  fill->fillAmount = timer / maxValue;
  if (timer < maxValue) return;
  Log::Info("산책 완료");
  // Reset and hidden before the signal, so a handler that shows the bar again starts from zero and
  // is not undone afterwards.
  timer = 0;
  object.SetActive(false);
  onComplete();
}

}  // namespace vorn
