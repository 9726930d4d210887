/*
 * Shows popups picked by their place in `popUps`, through `ShowPopup` or the "Show" command. A
 * notice gets its texts and picture first and is activated last. The event popup goes by a stored
 * flag instead. Switching it off clears the flag and stores the day, and the manager raises the
 * flag at creation once that day is past.
 */
#include "ui/popups/popups.h"

#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/storage/local_settings.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr const char* kRepeatKey = "EventPopUpRepeat";
constexpr const char* kDateKey = "EventPopUpDate";
constexpr int kLongAgo = 20000101;
constexpr float kDefaultItemSide = 150, kItemZoom = 1.5f;

/// As yyyyMMdd.
int Today() {
  // Integers in this form sort as days do, also across a month's end: 31 January ends in 0131, 1
  // February in 0201.
  const Calendar::Date date = Calendar::Local();
  return (date.year * 100 + date.month) * 100 + date.day;
}

}  // namespace

void NoticePopUp::Show(const Texts& text, SpritePtr sprite, bool) {
  if (image) {
    // Without a sprite a picture would draw as a plain box.
    image->SetEnabled(sprite != nullptr);
    image->sprite = std::move(sprite);
  }
  Open(text);
}

void NoticePopUp::Open(const Texts& text) {
  for (size_t i = 0; i < std::min(text.size(), texts.size()); ++i) texts[i]->text = text[i];
  object.SetActive(true);
}

void ItemGetPopUp::Show(const Texts& text, SpritePtr sprite, bool defaultSize) {
  // The sprite's size is needed before the move below. The default comes to 150 * 1.5 = 225 a
  // side.
  image->rect.SetSize((defaultSize || !sprite ? Vec2(kDefaultItemSide) : sprite->rect.Size()) * kItemZoom);
  NoticePopUp::Show(text, std::move(sprite), defaultSize);
}

void EventPopUp::Show(const std::string&) {
  if (!DISABLE && LocalSettings::GetInt(kRepeatKey) > 0) object.SetActive(true);
}

void VornPopupManager::OnCreate() {
  // Without a stored day the fallback counts as past, so the flag is raised.
  if (LocalSettings::GetInt(kDateKey, kLongAgo) < Today()) LocalSettings::SetInt(kRepeatKey, 1);
  AddCommand("Show", [this](int type, std::string first, std::string second, std::string spritePath) {
    ShowPopup(type, VornUIPopUp::Texts{first, second}, Resources<Sprite>::Load(spritePath));
  });
  AddCommand("Restart", &VornPopupManager::ResetartMobile);
}

void VornPopupManager::ShowPopup(int type, const VornUIPopUp::Texts& msg, SpritePtr sprite, bool defaultSize) {
  if (type >= 0 && type < std::ssize(popUps)) popUps[type]->Show(msg, std::move(sprite), defaultSize);
}

void VornPopupManager::Btn_OffEventPopUpRepeat() {
  LocalSettings::SetInt(kRepeatKey, 0);
  // The day keeps `OnCreate` from raising the flag again before tomorrow.
  LocalSettings::SetInt(kDateKey, Today());
}

void VornPopupManager::ShowConfirmPopup(const std::string&, const std::string&, const std::string&, const Callback<>&,
                                        const Callback<>&) {
  Log::Info("미구현");
}

void VornPopupManager::ResetartMobile() { UIManager::LoadTitleDirect(); }

}  // namespace vorn
