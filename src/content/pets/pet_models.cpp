/*
 * Builds the pets out of simple solids, along with their motions, voices and mood pictures.
 * LookOf() gives a species its colours and measures, BuildPetFigure() turns these into a tree of
 * named parts, and the clips move the parts by the same names, so a name such as "LegFL" has to
 * match in both. Pets face +z and have their left at -x. The motions take no species, yet upright
 * pets are built without legs, so a clip can name a part that a figure lacks.
 */
#include "content/pets/pet_models.h"

#include <cmath>

#include "content/modelling/model.h"
#include "content/modelling/motion.h"
#include "content/modelling/palette.h"
#include "platform/audio/synth.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

using namespace palette;
using Kind = AnimatorController::Parameter::Kind;
using Test = AnimatorController::Condition::Test;

constexpr Color kEye = Color::Hex(0x1F2540);
constexpr Color kCheek = Color::Hex(0xFFA7B8);

/// The shape of one animal, in units of its own size.
struct Look {
  Color fur, belly, ear, nose;
  Vec3 bodySize;     ///< Of the torso.
  float legLength;   ///< 0 for a body that stands on its feet.
  float headRadius;  ///< Of the round head.
  Vec3 earSize;
  float earTilt;  ///< Degrees outwards; negative droops.
  // From the middle of the head to the root of either ear.
  float earSpread;
  float snout;       ///< Length of the muzzle; 0 for a beak.
  float tailLength;  ///< 0 for a stub.
  bool upright;      ///< Stands like a bird, head over body.
};

// The values are listed in the order of Look's fields, so a field added in the middle shifts all
// that follow. A species without a case of its own ends up as a dog.
Look LookOf(PetSpecies species) {
  switch (species) {
    case PetSpecies::Dog:
      return {kWood, kCream, kBark, kInk, {0.2f, 0.16f, 0.3f}, 0.09f, 0.14f, {0.06f, 0.12f, 0.04f}, -35,
              0.09f, 0.06f,  0.12f, false};
    case PetSpecies::Cat:
      return {kOrange, kCream, kOrange, kPink, {0.18f, 0.15f, 0.28f}, 0.08f, 0.13f, {0.07f, 0.08f, 0.03f}, 10,
              0.08f,   0.02f,  0.2f,    false};
    case PetSpecies::Rabbit:
      return {kSnow, kCream, kBlossom, kPink, {0.18f, 0.16f, 0.22f}, 0.05f, 0.12f, {0.045f, 0.2f, 0.03f}, 5,
              0.05f, 0.02f,  0.03f,    false};
    case PetSpecies::Penguin:
      return {kNavy, kSnow, kNavy, kYellow, {0.2f, 0.26f, 0.18f}, 0, 0.12f, {0, 0, 0}, 0, 0, 0, 0, true};
    case PetSpecies::Chick:
      return {kYellow, kCream, kYellow, kOrange, {0.16f, 0.14f, 0.16f}, 0, 0.1f, {0.03f, 0.05f, 0.02f}, 0,
              0,       0,      0,       true};
  }
  return LookOf(PetSpecies::Dog);
}

// The name is what the clips find the part by. Position and mesh are relative to the parent, and
// the part turns about its own origin, so meshes are built round their joint.
Object& Part(Object& parent, const char* name, Vec3 at, MeshPtr mesh) {
  Object& part = parent.AddChild(name, at);
  if (mesh) part.Add<MeshRenderer>(std::move(mesh));
  return part;
}

