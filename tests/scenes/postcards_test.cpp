/*
 * Follows one postcard through its life: screens that ask for the same print share it, it is put
 * away once none of them shows it, and it returns from the cache on disk when one does. The order
 * matters, since the cache file can be replaced only after the first picture has been finished and
 * stored.
 */
#include "scenes/city/postcards.h"

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

class Postcards : public SceneTest {
 protected:
  // Runs also when an ASSERT ends the test early, so the screen does not stay open for the next
  // one.
  ~Postcards() override { Screen::Close(); }
};

TEST_F(Postcards, APrintIsPutAwayWithItsLastScreenAndComesBackFromTheCache) {
  Screen::Open(true);
  Object& title = Object::Create("Title");
  Object& loading = Object::Create("Loading");
  const SpritePtr card = Postcard("busan", title);
  EXPECT_EQ(Postcard("busan", loading), card);
  // The size before the picture is finished; seeing it again later tells that the print was put
  // away.
  const Vec2i blank = card->texture->Size();
  Graphics::FinishPictures();
  ASSERT_EQ(card->texture->Size(), Vec2i(960, 540));

  // The loading screen still shows it.
  title.DestroyNow();
  EXPECT_EQ(card->texture->Size(), Vec2i(960, 540));
  loading.SetActive(false);
  EXPECT_EQ(card->texture->Size(), blank);

  // It comes back from the cache, not taken anew: a red picture there shows.
  std::vector<Path> stored;
  for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder() / "cache")) {
    stored.push_back(entry.path());
  }
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_TRUE(WriteFile(stored[0], Image(960, 540, Color32(255, 0, 0)).EncodeJpg()));
  loading.SetActive(true);
  Graphics::FinishPictures();
  ASSERT_EQ(card->texture->Size(), Vec2i(960, 540));
  const Color32 shown = card->texture->ReadPixels().At(480, 270);
  // JPEG is lossy, so the red is compared with a margin and not exactly.
  EXPECT_GT(shown.r, 240);
  EXPECT_LT(shown.g, 16);
}

}  // namespace
}  // namespace vorn
