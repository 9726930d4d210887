/*
 * Feeds the animator the parameters a controller would set and checks which state it reaches and
 * how the body moves in it. It also covers the blob that lies under an avatar in place of a
 * shadow, and the triangle count of each outfit. The state tests follow one pattern: set a
 * parameter or trigger, let time pass, read the state name. Values stay set from one step to the
 * next, so the order of the lines matters within a test.
 */
#include "content/avatars/motions.h"

#include "content/avatars/looks.h"
#include "content/sounds/sounds.h"
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/sunlight.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

// The avatar is declared before the animator because the reference is taken from it. It starts at
// the city scale, which a test may change.
struct AvatarMotionTest : SceneTest {
  Object& avatar = DressAvatar(Object::Create("Avatar"), CharacterTypes::eOneBodyJ).object;
  Animator& animator = *avatar.Get<Animator>();

  AvatarMotionTest() { avatar.SetLocalScale(Vec3(skeleton::kCityScale)); }

  std::string_view After(float seconds) {
    Pass(seconds);
    return animator.StateName();
  }
};

TEST_F(AvatarMotionTest, APlantedFootDoesNotSlide) {
  const Object& foot = *Object::Find("LeftFoot");
  const struct {
    float speed, scale;
    const char* state;
  } cases[] = {{0.9f, 0.33f, "Walk"}, {2, 0.33f, "Run"}, {2.5f, 0.33f, "Run"}, {2, 1, "Run"}};
  for (const auto& [speed, scale, state] : cases) {
    avatar.SetLocalScale(Vec3(scale));
    animator.SetFloat("MoveSpeed", speed);
    ASSERT_EQ(After(1), state);
    constexpr float kTick = 0.002f;
    int planted = 0;
    float slid = 0;
    for (int tick = 0; tick < 1000; ++tick) {
      const Vec3 before = foot.Position();
      // Body and animator are moved by hand in ticks of 2 ms, 2 s in all, so that both advance by
      // exactly the same time.
      avatar.Move(kForward * speed * kTick);
      animator.Advance(kTick);
      // Counts the foot as planted only if it is near the ground both before and after the tick.
      // The limit grows with the body.
      if (std::max(before.y, foot.Position().y) > (skeleton::kAnkleHeight + 0.002f) * scale) continue;
      ++planted;
      slid += glm::distance(before, foot.Position());
    }
    EXPECT_GT(planted, 150) << speed;
    // Slide divided by planted time is the mean speed of the sliding foot. At speed 2 it must stay
    // below 0.12 units a second.
    EXPECT_LT(slid / (static_cast<float>(planted) * kTick), 0.06f * speed) << speed;
  }
}

TEST_F(AvatarMotionTest, GoesThroughADoubleJumpAndLands) {
  animator.SetBool("jumping", true);
  animator.SetFloat("MoveSpeed", 0.1f);
  // Positive values stand for rising and negative ones for falling; the sign leads from Jump to
  // Fall.
  animator.SetFloat("Gravity", 3.5f);
  EXPECT_EQ(After(0.3f), "Jump");
  animator.SetFloat("Gravity", -2);
  EXPECT_EQ(After(0.1f), "Fall");
  animator.SetTrigger("Jump");
  animator.SetFloat("Gravity", 3.5f);
  EXPECT_EQ(After(0.3f), "SecondJump");
  animator.SetFloat("Gravity", -3);
  EXPECT_EQ(After(0.5f), "Fall");
  // "jumping" is still set here, so the small downward value alone brings on the landing.
  animator.SetFloat("Gravity", -0.33f);
  EXPECT_EQ(After(0.1f), "Land");
  EXPECT_EQ(After(0.5f), "Idle");
}

TEST_F(AvatarMotionTest, SitsDownFromARunAndStaysUntilItMoves) {
  animator.SetFloat("MoveSpeed", 2);
  Step(5);
  animator.SetTrigger("SitdownTrigger");
  Step(10);
  // The run's speed is still set for ten frames after the trigger. That remainder must not lift
  // the avatar out of its seat.
  animator.SetFloat("MoveSpeed", 0);
  EXPECT_EQ(After(20), "Sit");
  animator.SetFloat("MoveSpeed", 2);
  EXPECT_EQ(After(0.1f), "Run");

  // Too slow to count as walking, so the body returns to Idle once the ride is over.
  animator.SetFloat("MoveSpeed", 0.1f);
  for (const auto& [parameter, state] : {std::pair("Sitdown", "Ride"), {"Boarding", "Board"}}) {
    animator.SetBool(parameter, true);
    // A dance asked for during a ride neither interrupts it nor starts late when the ride ends.
    animator.SetTrigger("danceSoul");
    EXPECT_EQ(After(1), state);
    animator.SetBool(parameter, false);
    EXPECT_EQ(After(1), "Idle");
  }
}

