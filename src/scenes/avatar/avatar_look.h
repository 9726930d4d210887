#pragma once

#include "player/look/customizer.h"

namespace vorn {

/// Gives an empty object the body of an avatar: bones, renderers, a blob of shadow, an Animator with the avatar
/// controller, and the Customizer. Any type that is no one-body costume gives the modular body, which wears nothing
/// until a look is applied. The body stands on the object's origin, faces +z and is about 1.8 tall with hats to 2.1;
/// scaling the object (0.33 in the city) is left to the caller. A seated body has its seat on the origin.
///
/// The Animator's `onEvent` raises "FootStep" at each step and "CreateGestureObject" when the finger heart is due.
/// "MoveSpeed" is in units a second; above 0.2 it ends any gesture, dance or sitting, and so does the trigger "Idle".
Customizer& DressAvatar(Object& avatar, CharacterTypes type);

/// The template "DeruziRudu/Pavo/fingerheart", the portraits "Icons/Avatar/<type>", and the controller as
/// Resources<const AnimatorController> "Animation/PlayerAnimController" and "Animation/PlayerAnimController(Mobile)".
/// A portrait is taken when it is first loaded, which must not be while a scene or template is being built.
void RegisterAvatarLooks();

}  // namespace vorn