// `r` is the head's radius, which scales the features along with the head. `mood` follows the
// order of kFaces in BuildPetFigure(): 0 normal, 1 happy, 2 sad, 3 angry. A face holds only eyes,
// brows, cheeks and mouth, so that it can be swapped over one unchanging head.
MeshPtr Face(const Look& look, float r, int mood) {
  Model model;
  const float z = r * 0.93f;
  const float eyeY = r * 0.12f;
  // Only the side at x > 0 is described. The mirror image also reverses tilts, so one angle serves
  // both brows.
  model.Mirrored([&] {
    switch (mood) {
      case 1:  // Happy: arched eyes.
        model.At({r * 0.38f, eyeY, z}, {0, 0, 25}, [&] { model.Box({0, 0, 0}, {r * 0.2f, r * 0.05f, 0.01f}, kEye); });
        break;
      case 2:  // Sad: drooping eyes with a tear.
        model.Ball({r * 0.38f, eyeY, z}, {r * 0.09f, r * 0.11f, 0.015f}, kEye, 8);
        // A negative turn lowers the brow's outer end; the angry face uses a positive one, which
        // lowers the inner end toward the nose.
        model.At({r * 0.38f, eyeY + r * 0.2f, z}, {0, 0, -20},
                 [&] { model.Box({0, 0, 0}, {r * 0.2f, r * 0.04f, 0.01f}, kEye); });
        model.Ball({r * 0.45f, eyeY - r * 0.25f, z}, {r * 0.04f, r * 0.06f, 0.01f}, kGlass, 6);
        break;
      case 3:  // Angry: slanted brows.
        model.Ball({r * 0.38f, eyeY, z}, {r * 0.09f, r * 0.1f, 0.015f}, kEye, 8);
        model.At({r * 0.34f, eyeY + r * 0.18f, z}, {0, 0, 25},
                 [&] { model.Box({0, 0, 0}, {r * 0.24f, r * 0.05f, 0.01f}, kEye); });
        break;
      default:
        model.Ball({r * 0.38f, eyeY, z}, {r * 0.1f, r * 0.13f, 0.015f}, kEye, 8);
        model.Ball({r * 0.41f, eyeY + r * 0.05f, z + 0.008f}, Vec3(r * 0.035f), kSnow, 6);
        break;
    }
    model.Ball({r * 0.55f, eyeY - r * 0.25f, z - 0.02f}, {r * 0.1f, r * 0.06f, 0.01f}, kCheek, 6);
  });
  const float mouthY = -r * 0.32f;
  // Moved forward by the snout's length to follow the muzzle. The normal face has no mouth.
  if (mood == 1) model.Ball({0, mouthY, z + look.snout}, {r * 0.14f, r * 0.1f, 0.02f}, kRed, 8);
  if (mood == 2 || mood == 3) model.Box({0, mouthY, z + look.snout}, {r * 0.18f, r * 0.04f, 0.015f}, kEye);
  return model.Finish();
}

MeshPtr Head(const Look& look) {
  Model model;
  const float r = look.headRadius;
  model.Ball({0, 0, 0}, {r, r * 0.92f, r * 0.95f}, look.fur, 12);
  if (look.snout > 0) {
    // The muzzle is a ball stretched along z by the snout, so its tip is at 1.05 r + snout. The
    // nose is centred just behind that.
    model.Ball({0, -r * 0.28f, r * 0.75f}, {r * 0.45f, r * 0.32f, r * 0.3f + look.snout}, look.belly, 10);
    model.Ball({0, -r * 0.12f, r * 0.95f + look.snout}, {r * 0.14f, r * 0.1f, r * 0.1f}, look.nose, 8);
  } else {
    model.Cone({0, -r * 0.25f, r * 0.85f}, r * 0.14f, 0.005f, r * 0.3f, look.nose, 6);  // A beak, pointing up.
  }
  if (look.earSize.y > 0) {
    model.Mirrored([&] {
      // For the chick the spread is 0, so both ears fall on the same spot and look like a single
      // tuft.
      model.At({look.earSpread, r * 0.7f, 0}, {0, 0, -look.earTilt}, [&] {
        // Drooping ears are built downward from their root and upright ones upward. With the tilt
        // negated above, the free end leans outward either way: the dog's -35 becomes a turn of
        // 35.
        if (look.earTilt < 0) {
          model.SoftBox({0, -look.earSize.y, 0}, look.earSize, 0.015f, look.ear);
        } else {
          model.Taper({0, 0, 0}, look.earSize, {0.01f, look.earSize.z}, look.ear);
        }
      });
    });
  }
  return model.Finish();
}

// The origin differs by build: an upright body has it at its underside, a four-legged one at its
// centre. BuildPetFigure() relies on this for the heights of body, neck and tail.
MeshPtr Torso(const Look& look) {
  Model model;
  const Vec3 s = look.bodySize;
  if (look.upright) {
    model.Ball({0, s.y * 0.5f, 0}, s * 0.5f, look.fur, 12);
    model.Ball({0, s.y * 0.45f, s.z * 0.18f}, {s.x * 0.38f, s.y * 0.4f, s.z * 0.35f}, look.belly, 10);
    model.Mirrored([&] {
      model.At({s.x * 0.5f, s.y * 0.55f, 0}, {0, 0, 20},
               [&] { model.SoftBox({0, -s.y * 0.3f, 0}, {0.03f, s.y * 0.4f, s.z * 0.4f}, 0.01f, look.fur); });
      model.Ball({s.x * 0.2f, 0.01f, s.z * 0.25f}, {0.035f, 0.015f, 0.05f}, kOrange, 6);
    });
    return model.Finish();
  }
  model.Ball({0, 0, 0}, s * 0.5f, look.fur, 12);
  model.Ball({0, -s.y * 0.12f, s.z * 0.05f}, {s.x * 0.4f, s.y * 0.35f, s.z * 0.4f}, look.belly, 10);
  return model.Finish();
}

