#include "ui/widgets/billboards.h"

namespace vorn {

namespace {

constexpr float kHeightFactor = 1.4f;

}  // namespace

void BillboardForNameLabel::MakeNameLabel(std::string userName) {
  constexpr float kSideRoom = 30;
  text->text = std::move(userName);
  background->rect.SetSize({text->PreferredSize().x + kSideRoom, text->fontSize * kHeightFactor});
  // With nobody signed in there is no name, and a plate of its margins alone would float as a dot.
  background->SetEnabled(!text->text.empty());
}

void BillboardForNameLabel::StandAbove(float top) {
  // The tag's middle is half its height up, and it keeps half its height clear of the hair, which a camera that looks
  // down from behind sees standing a little higher.
  constexpr float kLift = 0.5f + 0.5f;
  Remember();
  const float height = text->fontSize * kHeightFactor * madeScale;
  madePosition = kUp * (top + height * kLift);
  object.SetLocalPosition(madePosition);
}

void BillboardForNameLabel::Remember() {
  if (madeScale > 0) return;
  madeScale = object.LocalScale().y;
  madePosition = object.LocalPosition();
}

void BillboardForNameLabel::KeepReadable(const Camera& camera) {
  Remember();
  const float height = text->fontSize * kHeightFactor;  // On the canvas.
  const float parentScale = object.Parent() ? object.Parent()->WorldScale().y : 1;
  const float depth = glm::dot(object.Position() - camera.object.Position(), camera.object.Forward());
  const float view = 2 * depth * std::tan(glm::radians(camera.fieldOfView) / 2);
  const float shown = height * madeScale * parentScale / view;
  const float factor = depth > 0 && shown > 0 ? std::clamp(shown, kShown.x, kShown.y) / shown : 1;
  object.SetLocalScale(Vec3(madeScale * factor));
  object.SetLocalPosition(madePosition + kUp * (height / 2 * madeScale * (factor - 1)));
}

void BillboardForNameLabel::OnLateFrame() {
  const Ref mainCam = Camera::Main();
  if (!mainCam) return;
  object.SetRotation(mainCam->object.Rotation());
  KeepReadable(*mainCam);
}

void BillboardFor3DUI::OnLateFrame() {
  if (purchaseExplorer) object.SetRotation(purchaseExplorer->Rotation());
}

void LookRotation::OnFrame() { target ? object.LookAt(target->Position()) : SetEnabled(false); }

void TargetRotation::OnFrame() { target ? object.SetRotation(target->Rotation()) : SetEnabled(false); }

void LookRotationMain::OnFrame() { mainCam ? object.LookAt(mainCam->object.Position()) : SetCamera(); }

void PopUpLookRotation::OnFrame() {
  if (!camera) return SetCamera();
  // Half-way counts as the lower quarter.
  object.SetEulerAngles(glm::ceil((camera->object.EulerAngles() - 45.0f) / 90.0f) * 90.0f);
}

}  // namespace vorn
