#pragma once

#include "account/more_world_window.h"
#include "account/title_manager.h"
#include "scenes/kit/kit.h"

// The title's menus, each built by one function in a file of its own, and the widgets that they share.
namespace vorn {

/// Of a menu's card or sheet, however wide the window is.
inline constexpr float kTitleCardWidth = theme::kTitleSize.x - 2 * theme::kCardPadding;
/// Three of the home's world cards side by side fill a card's width.
inline constexpr float kHomeCardWidth = static_cast<int>((kTitleCardWidth - 2 * theme::kGap) / 3);
inline constexpr float kHomeCardHeight = 600;
inline constexpr float kBigButtonHeight = 112;

/// Each returns its menu, which covers the canvas.
Object& BuildOpeningMenu(Object& canvas, TitleManager& title);
/// Builds the waiting overlay into `overlays`.
Object& BuildLoginMenu(Object& canvas, Object& overlays, TitleManager& title);
Object& BuildSignUpMenu(Object& canvas, TitleManager& title);
Object& BuildHomeMenu(Object& canvas, TitleManager& title);
/// Fills a column of the home; its dialogs and its notice go into `overlays`.
MyPageWindow& BuildMyPage(Object& column, Object& overlays);

/// The card of the player's own world, and of one of the newest worlds: both start hidden.
MyWorldMyWindow& BuildOwnWorldCard(Object& list);
MyWorldWindow& BuildLatestWorldCard(Object& list, int index);
/// The browser of everyone's worlds, over the home's sheet; it starts hidden.
MoreWorldWindow& BuildMoreWorldWindow(Object& container);

/// The game's name under a skyline, 1000 by 440 at scale 1.
Object& BuildLogo(Object& parent, float scale = 1);
/// At the top right.
void LanguageButton(Object& parent, TitleManager& title);
/// At the top left; it leads to the opening, and so does the back key.
void BackToOpeningButton(Object& parent, TitleManager& title);

/// Gives a window its notice: a banner at the top of the screen, which leaves the form below it usable.
void BuildNotice(Object& parent, FormWindow& window);
/// Dims the screen behind a spinner, and starts hidden. Its only child is a column.
Object& WaitingCover(Object& parent, std::string name);
/// A row that takes room only for what it shows.
FieldHint& Hint(Object& parent);

/// A label with a hint at its right, and under them a row: add the controls to `row`.
struct HintedRow {
  Object& row;
  FieldHint& hint;
};
HintedRow LabelledRow(Object& parent, const Localized& label);
/// A disc with an icon, to head a dialog.
void Emblem(Object& parent, const std::string& icon, Color color);

}  // namespace vorn