MeshPtr Leg(const Look& look) {
  Model model;
  // Hangs from the hip at the origin, so that turning the part swings the foot. The extra 0.02
  // above the hip stays inside the body and hides the joint.
  model.SoftBox({0, -look.legLength, 0}, {0.05f, look.legLength + 0.02f, 0.055f}, 0.015f, look.fur);
  model.Ball({0, -look.legLength + 0.01f, 0.01f}, {0.032f, 0.02f, 0.038f}, look.belly, 6);
  return model.Finish();
}

MeshPtr Tail(const Look& look) {
  Model model;
  // The rabbit's 0.03 and the birds' 0 fall under this limit and give a ball of fixed size.
  if (look.tailLength < 0.05f) {
    model.Ball({0, 0, -0.02f}, Vec3(0.04f), look.belly, 8);
  } else {
    // 0.6 up and 0.8 back make a slope of length 1, so the beam is exactly `tailLength` long. The
    // dog's 0.12 ends at y 0.072, z -0.096.
    model.Beam({0, 0, 0}, {0, look.tailLength * 0.6f, -look.tailLength * 0.8f}, 0.035f, look.fur);
    model.Ball({0, look.tailLength * 0.6f, -look.tailLength * 0.8f}, Vec3(0.025f), look.belly, 6);
  }
  return model.Finish();
}

BonePose Turn(float x, float y, float z) { return {.rotation = Euler(x, y, z)}; }

/// The four legs swing in pairs across, by `degrees`.
void Trot(Posture& posture, float phase, float degrees) {
  // The sine is 0 at phase 0 and at phase 1, so a looping clip closes without a jerk.
  const float swing = degrees * std::sin(2 * kPi * phase);
  posture["LegFL"] = Turn(swing, 0, 0);
  posture["LegBR"] = Turn(swing, 0, 0);
  posture["LegFR"] = Turn(-swing, 0, 0);
  posture["LegBL"] = Turn(-swing, 0, 0);
}

// `beats` is the number of full wags in one clip. It has to be whole for the tail to end where it
// began.
void Wag(Posture& posture, float phase, float degrees, float beats) {
  posture["Tail"] = Turn(0, degrees * std::sin(2 * kPi * beats * phase), 0);
}

}  // namespace

PetFigure BuildPetFigure(Object& root, PetSpecies species) {
  const Look look = LookOf(species);
  const Vec3 s = look.bodySize;
  // Matches the origins in Torso(): an upright body starts at the ground, the other hangs by its
  // centre. For the dog this is 0.09 + 0.16 * 0.45 = 0.162.
  const float bodyY = look.upright ? 0 : look.legLength + s.y * 0.45f;
  PetFigure figure;
  Object& body = Part(root, "Body", {0, bodyY, 0}, Torso(look));
  figure.body = body;
  const Vec3 neckAt = look.upright ? Vec3(0, s.y * 0.95f, 0) : Vec3(0, s.y * 0.3f, s.z * 0.45f);
  Object& neck = body.AddChild("Neck", neckAt);
  // The head below is turned back by the same angle, so at rest it looks along +z. A change to
  // either angle needs the opposite change to the other.
  neck.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), kUp));
  figure.neck = neck;
  Object& head = Part(neck, "Head", {0, look.headRadius * 0.7f, 0}, Head(look));
  head.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), kUp));
  for (int mood = 0; mood < 4; ++mood) {
    static constexpr const char* kFaces[] = {"FaceNormal", "FaceHappy", "FaceSad", "FaceAngry"};
    Object& face = Part(head, kFaces[mood], {}, Face(look, look.headRadius, mood));
    // All four faces sit in the same place, so only one may be active at a time. It starts with
    // the normal one.
    face.SetActive(mood == 0);
    figure.faces[mood] = face;
  }
  if (look.legLength > 0) {
    // One mesh serves all four legs.
    const MeshPtr leg = Leg(look);
    const float x = s.x * 0.3f, z = s.z * 0.32f, y = -s.y * 0.2f;
    Part(body, "LegFL", {-x, y, z}, leg);
    Part(body, "LegFR", {x, y, z}, leg);
    Part(body, "LegBL", {-x, y, -z}, leg);
    Part(body, "LegBR", {x, y, -z}, leg);
  }
  Part(body, "Tail", look.upright ? Vec3(0, s.y * 0.15f, -s.z * 0.45f) : Vec3(0, s.y * 0.15f, -s.z * 0.48f),
       Tail(look));
  // The skull's top is 0.7 r + 0.92 r = 1.62 r above the neck, so 1.8 r leaves a little room. Ears
  // are not counted, and the rabbit's reach higher.
  figure.height = bodyY + neckAt.y + look.headRadius * 1.8f;
  return figure;
}

