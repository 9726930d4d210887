/*
 * Moves a row of banners left by one width at a time. After each slide the first goes to the end
 * of `images`, so the row never runs out. Sprites follow the language.
 */
#include "ui/popups/event_banner.h"

#include "core/language.h"
#include "core/yielder.h"

namespace vorn {
namespace {

/// Past the end of a slide, which an easing toward the end itself would never reach.
constexpr float kEasingTarget = 1.05f;

}  // namespace

void EventPopUpSliderEfx::OnCreate() {
  SetSprite(Language::code);
  Language::onChanged.Connect(*this, &EventPopUpSliderEfx::SetSprite);
}

void EventPopUpSliderEfx::SetSprite(int language) {
  const auto& sprites = language == Language::kEnglish ? spriteEng : spriteKor;
  for (size_t i = 0; i < images.size(); ++i) images[i]->sprite = sprites.at(i);
}

Routine EventPopUpSliderEfx::Turn() {
  if (images.size() < 2) co_return;
  const float step = images.front()->rect.Size().x;
  const auto place = [&](float progress) {
    for (float index = 0; Picture * image : images) image->rect.SetAnchoredPosition({step * (index++ - progress), 0});
  };
  while (repeated) {
    place(0);
    co_await Yielder::Get(waitTime);
    for (float progress = 0; progress < 1; co_await NextFrame()) {
      // At speed 2.5 a frame of 0.1 seconds covers a quarter of the way to 1.05: 0, 0.2625, 0.459.
      progress = Lerp(progress, kEasingTarget, Clamp01(Time::Delta() * moveSpeed));
      place(progress);
    }
    // Takes back the overshoot; after the rotation `place(0)` leaves the new first banner at this
    // same spot.
    place(1);
    std::ranges::rotate(images, images.begin() + 1);
  }
}

}  // namespace vorn
