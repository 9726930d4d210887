/*
 * Runs a walking character, thrown bodies, triggers and queries against a small floor, with each
 * PhysicsTest case played on box colliders and again on mesh colliders. The fixture lays the floor
 * and places the walker; tests add blocks, move things and let time pass through Walk, Step or
 * Pass. Positions are given relative to kOrigin and Where takes it off again. Contact events are
 * gathered by lambdas into strings or counters that are compared afterwards. The global operator
 * new is replaced for the whole program, so that one test can count allocations.
 */
#include <gmock/gmock.h>

#include "platform/math/random.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "support/scene_test.h"

namespace {
/// Allocations on this thread while `counting`.
thread_local bool counting = false;
thread_local int allocations = 0;
}  // namespace

// Adds 0 or 1 depending on the flag; both variables are per thread, so work on other threads is
// not counted. Zero bytes are asked for as one, because malloc(0) may return null while new must
// not.
void* operator new(std::size_t size) {
  allocations += counting;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vorn {
namespace {

constexpr float kScale = 0.33f;
// The walker's radius in the world, 0.099: its collider is 0.3 wide before the object's scale
// applies.
constexpr float kRadius = 0.3f * kScale;

/// Runs once with boxes and once with meshes of the same shape, far from the origin as in a city.
class PhysicsTest : public SceneTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr Vec3 kOrigin{120, 0, 140};

  PhysicsTest() {
    // Twenty-five slabs of 5 x 5 with their tops at y = 0 cover -12.5 to 12.5 each way, with seams
    // at ±2.5 and ±7.5. The members below are set up before this body runs, so the cube and the
    // walker already exist.
    for (int x = -2; x <= 2; ++x) {
      for (int z = -2; z <= 2; ++z) Block({x * 5, -0.5f, z * 5}, {5, 1, 5});
    }
    walker.object.SetLocalPose(kOrigin, {}, Vec3(kScale));
  }

  Collider& Block(Vec3 center, Vec3 size) {
    Object& object = Object::Create("Block");
    // The size goes into the object's scale, so one shared cube mesh and a default box both give
    // the same block.
    object.SetLocalPose(kOrigin + center, {}, size);
    if (GetParam()) return object.Add<MeshCollider>(cube);
    return object.Add<BoxCollider>();
  }
  void Walk(Vec3 velocity, float seconds) {
    // Rounded, because the division may land just below a whole number and truncation would then
    // lose a frame.
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
      walker.Move(velocity * kFrame);
      // A small push down after each move keeps the walker on the ground and lets it follow
      // falling slopes and steps.
      walker.Move(-kUp * 0.02f);
      Step();
    }
  }
  Vec3 Where() const { return walker.object.Position() - kOrigin; }

  MeshPtr cube = Mesh::Make(MeshData::Cube());
  // The capsule's centre is half its height up, so the object's position is at the walker's feet.
  CharacterController& walker = Object::Create("Walker").Add<CharacterController>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
};

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsTest, testing::Bool(), [](auto it) { return it.param ? "Meshes" : "Boxes"; });

TEST_P(PhysicsTest, WalksOverSeamsWithoutCatchingOrBobbing) {
  for (int i = 0; i < 20; ++i) {
    // Starts alternate between the middle of a slab and the seam at x = 2.5; the first two walks
    // go straight along z, the second of them along that seam.
    walker.object.SetPosition(kOrigin + Vec3(2.5f * (i % 2), 0, 0));
    const Vec3 start = Where();
    const Vec3 velocity = Euler(0, i < 2 ? 0 : Random().Range(0.0f, 360.0f), 0) * kForward * 2.0f;
    for (int frame = 1; frame <= 120; ++frame) {
      Walk(velocity, kFrame);
      ASSERT_TRUE(walker.IsGrounded());
      // The distance includes height, so a bob of 5 mm fails just as a sideways catch does.
      ASSERT_LT(glm::distance(Where(), start + velocity * kFrame * static_cast<float>(frame)), 0.005f);
    }
  }
}