// Builds new clips and a new controller on every call, so a caller with many pets does well to
// keep the result.
AnimatorControllerPtr PersonalPetMotions() {
  const auto idle = MakeMotion("Idle", 2, true, [](Posture& posture, float phase) {
    posture["Body"].scale = Vec3(1, 1 + 0.02f * std::sin(2 * kPi * phase), 1);
    Wag(posture, phase, 25, 2);
  });
  const auto walk = MakeMotion("Walk", 0.5f, true, [](Posture& posture, float phase) {
    Trot(posture, phase, 30);
    // The absolute value gives two bounces in a cycle, one for each pair of legs.
    posture["Body"].offset.y = 0.008f * std::abs(std::sin(2 * kPi * phase));
    Wag(posture, phase, 15, 1);
  });
  // So short a clip gets MakeMotion()'s least number of steps, 16, which puts its keys 0.02 s
  // apart.
  const auto run = MakeMotion("Run", 0.32f, true, [](Posture& posture, float phase) {
    Trot(posture, phase, 50);
    posture["Body"].offset.y = 0.025f * std::abs(std::sin(2 * kPi * phase));
    posture["Body"].rotation = Euler(6 * std::sin(2 * kPi * phase), 0, 0);
    Wag(posture, phase, 30, 2);
  });
  const auto jump = MakeMotion("Jump", 0.7f, false, [](Posture& posture, float phase) {
    posture["Body"].offset.y = 0.25f * std::sin(kPi * phase);
    // The nose points up during the rise and down during the fall; the sine changes sign at the
    // top of the jump.
    posture["Body"].rotation = Euler(-20 * std::sin(2 * kPi * phase), 0, 0);
    // A fixed phase of 0.25 makes the sine in Trot() 1, so the legs do not run but spread to 35
    // degrees and close again with the jump.
    Trot(posture, 0.25f, 35 * std::sin(kPi * phase));
  });
  const auto eatMotion = MakeMotion("Eat", 2.4f, false, [](Posture& posture, float phase) {
    // Three nods in 2.4 s, deepest at 0.4, 1.2 and 2.0 s.
    const float nod = std::abs(std::sin(3 * kPi * phase));
    posture["Body"].rotation = Euler(12, 0, 0);
    posture["Head"].rotation = Euler(25 + 15 * nod, 0, 0);
    Wag(posture, phase, 30, 6);
  });
  // MakeMotion() has no place for events, so they are added to a copy of its clip. Each comes 0.1
  // s after a nod's deepest point, so a change to the length or the nods has to move them too.
  auto eat = std::make_shared<AnimationClip>(*eatMotion);
  for (const float bite : {0.5f, 1.3f, 2.1f}) eat->events.push_back({bite, "Food"});
  const auto sit = MakeMotion("Sit", 1, true, [](Posture& posture, float phase) {
    posture["Body"].rotation = Euler(-30, 0, 0);
    posture["Body"].offset = {0, -0.03f, -0.03f};
    posture["LegBL"] = Turn(-60, 0, 0);
    posture["LegBR"] = Turn(-60, 0, 0);
    // Undoes the body's -30, so the forelegs stay upright while the rump goes down.
    posture["LegFL"] = Turn(30, 0, 0);
    posture["LegFR"] = Turn(30, 0, 0);
    Wag(posture, phase, 20, 2);
  });
  const auto rest = MakeMotion("Rest", 3, true, [](Posture& posture, float phase) {
    posture["Body"].offset = {0, -0.07f, 0};
    posture["Body"].scale = Vec3(1, 1 + 0.03f * std::sin(2 * kPi * phase), 1);
    // The forelegs fold backward and, with the opposite sign below, the hind legs forward, so all
    // four lie under the belly.
    for (const char* leg : {"LegFL", "LegFR"}) posture[leg] = Turn(80, 0, 0);
    for (const char* leg : {"LegBL", "LegBR"}) posture[leg] = Turn(-80, 0, 0);
    posture["Head"].rotation = Euler(15, 0, 0);
  });
  const auto play = MakeMotion("Play", 1.2f, false, [](Posture& posture, float phase) {
    // A full turn has the same orientation at both ends, so it needs the keys between. At 36 steps
    // these are 10 degrees apart, which leaves no doubt about the direction.
    posture["Body"].rotation = Euler(0, 360 * phase, 0);
    posture["Body"].offset.y = 0.06f * std::sin(kPi * phase);
    posture["LegFR"] = Turn(70 * std::sin(kPi * phase), 0, 0);
    Wag(posture, phase, 40, 4);
  });

  AnimatorController controller{
      .name = "PersonalPet",
      .parameters = {{"animation", Kind::Int},
                     {"trigger", Kind::Trigger},
                     {"triggerAnimation", Kind::Int},
                     {"FaceAnimation", Kind::Int},
                     {"health", Kind::Int, 100}},
      .states = {{"Idle", idle},
                 {"Walk", walk},
                 {"Run", run},
                 {"Jump", jump},
                 {"Eat", eat},
                 {"Sit", sit},
                 {"Rest", rest},
                 {"Play", play}},
  };
  // The numbers are the pet's AnimationType; jump and play come only by the trigger.
  constexpr int kJump = 3, kPlay = 7;
  // The states that `animation` selects. Eat is one of them although its clip does not loop, so
  // its bites come once for each time the state is entered.
  const std::array<std::pair<const char*, int>, 6> looped{
      {{"Idle", 0}, {"Walk", 1}, {"Run", 2}, {"Eat", 4}, {"Sit", 5}, {"Rest", 6}}};
  // These have no `from`, so they can start from whatever state the pet is in. The number is read
  // from `triggerAnimation` and leaves `animation` free to say what comes after.
  for (const auto& [name, number] : std::array{std::pair{"Jump", kJump}, std::pair{"Play", kPlay}}) {
    controller.transitions.push_back(
        {.to = name, .conditions = {{"trigger"}, {"triggerAnimation", Test::Equals, static_cast<float>(number)}}});
  }
  for (const auto& [to, number] : looped) {
    for (const auto& [from, unused] : looped) {
      // Without this a state would lead to itself and start over for as long as its number holds.
      if (from == to) continue;
      controller.transitions.push_back(
          {.from = from, .to = to, .conditions = {{"animation", Test::Equals, static_cast<float>(number)}}});
    }
    for (const char* once : {"Jump", "Play"}) {
      // The exit time of 1 lets the jump or the play run to its end. `animation` then has to hold
      // one of the six numbers above, as nothing else leads out.
      controller.transitions.push_back({.from = once,
                                        .to = to,
                                        .conditions = {{"animation", Test::Equals, static_cast<float>(number)}},
                                        .exitTime = 1});
    }
  }
  return std::make_shared<AnimatorController>(std::move(controller));
}

