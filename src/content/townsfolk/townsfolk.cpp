/*
 * Builds the animation controllers and models for people, small animals and vendor stalls. The
 * controllers for people are made once and shared, while those for animals are made on each call
 * and differ between birds and the rabbit. An animal's model and its controller meet only through
 * part names: BuildAnimalModel names its child objects "Head", "LegL" and so on, and the motions
 * in AnimalController address those same names, so both must change together. The stall and the
 * waiting bubble are plain meshes with no moving parts.
 */
#include "content/townsfolk/townsfolk.h"

#include <algorithm>

#include "content/avatars/motions.h"
#include "content/avatars/stance.h"
#include "content/modelling/model.h"
#include "content/modelling/motion.h"
#include "content/modelling/palette.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

using namespace palette;
using namespace rhythm;
using Condition = AnimatorController::Condition;
using Test = Condition::Test;
using Kind = AnimatorController::Parameter::Kind;

// Starting needs more than this and stopping needs less, so at exactly 0.1 a person stays in
// whichever of the two states they are in.
constexpr float kWalking = 0.1f;

// Finds a clip by its exact name and throws if there is none. When that happens while a shared
// controller is being built, its static stays uninitialised and the next call tries again.
AnimationClipPtr Named(const std::vector<AnimationClipPtr>& clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, [](const AnimationClipPtr& clip) { return clip->name; });
  if (found == clips.end()) throw std::invalid_argument("there is no such motion");
  return *found;
}

// Whatever is not a rabbit counts as a bird, so a new four-legged kind must be added here to get
// the right model and motions.
bool IsBird(AnimalKind kind) { return kind != AnimalKind::Rabbit; }

// The rabbit has no beak or belly patch: its nose takes the beak colour and the insides of its
// ears take the belly colour.
struct AnimalLook {
  Color body, belly, beak;
  float scale;
};

AnimalLook LookOf(AnimalKind kind) {
  switch (kind) {
    case AnimalKind::Rabbit: return {kSnow, kBlossom, kPink, 0.6f};
    case AnimalKind::Pigeon: return {kSteel, kStone, kOrange, 0.45f};
    case AnimalKind::Duck: return {kCream, kSnow, kOrange, 0.6f};
    case AnimalKind::Duckling: return {kYellow, kCream, kOrange, 0.35f};
  }
  // Reached only by a value outside the four named kinds.
  return {kSnow, kSnow, kOrange, 0.6f};
}

/// The parts of an animal are bones of one skinned mesh, so that a walking animal is one thing to draw. Each part's
/// shape is made round its own origin and so needs no bind pose of its own.
class AnimalRig {
 public:
  explicit AnimalRig(Object& body) : body(body) {}

  /// What the model adds until the next part follows this one.
  void Part(const char* name, Vec3 at) {
    // The bone's index is taken before the bone is added, so it equals the place the new child
    // gets in the list. A Part call must therefore come before the shapes that belong to it.
    model.bone = static_cast<int>(bones.size());
    bones.emplace_back(body.AddChild(name, at));
  }
  // To be called once, after the last part, since it hands over the mesh and the bone list as they
  // then stand.
  void Finish() {
    MeshData data = model.Data();
    // One identity matrix for each bone: the shapes are already in their bone's own space, so the
    // bone's transform alone puts them in place.
    data.bindPoses.assign(bones.size(), Mat4(1));
    body.Add<SkinnedMeshRenderer>(Mesh::Make(std::move(data))).bones = bones;
  }

  Model model;

 private:
  Object& body;
  std::vector<Ref<Object>> bones;
};

}  // namespace