TEST_P(PhysicsTest, ClimbsAKerbAtAnyPaceButNotALedgeUnlessItGrows) {
  // The kerb spans x = 1 to 3 with its top at 0.08, and the ledge begins at x = 3 with its top at
  // 0.24, a further step of 0.16.
  Block({2, 0.04f, 0}, {2, 0.08f, 4});
  Block({4, 0.12f, 0}, {2, 0.24f, 4});
  for (const float speed : {0.2f, 0.9f, 2.0f, 6.0f}) {
    walker.object.SetPosition(kOrigin);
    // Each walk is long enough for 4 units at its speed, so it gets as far as the ledge, which
    // stops the walker one radius short of x = 3.
    Walk(kRight * speed, 4 / speed);
    EXPECT_NEAR(Where().x, 3 - kRadius, 0.01f) << speed;
    EXPECT_NEAR(Where().y, 0.08f, 0.01f) << speed;
  }
  // The height it can step up grows with its scale: at full size 0.16 is climbed, at 0.33 it was
  // not.
  walker.object.SetLocalScale(Vec3(1));
  Walk(kRight, 1);
  EXPECT_NEAR(Where().y, 0.24f, 0.02f);
}

TEST_P(PhysicsTest, SlidesAlongAWallAndNeverTunnels) {
  // Two thin walls meet at z = 0, and their near faces are at x = 0.995. Sliding from z = -1 to 2
  // crosses that seam, and the full 3 units along z must survive the contact.
  Block({1, 1, -5}, {0.01f, 2, 10});
  Block({1, 1, 5}, {0.01f, 2, 10});
  walker.object.Move({0, 0, -1});
  Walk({1, 0, 1}, 3);
  EXPECT_LT(glm::distance(Where(), Vec3(0.995f - kRadius, 0, 2)), 0.02f);

  walker.object.SetPosition(kOrigin + kUp);
  // One move far longer than the wall is thick must still stop at its face; the same goes for the
  // drop onto the floor below.
  walker.Move({5000, 0, 0});
  EXPECT_FALSE(walker.IsGrounded());
  walker.Move({0, -5000, 0});
  EXPECT_TRUE(walker.IsGrounded());
  EXPECT_LT(glm::distance(Where(), Vec3(0.995f - kRadius, 0, 0)), 0.02f);
}

TEST_P(PhysicsTest, WalksUpARampButNotASteepOne) {
  Object& ramp = Block({3, 0, 0}, {4, 0.1f, 4}).object;
  for (const float slope : {25.0f, 65.0f}) {
    ramp.SetLocalEuler({0, 0, slope});
    walker.object.SetPosition(kOrigin);
    Walk(kRight * 2.0f, 2.2f);
    // The ramp turns about its middle at floor level, so it rises from the floor near x = 3. The
    // comparison expects a climb at 25 degrees and none at 65.
    EXPECT_EQ(Where().y > 0.3f, slope < 45) << Where().y;
  }
}

TEST_P(PhysicsTest, RaysAndBoxesMeetCollidersAtOnceAndByLayer) {
  Collider& block = Block({0, 3, 4}, Vec3(1));
  block.object.SetLayer(Layers::Number("VoxelObject"));
  const Ray down{kOrigin + Vec3(0.2f, 9, 4.1f), -kUp};
  const auto hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &block);
  // From y = 9 down to the block's top at 3.5 is 5.5; the ground behind it is at 9, which is what
  // the filtered rays find.
  EXPECT_NEAR(hit->distance, 5.5f, 0.01f);
  EXPECT_NEAR(hit->normal.y, 1, 0.01f);
  EXPECT_EQ(Physics::RaycastAll(down).size(), 2u);
  EXPECT_NEAR(Physics::Raycast(down, 20, Layers::Mask("Default"))->distance, 9, 0.01f);
  // Passing over an object passes over what lies below it too.
  Object& holder = Object::Create("Holder");
  block.object.SetParent(&holder);
  for (const Object* except : {&block.object, &holder}) {
    EXPECT_NEAR(Physics::Raycast(down, 20, Physics::kDefaultLayers, Triggers::Ignore, except)->distance, 9, 0.01f);
  }
  block.object.SetParent(nullptr);
  EXPECT_THAT(Physics::OverlapBox(kOrigin + Vec3(0, 3.5f, 4), Vec3(0.2f)), testing::ElementsAre(&block));
  block.object.Move(kRight * 3.0f);
  // No step has run since the move, yet the ray already misses the block, and the ground at 9 is
  // beyond its length of 8.
  EXPECT_FALSE(Physics::Raycast(down, 8));
}