TEST_F(AvatarMotionTest, DancesKeepTimeUntilTheAvatarWalksOff) {
  for (int index = 0; const AnimationClipPtr& dance : MakeDances()) {
    // Four beats make a bar. With a beat of 0.5 s, a dance of 16 s would be 8 bars; a fraction
    // would make the loop miss the beat.
    const float bars = dance->length / DanceBeat(index++) / 4;
    EXPECT_NEAR(bars, std::round(bars), 1e-4f) << dance->name;
    animator.SetTrigger(dance->name);
    Step();
    // Asking again for the dance already playing must not end it.
    animator.SetTrigger(dance->name);
    EXPECT_EQ(After(8), dance->name);
    animator.SetFloat("MoveSpeed", 0.9f);
    EXPECT_EQ(After(0.2f), "Walk");
    animator.SetFloat("MoveSpeed", 0);
  }
}

TEST_F(AvatarMotionTest, TheBlobStaysOnTheGroundWhileThereAreNoShadows) {
  // One unit high and centred half a unit down, so its top lies at height 0.
  Object::Create("Ground").Add<BoxCollider>(Vec3(10, 1, 10), kUp * -0.5f);
  Light& sun = BuildSunlight();
  const Renderer& blob = *avatar.FindChild("Blob")->Get<Renderer>();
  avatar.SetPosition({1, 0.65f, 2});
  Step(2);
  EXPECT_TRUE(blob.Enabled());
  EXPECT_LT(glm::distance(blob.object.Position(), {1, 0, 2}), 0.02f);
  // With real shadows on, the blob would be a second one, so it has to go.
  sun.shadows = Shadows::Soft;
  Step();
  EXPECT_FALSE(blob.Enabled());
}

TEST_F(AvatarMotionTest, AnUnseenBodysBlobGoesAlongAndFindsTheGroundOnceItIsSeen) {
  Object::Create("Ground").Add<BoxCollider>(Vec3(10, 1, 10), kUp * -0.5f);
  // Centred at height 0 and 0.6 high, so its top lies at 0.3.
  Object::Create("Step").Add<BoxCollider>(Vec3(2, 0.6f, 2), Vec3(5, 0, 0));
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.object.SetPosition({0, 2, -10});
  Screen::Open(true);
  const Renderer& blob = *avatar.FindChild("Blob")->Get<Renderer>();
  avatar.SetPosition({1, 0.65f, 2});
  Step(2);
  EXPECT_LT(glm::distance(blob.object.Position(), {1, 0, 2}), 0.02f);

  // Turns the camera's back on the avatar. The blob then keeps its distance of 0.65 below the
  // body, which gives 0, without finding the step at 0.3.
  camera.object.SetEulerAngles({0, 180, 0});
  avatar.SetPosition({5, 0.65f, 0});
  Step(2);
  EXPECT_LT(glm::distance(blob.object.Position(), {5, 0, 0}), 0.02f) << "unseen, it kept its place below the body";

  camera.object.SetEulerAngles({});
  Step();
  EXPECT_LT(glm::distance(blob.object.Position(), {5, 0.3f, 0}), 0.02f) << "seen, it lies on the step";
  Screen::Close();
}

TEST(AvatarLooks, EveryOutfitKeepsToTheTriangleBudget) {
  const auto triangles = [](const MeshPtr& mesh) { return mesh->Data().indices.size() / 3; };
  for (int number = 0; number < kCharacterTypeCount; ++number) {
    const auto type = static_cast<CharacterTypes>(number);
    // Adds up the heaviest outfit a type can wear: the costume's mesh, or for a modular body the
    // largest alternative of each slot.
    size_t most = IsOneBody(type) ? triangles(CostumeMesh(type)) : 0;
    // The test on number keeps costume types out of the loop, as they have no part meshes.
    for (int slot = 0; number < kBodyCount && slot < kPartCount; ++slot) {
      const auto of = [&](int alternative) { return triangles(PartMesh(type, static_cast<Parts>(slot), alternative)); };
      most += std::max({of(0), of(1), of(2)});
    }
    EXPECT_LE(most, 1500u) << NameOf(type);
  }
}

}  // namespace
}  // namespace vorn
