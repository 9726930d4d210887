#pragma once

#include "core/language.h"
#include "platform/render/camera.h"
#include "platform/widgets/button.h"

// `./run --scene sandbox`: where the platform, and whatever no screen of the game uses, can be seen and tried.
// It shows one exhibit at a time, chosen from a list or by `call Sandbox Show NAME`.
namespace vorn {

void RegisterSandbox();

/// A button of an exhibit: they stand in a column at the right edge, from the bottom up.
Button& SideButton(Object& canvas, int row, const Localized& text, const std::string& icon);

/// For exhibits that need somewhere to stand: a sunny walled lawn from -4 to 4 on x and z, and the main camera.
Camera& BuildCourtyard();

/// The robot, the fountain, the video and every widget.
void BuildPlatformExhibit(Object& canvas);
/// Every body and costume, in any motion.
void BuildAvatarExhibit(Object& canvas);
/// The HUD's small effects and widgets, and the speech bubbles.
void BuildEffectsExhibit(Object& canvas);
/// Things in the yard that turn toward the camera or another thing, and a flag of the language in use.
void BuildTurnersExhibit(Object& canvas);
/// A field that is shown area by area round a walking robot.
void BuildPartitionExhibit(Object& canvas);
/// The billboard, and the sand that reddens skin.
void BuildPropExhibit(Object& canvas);
/// An avatar with no room, a ball to throw, a crate that Movement pushes, and a fixed follow camera.
void BuildPlayerExhibit(Object& canvas);
/// The simpler controller, on a floor that goes where the avatar goes.
void BuildSimplePlayerExhibit(Object& canvas);
/// Pick a point from above, and watch the taxi drive there.
void BuildTaxiExhibit(Object& canvas);
/// The node paths and their authoring view, the simple bus loop, a car on recorded legs, a marker placed by the clock
/// and a vehicle to summon, each driven by its buttons or by its registered commands.
void BuildTrafficExhibit(Object& canvas);
/// The dormant Google web-view login, and the Kakao authorization harness.
void BuildLoginExhibit(Object& canvas);
/// A dancer, bodies of random looks, a shared car, animals of every kind, and the text service's spare calls.
void BuildTownsfolkExhibit(Object& canvas);
/// Opens a personal world by its id, as a card or a link would.
void BuildMyWorldExhibit(Object& canvas);
/// The dog and the cat on a lawn, with their commands, moods, bowl and windows; a world pet and a stray.
void BuildPetsExhibit(Object& canvas);

}  // namespace vorn