AnimatorControllerPtr WorldPetMotions() {
  const auto idle = MakeMotion("Idle", 1.6f, true, [](Posture& posture, float phase) {
    posture["Body"].scale = Vec3(1, 1 + 0.025f * std::sin(2 * kPi * phase), 1);
    Wag(posture, phase, 20, 2);
  });
  const auto walk = MakeMotion("Walk", 0.45f, true, [](Posture& posture, float phase) {
    Trot(posture, phase, 35);
    posture["Body"].offset.y = 0.02f * std::abs(std::sin(2 * kPi * phase));
    posture["Body"].rotation = Euler(0, 0, 6 * std::sin(2 * kPi * phase));
  });
  const auto hop = MakeMotion("Jump", 0.5f, true, [](Posture& posture, float phase) {
    posture["Body"].offset.y = 0.08f * std::sin(kPi * phase);
  });
  // A landing pet passes through Idle even while it moves, since Jump leads only there and the
  // speed then leads on to Walk. At a speed of exactly 0.1 neither test holds and the state stays.
  return std::make_shared<AnimatorController>(AnimatorController{
      .name = "WorldPet",
      .parameters = {{"MoveSpeed"}, {"Jump", Kind::Bool}},
      .states = {{"Idle", idle}, {"Walk", walk}, {"Jump", hop}},
      .transitions = {{.to = "Jump", .conditions = {{"Jump", Test::Greater, 0.5f}}},
                      {.from = "Jump", .to = "Idle", .conditions = {{"Jump", Test::Less, 0.5f}}},
                      {.from = "Idle", .to = "Walk", .conditions = {{"MoveSpeed", Test::Greater, 0.1f}}},
                      {.from = "Walk", .to = "Idle", .conditions = {{"MoveSpeed", Test::Less, 0.1f}}}}});
}