AnimatorControllerPtr NpcController() {
  static const AnimatorControllerPtr controller = [] {
    const auto everyday = MakeEverydayMotions();
    const auto gestures = MakeGestures();
    const AnimationClipPtr walk = Named(everyday, "Walk");
    AnimatorController c;
    c.name = "NPCController";
    // "MoveSpeed" both switches between Idle and Move and scales the walk's playback. At a half it
    // cancels the 2 in the state's speed and leaves PaceOf(*walk).
    c.parameters = {{"MoveSpeed"}, {"talk", Kind::Trigger}, {"talkset", Kind::Int}};
    // The people walk a unit a second with "MoveSpeed" at a half.
    c.states = {{"Idle", Named(everyday, "Idle")},
                {"Move", walk, 2 * PaceOf(*walk), NameHash("MoveSpeed")},
                {"Talk0", Named(gestures, "Hello")},
                {"Talk1", Named(gestures, "Laugh")}};
    // The two talk transitions name no source state, and a "talkset" other than 0 or 1 matches
    // neither. A greeting ends by itself after one full play and goes to Idle, even for someone
    // walking; the Idle transition then takes them back to Move while "MoveSpeed" is above the
    // threshold.
    c.transitions = {
        {.to = "Talk0", .conditions = {{"talk"}, {"talkset", Test::Equals, 0}}},
        {.to = "Talk1", .conditions = {{"talk"}, {"talkset", Test::Equals, 1}}},
        {.from = NameHash("Idle"), .to = "Move", .conditions = {{"MoveSpeed", Test::Greater, kWalking}}},
        {.from = NameHash("Move"), .to = "Idle", .conditions = {{"MoveSpeed", Test::Less, kWalking}}},
        {.from = NameHash("Talk0"), .to = "Idle", .exitTime = 1},
        {.from = NameHash("Talk1"), .to = "Idle", .exitTime = 1},
    };
    return std::make_shared<const AnimatorController>(std::move(c));
  }();
  return controller;
}

AnimatorControllerPtr StaticNpcController() {
  static const AnimatorControllerPtr controller = [] {
    const auto dances = MakeDances();
    AnimatorController c;
    c.name = "staticNPCController";
    // There are no parameters or transitions, so nothing in the controller itself leads from Idle
    // to Dance; its user has to choose the state. The list of dances must not be empty, as the
    // first is taken unchecked.
    c.states = {{"Idle", Named(MakeEverydayMotions(), "Idle")}, {"Dance", dances.front()}};
    return std::make_shared<const AnimatorController>(std::move(c));
  }();
  return controller;
}

void BuildAnimalModel(Object& root, AnimalKind kind) {
  const AnimalLook look = LookOf(kind);
  Object& body = root.AddChild("Body");
  // All measures below are before this scale. A head placed at 0.36 ends up 0.216 high on a duck
  // and 0.126 on a duckling.
  body.SetLocalScale(Vec3(look.scale));
  AnimalRig rig(body);
  Model& model = rig.model;
  if (IsBird(kind)) {
    rig.Part("Body_Mesh", {});
    model.Orb({0, 0.22f, 0}, {0.16f, 0.14f, 0.22f}, look.body, 10);
    model.Orb({0, 0.18f, 0.04f}, {0.12f, 0.09f, 0.14f}, look.belly, 10);
    model.Taper({0, 0.2f, -0.24f}, {0.16f, 0.06f, 0.1f}, {0.04f, 0.02f}, look.body);
    rig.Part("Head", {0, 0.36f, 0.14f});
    model.Orb({0, 0, 0}, {0.1f, 0.1f, 0.1f}, look.body, 10);
    model.Box({0, -0.02f, 0.08f}, {0.06f, 0.03f, 0.08f}, look.beak);
    model.Mirrored([&] { model.Oval({0.06f, 0.03f, 0.06f}, {0.018f, 0.022f}, kInk); });
    for (const auto& [name, x] : {std::pair{"WingL", -0.16f}, std::pair{"WingR", 0.16f}}) {
      rig.Part(name, {x, 0.28f, 0});
      model.SoftBox({0, -0.08f, -0.02f}, {0.03f, 0.12f, 0.2f}, 0.01f, look.body);
    }
    for (const auto& [name, x] : {std::pair{"LegL", -0.06f}, std::pair{"LegR", 0.06f}}) {
      // The part's origin is the hip, so a turn swings the whole leg from its top. The leg reaches
      // 0.1 down from a height of 0.1, which puts the foot on y = 0.
      rig.Part(name, {x, 0.1f, 0});
      model.Box({0, -0.1f, 0}, {0.025f, 0.1f, 0.025f}, look.beak);
      model.Box({0, -0.1f, 0.02f}, {0.06f, 0.015f, 0.07f}, look.beak);
    }
    rig.Finish();
    return;
  }
  rig.Part("Body_Mesh", {});
  model.Orb({0, 0.2f, 0}, {0.15f, 0.13f, 0.2f}, look.body, 10);
  model.Orb({0, 0.24f, -0.22f}, {0.06f, 0.06f, 0.06f}, kSnow, 8);
  rig.Part("Head", {0, 0.33f, 0.16f});
  model.Orb({0, 0, 0}, {0.1f, 0.09f, 0.1f}, look.body, 10);
  model.Mirrored([&] {
    model.At({0.04f, 0.06f, -0.02f}, {0, 0, -12}, [&] {
      model.SoftBox({0, 0, 0}, {0.05f, 0.2f, 0.025f}, 0.01f, look.body);
      model.Box({0, 0.03f, 0.014f}, {0.03f, 0.14f, 0.004f}, look.belly);
    });
    model.Oval({0.05f, 0.01f, 0.095f}, {0.016f, 0.02f}, kInk);
  });
  // The nose belongs to the head's bone, so it has to come before the leg loop starts a new part.
  model.Oval({0, -0.03f, 0.1f}, {0.015f, 0.01f}, look.beak);
  for (const auto& [name, at] :
       {std::pair{"LegFL", Vec3(-0.08f, 0.08f, 0.1f)}, std::pair{"LegFR", Vec3(0.08f, 0.08f, 0.1f)},
        std::pair{"LegBL", Vec3(-0.09f, 0.1f, -0.1f)}, std::pair{"LegBR", Vec3(0.09f, 0.1f, -0.1f)}}) {
    rig.Part(name, at);
    // As long as its hip is high, so the shorter front legs (0.08) and the longer hind legs (0.1)
    // all end on the ground.
    model.SoftBox({0, -at.y, 0}, {0.06f, at.y, 0.08f}, 0.01f, look.body);
  }
  rig.Finish();
}

