/*
 * Follows speech, picture and walk bubbles from the moment they pop up over an object until they
 * go back to the pool. Each test asks the manager for a bubble, lets game time pass, and looks the
 * bubble up again by the object it points at. Two objects stand ready as targets, so a bubble that
 * changes hands can be told from one that stays.
 */
#include "scenes/hud/bubbles.h"

#include "core/object_pooling_manager.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"
#include "ui/bubbles/emoticon_manager.h"

namespace vorn {
namespace {

class BubblesTest : public SceneTest {
 protected:
  BubblesTest() {
    Assemble([] {
      Object::Create("Pools").Add<ObjectPoolingManager>();
      BuildBubbles();
    });
    bubbles = EmoticonManager::Inst();
  }

  // Returns the first bubble of the given type whose target is this object, or null when there is
  // none. Callers that dereference the result rely on a bubble being up.
  template <class Bubble = BubbleText>
  static Ref<Bubble> Over(Object& target) {
    for (Bubble* bubble : Object::FindAllOfType<Bubble>()) {
      if (bubble->target == &target) return bubble;
    }
    return nullptr;
  }

  Ref<EmoticonManager> bubbles;
  Object& ann = Object::Create("Ann");
  Object& bob = Object::Create("Bob");
};

TEST_F(BubblesTest, ATallerTextStaysLonger) {
  for (const auto& [text, seconds] :
       {std::pair{"Hi", 2}, {"Two lines of small talk", 3}, {"한 줄 두 줄 세 줄이 넘어가는 아주 긴 이야기입니다", 4}}) {
    bubbles->PopupBubbleText(text, ann);
    // "Hi" is still at full scale after 2.1 seconds and gone by 2.6. The other two texts get one
    // and two seconds more.
    Pass(0.1f + seconds);
    EXPECT_EQ(Over(ann)->object.LocalScale(), Vec3(0.5f)) << text;
    EXPECT_LE(Over(ann)->chat->rect.Size().x, 200);
    EXPECT_EQ(Over(ann)->object.Position(), Vec3(0, 0.9f, 0));
    Pass(0.5f);
    EXPECT_FALSE(Over(ann)) << text;
  }
}

TEST_F(BubblesTest, AVendorsLongSayWrapsWideRatherThanTall) {
  bubbles->PopupBubbleText(
      "Hello! I sell strawberry, apple, choco, vanilla and banana donuts. Which flavour would you like?", ann);
  Pass(0.1f);
  const Label& chat = *Over(ann)->chat;
  // A limit this wide leaves the text unwrapped, so its height is that of one line.
  const float line = chat.PreferredSize(1e4f).y;
  EXPECT_GT(chat.rect.Size().x, TextBubble::kWidestText);
  EXPECT_LE(chat.rect.Size().x, TextBubble::kWidestLongText);
  EXPECT_LE(chat.rect.Size().y, 4 * line + 1);
}

TEST_F(BubblesTest, APooledBubbleThatHasMovedOnIsLeftAlone) {
  bubbles->PopupBubbleText("first", ann);
  Pass(3);
  // Ann's first bubble has expired by now, so Bob can be handed the same one. Ann's next text must
  // not write into it.
  bubbles->PopupBubbleText("mine now", bob);
  bubbles->PopupBubbleText("second", ann);
  bubbles->PopupBubbleText("third", ann);
  EXPECT_EQ(Over(bob)->chat->text, "mine now");
  EXPECT_EQ(Over(ann)->chat->text, "third");
  // "third" replaced "second" in place, so two bubbles serve four requests.
  EXPECT_EQ(Object::FindAllOfType<BubbleText>().size(), 2u);
  ann.DestroyNow();
  Pass(3);
  for (const BubbleText* bubble : Object::FindAllOfType<BubbleText>()) EXPECT_TRUE(bubble->IsInPool());
}

TEST_F(BubblesTest, ItPopsLargerUnderAFarCamera) {
  Object& eye = Make<Camera>([](Camera& camera) { camera.object.tag = Camera::kMainTag; }).object;
  eye.SetLocalPosition({0, 0, -5});
  bubbles->PopupBubbleTextMyWorld("Hi", ann);
  Pass(1);
  EXPECT_EQ(Over<MyWorldBubbleText>(ann)->object.LocalScale(), Vec3(1));
}

TEST_F(BubblesTest, ASecondPictureDoesNotLengthenTheFirst) {
  bubbles->PopupBubbleImage("None", ann);
  Pass(3);
  bubbles->PopupBubbleImage("None", ann);
  // The first picture is 3.7 seconds old here and still up. At 4.1 it is gone, although the second
  // request was made only 1.1 seconds before.
  Pass(0.7f);
  EXPECT_TRUE(Over<BubbleImage>(ann));
  Pass(0.4f);
  EXPECT_FALSE(Over<BubbleImage>(ann));
}

TEST_F(BubblesTest, AWalkIsRewardedOnceAfterAHundredSeconds) {
  int rewards = 0;
  bubbles->onPicnicComplete.Connect(*this, [&] { ++rewards; });
  bubbles->PopupBubbleSlider(ann);
  Pass(99);
  bubbles->PopupBubbleSlider(ann);
  EXPECT_EQ(rewards, 0);
  // At 209 seconds a hundred have passed since either request, so a second walk would have paid
  // out too.
  Pass(110);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace vorn
