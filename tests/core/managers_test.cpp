/*
 * Checks the helpers that scenes lean on: managers and singletons found by type, the shared tick,
 * the scene loader, searches by name, and stored enums and dictionaries. Most tests build objects
 * in a test scene and move it on with Step or Pass, then look at what changed. Errors that a test
 * provokes are collected with TakeErrors and compared.
 */
#include <gmock/gmock.h>

#include "core/enum_util.h"
#include "core/ext_class.h"
#include "core/scene_loader.h"
#include "core/serializable_dictionary.h"
#include "core/update_manager.h"
#include "core/user_define_function.h"
#include "core/yielder.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphic.h"
#include "support/scene_test.h"

namespace vorn {

struct Mayor : Manager<Mayor> {};

namespace {

using testing::ElementsAre;
using ManagersTest = SceneTest;

TEST_F(ManagersTest, AManagerIsFoundBeforeItsHookAndAfreshInEachScene) {
  // Early is created before the Mayor in the scene, so Inst has to find a manager whose own object
  // comes later.
  struct Early : Component {
    void OnCreate() override { mayor = Mayor::Inst(); }
    Ref<Mayor> mayor;
  };
  EXPECT_FALSE(Mayor::Inst());
  EXPECT_THAT(TakeErrors(), ElementsAre("There is no Mayor"));

  Scenes::Register("Town", [] {
    Object::Create("Early").Add<Early>();
    Object::Create("Mayor").Add<Mayor>();
  });
  // The second visit makes a new Mayor, so a reference kept from the first would no longer match.
  for (int visit = 0; visit < 2; ++visit) {
    Scenes::LoadNow("Town");
    EXPECT_EQ(Object::FindOfType<Early>()->mayor, Object::FindOfType<Mayor>());
  }
}

TEST_F(ManagersTest, TheSelfMadeSingletonMakesOneHolder) {
  struct Lone : MonoSingleton_mobile<Lone> {};
  EXPECT_EQ(Lone::Instance(), Lone::Instance());
  EXPECT_EQ(Lone::Instance()->object.name, "MonoSingleton_mobileObj");
}

TEST_F(ManagersTest, TicksOnceEachAndBearsChangesInsideATick) {
  struct Ticker final : IUpdateable {
    void Tick() override {
      ++ticks;
      if (victim) UpdateManager::Unregister(victim);
    }
    int ticks = 0;
    IUpdateable* victim = nullptr;
  } first, second;
  auto& manager = Make<UpdateManager>();
  // first is registered twice but ticks once a step. In the second step it unregisters second
  // before that one's turn, which leaves second at 1. Disabling the manager forgets its list, so
  // the third step adds nothing and first stays at 2.
  for (Ticker* ticker : {&first, &first, &second}) UpdateManager::Register(ticker);
  Step();
  first.victim = &second;
  Step();
  manager.SetEnabled(false);
  manager.SetEnabled(true);
  Step();
  EXPECT_EQ(first.ticks, 2);
  EXPECT_EQ(second.ticks, 1);
  EXPECT_THROW(UpdateManager::Register(nullptr), std::invalid_argument);
  EXPECT_EQ(&Yielder::Get(0.5f), &Yielder::Get(0.5f));
}

TEST_F(ManagersTest, TheLoaderFillsItsBarBeforeTheSceneComes) {
  Scenes::Register("Next", [] {});
  auto& loader = Make<SceneLoader>([](SceneLoader& it) {
    it.LoadingImage = it.object.AddChild("Bar").Add<Picture>();
    it.LoadingImage->fillAmount = 0;
    it.text = it.object.AddChild("Percent").Add<Label>();
  });
  // A scene that was not registered costs one error and leaves the bar untouched, and the same
  // loader can then load another.
  loader.Start(loader.LoadScene("Missing"));
  Pass(1);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(loader.LoadingImage->fillAmount, 0);

  loader.Start(loader.LoadScene("Next"));
  Pass(1);
  EXPECT_NE(Scenes::CurrentName(), "Next");
  Pass(3);
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_EQ(loader.LoadingImage->fillAmount, 1);
  // stoi reads the leading digits and throws if there are none, so the label must begin with its
  // number.
  EXPECT_GE(std::stoi(loader.text->text), 99);
}

TEST_F(ManagersTest, NamesAreSearchedDepthFirstAndEdgesCountAsInside) {
  Object& root = Object::Create("root");
  Object& deep = root.AddChild("a").AddChild("x");
  deep.SetActive(false);
  root.AddChild("x");
  // Searching level by level would find the shallow x first. The deeper one is found although it
  // is inactive.
  EXPECT_EQ(ExtClass::GetSearchComponent<Object>(root, "x"), &deep);
  const Rect edges = ExtClass::GetCornersRect({Vec3(1, 2, 0), Vec3(1, 5, 0), Vec3(4, 5, 0), Vec3(4, 2, 0)});
  EXPECT_TRUE(ExtClass::PointInRect(edges, {4, 2}));
  EXPECT_FALSE(ExtClass::PointInRect(edges, {4.1f, 3}));
  EXPECT_EQ(UserDefineFunction::CalcRotatingDegree(kForward, {}, kRight, 100), 10);
}

enum class Fruit { apple, pear };
// The names stand in the order of the enumerators' values, which is why both "pear" and "1" parse
// to pear.
constexpr std::array<std::string_view, 2> EnumNames(Fruit) { return {"apple", "pear"}; }

TEST(StoredValues, BadOnesAreRefused) {
  EXPECT_EQ(EnumUtil::Parse<Fruit>("pear"), Fruit::pear);
  EXPECT_EQ(EnumUtil::Parse<Fruit>("1"), Fruit::pear);
  EXPECT_THROW(EnumUtil::Parse<Fruit>("Pear"), std::invalid_argument);

  SerializableDictionary<int, int> stored{{1, 10}, {2, 20}};
  stored.OnBeforeSerialize();
  // Three keys against two values empty the dictionary. With a third value the counts agree, but
  // key 1 appears twice; the entries read before the repeat stay, so 2 still maps to 20.
  stored.keys.push_back(1);
  EXPECT_THROW(stored.OnAfterDeserialize(), std::runtime_error);
  EXPECT_TRUE(stored.empty());
  stored.values.push_back(30);
  EXPECT_THROW(stored.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(stored.at(2), 20);
}

}  // namespace
}  // namespace vorn