AnimatorControllerPtr AnimalController(AnimalKind kind) {
  const bool bird = IsBird(kind);
  // The sines take only t and 2t, so after one full turn of t every part is back where it began
  // and the loop has no jump.
  const auto idle = MakeMotion("Idle", 2.4f, true, [bird](Posture& p, float t) {
    p["Head"] = {Vec3(0), Euler(bird ? 10 * Sin(2 * t) : 4 * Sin(t), 15 * Sin(t), 0)};
    p["Body_Mesh"] = {Vec3(0, 0.005f * Sin(2 * t), 0), Quat()};
  });
  const auto move = MakeMotion("Move", bird ? 0.5f : 0.45f, true, [bird](Posture& p, float t) {
    if (bird) {
      // A waddle: the legs swing in turn, the head bobs and the body rocks.
      p["LegL"] = {Vec3(0), Euler(30 * Sin(t), 0, 0)};
      p["LegR"] = {Vec3(0), Euler(-30 * Sin(t), 0, 0)};
      p["Head"] = {Vec3(0, 0, 0.02f * Cos(2 * t)), Quat()};
      p["Body_Mesh"] = {Vec3(0), Euler(0, 0, 6 * Sin(t))};
      return;
    }
    // A hop: up and down with the hind legs kicking.
    const float hop = Hop(t);
    // The parts are all children of the same body object and do not carry one another, so the head
    // and each leg need their own lift. The hind legs rise a little less, 0.06 against 0.08, and
    // trail behind.
    p["Body_Mesh"] = {Vec3(0, 0.08f * hop, 0), Euler(-10 * Sin(t), 0, 0)};
    p["Head"] = {Vec3(0, 0.08f * hop, 0), Quat()};
    for (const char* leg : {"LegBL", "LegBR"}) p[leg] = {Vec3(0, 0.06f * hop, 0), Euler(-40 * hop, 0, 0)};
    for (const char* leg : {"LegFL", "LegFR"}) p[leg] = {Vec3(0, 0.08f * hop, 0), Euler(25 * hop, 0, 0)};
  });
  const auto rest = MakeMotion("Rest", 3.5f, false, [bird](Posture& p, float t) {
    // Rises from 0 to 1 over the first 15 percent, holds, and falls back to 0 over the last 15
    // percent. In a clip of 3.5 s the animal is settling for about half a second and ends in its
    // standing pose.
    const float down = Ease(0, 0.15f, t) - Ease(0.85f, 1, t);
    p["Body_Mesh"] = {Vec3(0, -0.06f * down, 0), Quat()};
    p["Head"] = {Vec3(0, -0.08f * down, 0.02f * down), Euler(20 * down, 0, 0)};
    // A bird folds down at the wings while its legs stay put; the rabbit has no wings, and its
    // four legs sink with the body.
    for (const char* leg : bird ? std::vector<const char*>{"WingL", "WingR"}
                                : std::vector<const char*>{"LegFL", "LegFR", "LegBL", "LegBR"}) {
      p[leg] = {Vec3(0, -0.05f * down, 0), Quat()};
    }
  });
  AnimatorController c;
  c.name = "Animal";
  c.parameters = {{"animation", Kind::Int}};
  c.states = {{"Idle", idle}, {"Move", move}, {"Rest", rest}};
  // Waking into Idle waits for the rest clip to finish, so that the animal has stood up first, but
  // going from Rest to Move does not wait. Nothing leads straight from Move to Rest: the integer
  // has to pass through 0. Other values leave the state as it is.
  c.transitions = {
      {.from = NameHash("Idle"), .to = "Move", .conditions = {{"animation", Test::Equals, 2}}},
      {.from = NameHash("Rest"), .to = "Move", .conditions = {{"animation", Test::Equals, 2}}},
      {.from = NameHash("Idle"), .to = "Rest", .conditions = {{"animation", Test::Equals, 4}}},
      {.from = NameHash("Move"), .to = "Idle", .conditions = {{"animation", Test::Equals, 0}}},
      {.from = NameHash("Rest"), .to = "Idle", .conditions = {{"animation", Test::Equals, 0}}, .exitTime = 1},
  };
  return std::make_shared<const AnimatorController>(std::move(c));
}