TEST_P(PhysicsTest, TriggersReportWhicheverSideMoves) {
  auto& zone = Object::Create("Zone").Add<BoxCollider>();
  zone.SetTrigger(true);
  zone.object.SetPosition(kOrigin + Vec3(2, 0.6f, 0));
  std::string heard;
  zone.object.Add<Contacts>().onTriggerEnter.Connect(*this, [&](Collider& other) { heard += "+" + other.object.name; });
  walker.object.Add<Contacts>().onTriggerExit.Connect(*this,
                                                      [&](Collider& other) { heard += "-" + other.object.name; });
  // Walks from x = 0 to 4, through a zone that spans 1.5 to 2.5. The zone hears the entry and the
  // walker the exit, so both sides are covered.
  Walk(kRight, 4);
  EXPECT_EQ(heard, "+Walker-Zone");
  // Now the zone moves onto the standing walker, centred on x = 4.
  zone.object.Move(kRight * 2.0f);
  Pass(1);
  EXPECT_EQ(heard, "+Walker-Zone+Walker");
}

TEST_P(PhysicsTest, APairThatLastsIsToldEachStepOnBothSidesWhicheverMoves) {
  auto& zone = Object::Create("Zone").Add<BoxCollider>(Vec3(4, 2, 4));
  zone.SetTrigger(true);
  zone.object.SetPosition(kOrigin + Vec3(0, 1, 0));
  std::string heard;
  int zoneStays = 0, walkerStays = 0;
  auto& zoneHears = zone.object.Add<Contacts>();
  zoneHears.onTriggerStay.Connect(*this, [&](Collider& other) { zoneStays += other.object.name == "Walker"; });
  zoneHears.onTriggerExit.Connect(*this, [&](Collider& other) { heard += "-" + other.object.name; });
  auto& walkerHears = walker.object.Add<Contacts>();
  walkerHears.onTriggerStay.Connect(*this, [&](Collider& other) { walkerStays += other.object.name == "Zone"; });
  walkerHears.onTriggerEnter.Connect(*this, [&](Collider& other) { heard += "+" + other.object.name; });
  const auto toldEachStep = [&](const char* phase, const std::function<void()>& play) {
    const int before = walkerStays;
    play();  // A second: fifty steps.
    EXPECT_EQ(zoneStays, walkerStays) << phase;
    // Two short of fifty, to allow for where the frames fall against the physics steps.
    EXPECT_GE(walkerStays - before, 48) << phase;
  };
  toldEachStep("the walker moves", [&] { Walk(kRight * 0.5f, 1); });
  toldEachStep("neither moves", [&] { Pass(1); });
  toldEachStep("the trigger moves", [&] {
    for (int frame = 0; frame < 30; ++frame) {
      zone.object.Move(kForward * 0.01f);
      Step();
    }
  });
  // Six units more take the walker out of the zone, whose edge is at x = 2; from then on neither
  // count may grow.
  Walk(kRight * 2.0f, 3);
  const int left = walkerStays;
  Pass(1);
  EXPECT_EQ(walkerStays, left);
  EXPECT_EQ(zoneStays, left);
  // Exactly one entry and one exit: a pair that lasts must not be announced anew.
  EXPECT_EQ(heard, "+Zone-Walker");
}

TEST_P(PhysicsTest, AThrownBodyLandsAndReportsIt) {
  Object& ball = Object::Create("Ball");
  ball.SetPosition(kOrigin + Vec3(1, 2, 0));
  ball.Add<SphereCollider>(0.1f);
  auto& body = ball.Add<RigidBody>();
  body.mass = 2;
  body.freezeRotation = true;
  // An impulse of 2 on a mass of 2 gives 1 unit per second. Falling 1.9 takes about 0.62 s, so it
  // lands near x = 1.62 and may slide only a little.
  body.AddForce({2, 0, 0}, ForceMode::Impulse);
  int landings = 0;
  ball.Add<Contacts>().onCollisionEnter.Connect(*this,
                                                [&](const Contact& contact) { landings += contact.normal.y > 0.9f; });
  Pass(3);
  EXPECT_GE(landings, 1);
  EXPECT_NEAR(ball.Position().y, 0.1f, 0.02f);
  EXPECT_NEAR(ball.Position().x - kOrigin.x, 1.65f, 0.15f);
}

