/*
 * Builds the hidden options dialog and fills in the OptionMenu that runs it. Each section is a
 * caption with a row of two buttons, and the menu receives the buttons, their icons or texts, and
 * the colours for chosen and plain choices.
 */
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

/// A caption, and the row for its choices.
Object& Section(Object& card, const Localized& caption) { return ButtonRow(Labelled(card, caption)); }

Button& Choice(Object& row, std::string name, const Localized& text) {
  Button& choice = Named(SecondaryButton(row, text), std::move(name));
  // Sets only the width of the outline; the colours for both states are handed to the menu in
  // BuildOptions.
  choice.face->outline.width = 3;
  return choice;
}

/// The icon before the text, in the chosen and in the plain colour.
std::array<Ref<Object>, 2> PaceIcons(Button& button, const std::string& name) {
  const auto icon = [&](Color color) -> Object& {
    Object& added = Tinted(Icon(button.object, name, 5 * kStep), color).object;
    // Icon adds its object at the end, behind the text, so it has to be moved to the front.
    added.SetSiblingIndex(0);
    return added;
  };
  // Braces evaluate from left to right, so slot 0 is the chosen icon and slot 1 the plain one.
  // Their colours match the last entries of menu.selected and menu.normal.
  return {icon(kCard), icon(kMuted)};
}

}  // namespace

Object& BuildOptions(Object& parent, UIManager& ui) {
  const DialogParts dialog = Dialog(parent, "OptionMenu", {.ko = "설정", .en = "Options"}, {800, 0}, Closing::Manual);
  auto& menu = StartHidden(dialog.root).Add<OptionMenu>();
  ui.optionMenu = menu;
  menu.OnEdit(true);
  menu.closeButton = dialog.close;
  menu.selected = {kPrimary, kPrimary, kCard};
  menu.normal = {kPage, kLine, kMuted};

  Object& pace = Section(dialog.body, {.ko = "이동", .en = "Movement"});
  menu.buttonRunning = Choice(pace, "Run", {.ko = "달리기", .en = "Run"});
  menu.buttonWalk = Choice(pace, "Walk", {.ko = "걷기", .en = "Walk"});
  // Reads the two button references, so both buttons must be assigned before this.
  menu.iconRunning = PaceIcons(*menu.buttonRunning, "directions_run");
  menu.iconWalking = PaceIcons(*menu.buttonWalk, "directions_walk");

  Object& shadows = Section(dialog.body, {.ko = "그림자와 먼 풍경", .en = "Shadows and far view"});
  menu.buttonShadowOn = Choice(shadows, "ShadowOn", {.ko = "켜기", .en = "On"});
  menu.buttonShadowOff = Choice(shadows, "ShadowOff", {.ko = "끄기", .en = "Off"});

  Object& sound = Section(dialog.body, {.ko = "배경음과 효과음", .en = "Music and effects"});
  // The sound buttons start without text, and their labels go to the menu. The explicit names
  // matter, as a button without text would be called just "Button".
  menu.buttonSoundBGM = Choice(sound, "Music", {});
  menu.buttonSoundEffect = Choice(sound, "Effects", {});
  menu.textSoundBGM = LabelOf(*menu.buttonSoundBGM);
  menu.textSoundEffect = LabelOf(*menu.buttonSoundEffect);
  return dialog.body;
}

}  // namespace vorn
