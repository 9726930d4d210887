/*
 * Supplies the small widgets that the title's menus share, from the corner buttons to the emblem.
 * The notice, the cover and the parts of a hint are built hidden and handed over as references, so
 * that a window can show them when it needs them. LabelledRow uses Hint for its own corner.
 */
#include "scenes/title/title_parts.h"
#include "ui/effects/pop_up_effect.h"

namespace vorn {

using namespace theme;

void LanguageButton(Object& parent, TitleManager& title) {
  // The caption names the language that a tap leads to, so each text is written in the other
  // language.
  Button& button = HudTextButton(parent, {.ko = "English", .en = "한국어"}, "language");
  Place(Named(button, "Language"), Anchor::TopRight, Vec2(kCardPadding));
  button.onClick.Connect(title, &TitleManager::ChangeLanguage);
}

void BackToOpeningButton(Object& parent, TitleManager& title) {
  Button& button = BackKey(Named(HudButton(parent, "arrow_back", kTapSize), "Back"));
  Place(button, Anchor::TopLeft, Vec2(kCardPadding)).onClick.Connect(title, &TitleManager::TitleOpenning);
}

void BuildNotice(Object& parent, FormWindow& window) {
  // Under the corners' buttons.
  Object& banner =
      Place(ListRow(parent, "Notice"), Anchor::Top, {0, kCardPadding + kTapSize + kGap}, {kTitleCardWidth, 0});
  banner.Get<Picture>()->color = kInk;
  banner.Get<Picture>()->shadow = kCardShadow;
  LayoutOf(banner).padding = {4 * kStep, kGap, kGap, kGap};
  window.noticeGoodMark = Tinted(Icon(banner, "check_circle"), kGood).object;
  window.noticeBadMark = Tinted(Icon(banner, "error"), kBad).object;
  window.noticePopupText = Flex(Body(banner, {}));
  Button& close = BackKey(TextButton(banner, {.ko = "확인", .en = "OK"}));
  // Keeps the Tab key among the form's fields while a notice is up.
  close.tabStop = false;
  close.onClick.Connect(banner, &Object::SetActive, false);
  banner.Add<PopUpEffect>(PopUpEffect::AlphaFade, PopUpEffect::Speed::Fast);
  window.noticePopup = StartHidden(banner);
}

Object& WaitingCover(Object& parent, std::string name) {
  Object& cover = Backdrop(parent, std::move(name));
  // Has to stay the cover's only child; further content belongs in this card, not beside it.
  Object& card = Card(cover, "Card", Anchor::Centre, {});
  LayoutOf(card).padding = 7 * kStep;
  BusySpinner(card, kTapSize);
  return StartHidden(cover);
}

FieldHint& Hint(Object& parent) {
  Object& row = Named(Row(parent), "Hint");
  auto& hint = row.Add<FieldHint>();
  // All three parts start hidden, so a hint with nothing to say takes no room.
  hint.good = StartHidden(Tinted(Caption(row, {}), kGood));
  hint.bad = StartHidden(Tinted(Caption(row, {}), kBad));
  hint.spinner = StartHidden(BusySpinner(row, kCaptionSize));
  return hint;
}

HintedRow LabelledRow(Object& parent, const Localized& label) {
  Object& column = Labelled(parent, label);
  // On the label's line, so that the form does not move under the finger when a hint appears.
  FieldHint& hint = Place(Hint(column), Anchor::TopRight);
  return {Row(column), hint};
}

void Emblem(Object& parent, const std::string& icon, Color color) {
  constexpr float kSize = 160;
  // The disc's colour lies 15 percent of the way from the card's to the icon's: a channel going
  // from 255 to 55 becomes 225.
  Picture& disc = Sized(Box(parent, "Emblem", Lerp(kCard, color, 0.15f), kRound), Vec2(kSize));
  Tinted(Icon(disc.object, icon, 2 * kIconSize), color);
}

}  // namespace vorn