TEST_P(PhysicsTest, FourHundredBodiesLandTogetherAndEachReportsIt) {
  // More bodies in touch at once than the collision library keeps memory ready for.
  std::vector<Object*> balls;
  std::vector<int> landings(400);
  for (int i = 0; i < std::ssize(landings); ++i) {
    Object& ball = Object::Create("Ball");
    // A grid one unit apart keeps the balls from touching each other. Their heights differ by at
    // most 0.06, so they land almost together.
    ball.SetPosition(kOrigin + Vec3(i % 20 - 9.5f, 0.5f + 0.01f * (i % 7), i / 20 - 9.5f));
    ball.Add<SphereCollider>(0.1f);
    ball.Add<RigidBody>().freezeRotation = true;
    // The index is captured by value, since the loop variable is gone when the contact is
    // reported; landings has its full size already, so its elements stay put.
    ball.Add<Contacts>().onCollisionEnter.Connect(
        *this, [&landings, i](const Contact& contact) { landings[i] += contact.normal.y > 0.9f; });
    balls.push_back(&ball);
  }
  Pass(2);
  for (int i = 0; i < std::ssize(balls); ++i) {
    EXPECT_GE(landings[i], 1) << i;
    EXPECT_NEAR(balls[i]->Position().y, 0.1f, 0.02f) << i;
  }
}

TEST_P(PhysicsTest, ABodyAtRestHearsTheWalkerThatWalksIntoIt) {
  Object& box = Object::Create("Box");
  box.SetLocalPose(kOrigin + Vec3(1.5f, 0.25f, 0), {}, Vec3(0.5f));
  box.Add<BoxCollider>();
  box.Add<RigidBody>().freezeRotation = true;
  std::vector<std::string> heard;
  box.Add<Contacts>().onCollisionEnter.Connect(*this, [&](const Contact& contact) {
    // A contact may come without a collider, so it is checked before its name is read.
    if (contact.collider) heard.push_back(contact.collider->object.name);
  });
  // Lets the box settle first; what it hears of the ground is then cleared, so that only the walk
  // can bring in the walker's name.
  Pass(2);
  ASSERT_THAT(heard, testing::Each(testing::StrNe("Walker")));
  heard.clear();
  Walk(kRight, 2);
  EXPECT_THAT(heard, testing::Contains("Walker"));
}

TEST_P(PhysicsTest, AWalkersQueryMeetsWhatItsSizeReachesAndOnceWarmAllocatesNothing) {
  Collider& post = Block({1, 1, 0}, {0.2f, 2, 0.2f});
  std::vector<Overlap> found;
  const auto reaches = [&](float radius) {
    PhysicsWorld::Get().Overlaps(Capsule{kOrigin + Vec3(0.5f, 1.5f, 0), radius, 2}, {}, found);
    return std::ranges::any_of(found, [&](const Overlap& it) { return it.collider == &post; });
  };
  // The post's near face is 0.4 from the capsule's axis, so 0.2 misses while 0.45 and 0.6 reach
  // it. Going back and forth between sizes would show a shape kept from an earlier query.
  for (const auto [radius, reached] : {std::pair{0.2f, false}, {0.6f, true}, {0.2f, false}, {0.45f, true}}) {
    EXPECT_EQ(reaches(radius), reached) << radius;
  }
  EXPECT_EQ(found.size(), 1u) << "the ground lies below the capsule";

  // The queries above and this move let reused buffers, such as found, grow before counting
  // begins.
  walker.Move(kRight * 0.001f);
  counting = true;
  allocations = 0;
  int met = 0;
  for (int i = 0; i < 20; ++i) {
    // Hits are added up and checked after counting stops, so that the test macros cannot allocate
    // inside the counted stretch.
    met += reaches(0.45f);
    walker.Move(kRight * 0.001f);
  }
  counting = false;
  EXPECT_EQ(met, 20);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace vorn