MeshPtr PetBowlMesh() {
  Model model;
  model.Cone({0, 0, 0}, 0.1f, 0.13f, 0.06f, kBlue, 14);
  // The filling's top is at 0.063, just over the bowl's closed top at 0.06, which would hide it
  // otherwise.
  model.Cylinder({0, 0.055f, 0}, 0.11f, 0.008f, kSnow, 14);
  return model.Finish();
}

MeshPtr PetTreatMesh(PetSpecies species) {
  Model model;
  if (species == PetSpecies::Cat) {
    model.Ball({0, 0.012f, 0}, {0.018f, 0.012f, 0.03f}, kPink, 6);  // A little fish.
  } else {
    model.SoftBox({0, 0, 0}, {0.03f, 0.02f, 0.03f}, 0.006f, kBark);  // A biscuit.
  }
  return model.Finish();
}

MeshPtr PetMoodEffectMesh(int which) {
  Model model;
  // The same colour as surface and as glow, so the effect keeps its colour at night.
  const Paint glow{which == 0 ? kYellow : kPink, which == 0 ? kYellow : kPink};
  if (which == 0) {
    for (const float x : {-0.08f, 0.08f}) {
      model.Ball({x, 0, 0}, {0.03f, 0.022f, 0.02f}, glow, 8);
      // The stems stand at x -0.055 and 0.105, where the bar that joins the two notes begins and
      // ends.
      model.Box({x + 0.025f, 0, 0}, {0.008f, 0.09f, 0.008f}, glow);
    }
    model.Beam({-0.055f, 0.09f, 0}, {0.105f, 0.09f, 0}, 0.012f, glow);
  } else {
    for (const float x : {-0.1f, 0.1f}) {
      // Two hearts, the right one raised by 0.04 and shrunk to 0.7.
      model.At({x, x > 0 ? 0.04f : 0, 0}, {0, 0, 0}, Vec3(x > 0 ? 0.7f : 1), [&] {
        model.Mirrored([&] { model.Ball({0.022f, 0.02f, 0}, {0.03f, 0.03f, 0.02f}, glow, 8); });
        // Moved down by half its height first, so the box turns about its own centre. It then
        // stands on a corner, which makes the heart's tip under the two balls.
        model.At({0, 0.015f, 0}, {0, 0, 45}, [&] { model.Box({0, -0.02f, 0}, {0.04f, 0.04f, 0.03f}, glow); });
      });
    }
  }
  return model.Finish();
}

MeshPtr PetSummonMesh() {
  Model model;
  model.Around(12, [&](int index) {
    const float angle = 2 * kPi * static_cast<float>(index) / 12;
    // Colours alternate and heights go through 0.1, 0.25 and 0.4, so the pattern repeats every six
    // sparks.
    const Paint spark{index % 2 ? kYellow : kMint, index % 2 ? kYellow : kMint};
    model.Ball({0.5f * std::cos(angle), 0.1f + 0.15f * static_cast<float>(index % 3), 0.5f * std::sin(angle)},
               Vec3(0.04f), spark, 6);
  });
  model.Oval({0, 0.01f, 0}, {0.55f, 0.55f}, Paint{kCream, kCream}, 16);
  return model.Finish();
}