MeshPtr VendorStallMesh(bool donut) {
  // A low counter, so that whoever stands behind it shows from the chest up.
  constexpr float kCounter = 0.55f, kAwning = 1.55f;
  Model model;
  const Color awningA = donut ? kPink : kMint, awningB = kSnow;
  model.SoftBox({0, 0, 0}, {1.6f, kCounter, 0.7f}, 0.03f, kWood);
  model.Box({0, 0.1f, -0.36f}, {1.3f, 0.3f, 0.02f}, donut ? kBlossom : kMint);
  model.Box({0, kCounter, 0}, {1.7f, 0.05f, 0.8f}, kCream);
  for (const float x : {-0.78f, 0.78f}) model.Box({x, kCounter, 0.3f}, {0.06f, kAwning - kCounter, 0.06f}, kBark);
  // Six stripes, each 0.3 wide, with centres from -0.75 to 0.75, cover 1.8 and so overhang the
  // counter at both ends.
  for (int stripe = 0; stripe < 6; ++stripe) {
    const float x = -0.75f + 0.3f * static_cast<float>(stripe);
    model.At({x, kAwning, 0}, {18, 0, 0},
             [&] { model.Box({0, 0, 0}, {0.3f, 0.05f, 1.0f}, stripe % 2 == 0 ? awningA : awningB); });
  }
  model.Cylinder({0.55f, kCounter, 0.3f}, 0.03f, 1.45f, kSteel);
  const float top = kCounter + 1.45f;
  if (donut) {
    // The ring is laid out flat, 0.22 from its middle, and the quarter turn about x stands it
    // upright to be seen from the front.
    model.At({0.55f, top + 0.25f, 0.3f}, {90, 0, 0}, [&] {
      model.Around(12, [&](int i) {
        model.At({0, 0, 0}, {0, 30.0f * static_cast<float>(i), 0},
                 [&] { model.Orb({0.22f, 0, 0}, {0.12f, 0.12f, 0.14f}, i % 3 == 0 ? kBlossom : kPink, 8); });
      });
    });
  } else {
    model.Cone({0.55f, top, 0.3f}, 0.02f, 0.16f, 0.32f, kWood, 10);
    model.Orb({0.55f, top + 0.4f, 0.3f}, {0.18f, 0.16f, 0.18f}, kMint, 10);
    model.Orb({0.55f, top + 0.6f, 0.3f}, {0.14f, 0.12f, 0.14f}, kBlossom, 10);
  }
  // Treats on the counter.
  for (int i = 0; i < 4; ++i) {
    const Color treat = std::array{kBlossom, kYellow, kBark, kCream}[i];
    model.Orb({-0.5f + 0.3f * static_cast<float>(i), kCounter + 0.09f, -0.15f}, {0.09f, 0.05f, 0.09f}, treat, 8);
  }
  return model.Finish();
}

MeshPtr WaitingBubbleMesh() {
  Model model;
  // The dots lie at z = 0, just before the white at 0.01 and the tail at 0.011. Seen from -z the
  // smaller z is nearer, so the dots show, and the gaps keep the flat layers from flickering.
  model.Oval({0, 0, 0.01f}, {0.5f, 0.3f}, kSnow, 20);
  model.Polygon(std::array{Vec3(-0.12f, -0.2f, 0.011f), Vec3(-0.26f, -0.42f, 0.011f), Vec3(0.02f, -0.26f, 0.011f)},
                kSnow);
  for (const float x : {-0.22f, 0.0f, 0.22f}) model.Oval({x, 0, 0}, {0.07f, 0.07f}, kInk, 12);
  return model.Finish();
}

}  // namespace vorn
