#pragma once

#include "scenes/hud/city_hud.h"

// The city's missions, reward boxes, quest board, attendance popup and zone events.
namespace vorn {

class EventManager;
class Label;

/// A label whose text the code writes: it shows `text` now and no longer follows the language.
Label& CodeDriven(Label& label, const Localized& text);

/// The pictures of the prizes, the coins and the attendance marks.
void RegisterQuestPictures();
/// The reward box and the effects of the box and the treasures.
void RegisterQuestTemplates();

/// The missions' manager, their panel and its menu button, and the zones' mission scenery.
void BuildMissions(const CityHud& hud);
/// The dropper of reward boxes, which starts with the first room join.
void BuildRewardBoxes();
/// The foldable quest board.
void BuildQuestBoard(const CityHud& hud);
/// The attendance popup and its main-menu button.
void BuildAttendance(const CityHud& hud);
/// The zone-event manager, its button, the event canvas with the roulette, and the zones' event scenery.
EventManager& BuildZoneEvents(const CityHud& hud);

}  // namespace vorn