AudioClipPtr PetVoice(PetSpecies species) {
  Synth synth(0.5f);
  switch (species) {
    case PetSpecies::Dog:
      synth.Note({.wave = Wave::SoftSaw, .gain = 0.25f, .decay = 0.05f, .sustain = 0.2f, .glide = 5}, 0, 0.1f,
                 Synth::Pitch("A3"));
      // Starts at 0.18, after the first note's 0.1 is over, so that two separate barks are heard.
      synth.Note({.wave = Wave::SoftSaw, .gain = 0.22f, .decay = 0.05f, .sustain = 0.2f, .glide = 5}, 0.18f, 0.1f,
                 Synth::Pitch("A3"));
      return synth.Finish("Bark");
    case PetSpecies::Cat:
      synth.Note({.wave = Wave::Triangle,
                  .gain = 0.25f,
                  .attack = 0.04f,
                  .decay = 0.3f,
                  .sustain = 0.5f,
                  .glide = -4,
                  .glideTime = 0.25f,
                  .vibrato = 0.3f},
                 0, 0.35f, Synth::Pitch("E5"));
      return synth.Finish("Meow");
    default:
      synth.Phrase({.wave = Wave::Triangle, .gain = 0.18f, .glide = 4}, 0, 0.08f, "C6 E6");
      return synth.Finish("Squeak");
  }
}

// `grade` is the mood, higher being happier. Each pixel is tested against the shapes in turn and a
// later one paints over an earlier, so the order of the tests is the order of the layers. What no
// shape covers stays clear. y grows from the ears toward the mouth.
Image PetMoodPicture(PetSpecies species, int grade) {
  constexpr int kSide = 96;
  const Look look = LookOf(species);
  Image image(kSide, kSide);
  const bool cat = species == PetSpecies::Cat;
  // Dividing by the radii turns the ellipse into a circle of radius 1.
  const auto inside = [](Vec2 p, Vec2 c, Vec2 r) { return glm::length((p - c) / r) <= 1; };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 p(x, y);
      Color color{0, 0, 0, 0};
      // Ears: pointed for the cat, floppy for the dog.
      for (const float side : {-1.0f, 1.0f}) {
        const Vec2 ear{48 + side * 26, cat ? 22.0f : 34.0f};
        // The cat's ear is a triangle with its tip at y 8 that widens to 16 on each side at y 40.
        // Every other species gets the dog's hanging ellipse.
        if (cat ? (std::abs(p.x - ear.x) < (p.y - 8) * 0.5f && p.y < 40 && p.y > 8) : inside(p, ear, {11, 20})) {
          color = cat ? look.ear : look.ear;
        }
      }
      if (inside(p, {48, 52}, {34, 31})) color = look.fur;
      if (inside(p, {48, 64}, {16, 11})) color = look.belly;
      if (inside(p, {48, 58}, {5, 4})) color = look.nose;
      // Eyes by mood: dull and half shut when sad, round when content, arched with joy.
      for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{48 + side * 14, 46};
        if (grade <= 20) {
          // A short bar whose outer end is lower, as `side` reverses the slope for the other eye.
          if (std::abs(p.y - (eye.y + 2 + side * (p.x - eye.x) * 0.3f)) < 2 && std::abs(p.x - eye.x) < 7) color = kEye;
        } else if (grade <= 40) {
          if (inside(p, eye, {5, 3})) color = kEye;
        } else if (grade <= 60) {
          // From 41 to 60 the eye is open; above that it becomes the upper part of a ring of
          // radius 6, cut off below y 48. Cheeks and heart wait for 80, so 70 gives arched eyes
          // alone.
          if (inside(p, eye, {5, 6})) color = kEye;
        } else if (std::abs(glm::length(p - eye - Vec2(0, 4)) - 6) < 1.6f && p.y < eye.y + 2) {
          color = kEye;
        }
        if (grade >= 80 && inside(p, {48 + side * 24, 60}, {6, 4})) color = kCheek;
      }
      // The mouth: down when sad, up when glad.
      const float bend = grade <= 40 ? -1.0f : 1.0f;
      const float dx = p.x - 48;
      // A parabola 9 to each side of the middle: its ends stay at y 70 while its middle moves to
      // 74 for a smile or 66 for a frown.
      if (std::abs(dx) < 9 && std::abs(p.y - (70 + bend * (1 - dx * dx / 81) * 4)) < 1.4f) color = kEye;
      if (grade >= 80) {
        const Vec2 heart = (p - Vec2(80, 16)) / 10.0f;
        const float reach = glm::length(Vec2(heart.x, 1.2f * heart.y - 0.7f * std::sqrt(std::abs(heart.x)) + 0.2f));
        if (reach < 1) color = kRed;
      }
      if (grade <= 20 && inside(p, {22, 58}, {3, 5})) color = kGlass;
      image.At(x, y) = color;
    }
  }
  return image;
}

}  // namespace vorn
