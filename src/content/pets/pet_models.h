#pragma once

#include <array>

#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/image/image.h"
#include "platform/render/assets.h"
#include "platform/scene/object.h"

// The pets: chunky, round-eyed animals of rigid parts that their motions turn by name.
namespace vorn {

enum class PetSpecies { Dog, Cat, Rabbit, Penguin, Chick };

/// What a pet's behaviour needs to know of its figure.
struct PetFigure {
  Ref<Object> body;
  /// Turned towards the player; its head looks along the neck's -x, so that a gaze turned a quarter about the neck's
  /// up axis looks straight ahead.
  Ref<Object> neck;
  /// Normal, happy, sad, angry; only the first is shown.
  std::array<Ref<Object>, 4> faces;
  /// Above the head: where bubbles and mood effects go.
  float height = 0;
};

/// Builds the figure under `root`, its feet on the root's origin, facing +z.
PetFigure BuildPetFigure(Object& root, PetSpecies species);

/// The personal pet's eight motions on the parameters "animation" (int), "trigger" with "triggerAnimation" (int),
/// "FaceAnimation" and "health": idle, walk, run, jump, eat, sit, rest and play. Eating raises the event "Food" at each
/// of its three bites.
AnimatorControllerPtr PersonalPetMotions();
/// A world pet's: idle and walking on "MoveSpeed" (float), and a hop on "Jump" (bool).
AnimatorControllerPtr WorldPetMotions();

/// The treat bowl, empty, and one piece of treat.
MeshPtr PetBowlMesh();
MeshPtr PetTreatMesh(PetSpecies species);
/// Floats over a pet: 0 notes of content, 1 hearts of joy.
MeshPtr PetMoodEffectMesh(int which);
/// A ring of sparks where a pet appears.
MeshPtr PetSummonMesh();
/// A bark, a meow, or a squeak for the others.
AudioClipPtr PetVoice(PetSpecies species);
/// The mood picture of a dog or a cat: a face for a status below `grade` (20, 40, 60) or of 60 and more (80).
Image PetMoodPicture(PetSpecies species, int grade);

}  // namespace vorn
