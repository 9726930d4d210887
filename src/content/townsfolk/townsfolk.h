#pragma once

#include "platform/animation/controller.h"
#include "platform/render/assets.h"
#include "platform/scene/object.h"

// The city's own people, animals and vendor stalls.
namespace vorn {

/// A walking person: "Idle", "Move" (a walk, while the float "MoveSpeed" is above 0.1), and the two greetings that the
/// trigger "talk" plays, chosen by the integer "talkset".
AnimatorControllerPtr NpcController();
/// Dances in its state "Dance", over and over.
AnimatorControllerPtr StaticNpcController();

enum class AnimalKind { Rabbit, Pigeon, Duck, Duckling };

/// A small animal of boxes, its parts children named after the bones that its controller moves. It stands on y = 0 and
/// faces +z.
void BuildAnimalModel(Object& root, AnimalKind kind);
/// By the integer "animation": 0 idles, 2 walks or hops, 4 rests.
AnimatorControllerPtr AnimalController(AnimalKind kind);

/// A stall with an awning and its treat on a pole: a donut, or an ice cream.
MeshPtr VendorStallMesh(bool donut);
/// A white speech bubble with three dots, about a unit wide, facing -z.
MeshPtr WaitingBubbleMesh();

}  // namespace vorn
