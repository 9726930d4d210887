/*
 * Checks the pictures behind the shop's products by reading their pixels back and counting the
 * opaque ones. One test goes through the whole catalogue, one checks which way up a drawn picture
 * is, and one asks for pictures while a scene is still being built. The first and the last
 * register the picture sources before they load by path.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/utf8.h"
#include "scenes/player/player_parts.h"
#include "scenes/shop/shop_parts.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using ShopPicturesTest = SceneTest;

TEST_F(ShopPicturesTest, EveryProductOfTheCatalogueHasAPictureOfSomethingOnAClearGround) {
  RegisterPotionIcons();
  RegisterShopPictures();
  const std::string catalogue = ReadAsset("StreamingAssets/productInfoAndroid.json");
  int products = 0;
  for (const std::string_view line : Split(catalogue, '\n')) {
    // The catalogue holds one JSON object to a line; whatever does not open with a brace is passed
    // over.
    if (!line.starts_with('{')) continue;
    const std::string path = Json::Parse(line)["resourcesPath"].AsText();
    ++products;
    const SpritePtr picture = Resources<Sprite>::Load(path);
    ASSERT_TRUE(picture && picture->texture) << path;
    const Image pixels = picture->texture->ReadPixels();
    int covered = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
      // The comparison adds 1 for each pixel that is more than half opaque.
      for (int x = 0; x < pixels.Width(); ++x) covered += pixels.At(x, y).ToColor().a > 0.5f;
    }
    const float share = static_cast<float>(covered) / static_cast<float>(pixels.Width() * pixels.Height());
    EXPECT_GT(share, 0.05f) << path << " shows next to nothing";
    EXPECT_LT(share, 0.95f) << path << " has no clear ground";
  }
  // Without this count the test would pass on an empty catalogue, having checked nothing.
  EXPECT_GT(products, 150);
}

TEST_F(ShopPicturesTest, ADrawnPictureKeepsItsBlobsUpTheRightWay) {
  // The blob sits at a height of 0.5 and is sampled three quarters of the way up. Its radius of
  // 0.3 must leave the row a quarter of the way up clear.
  const SpritePtr picture = Drawn({{{0, 0.5f}, {0, 0.5f}, 0.3f, Color::Hex(0xF0506E)}});
  const Image pixels = picture->texture->ReadPixels();
  const int middle = pixels.Width() / 2;
  // Row 0 is the bottom one: a blob above the middle is drawn in the upper rows.
  EXPECT_GT(pixels.At(middle, pixels.Height() * 3 / 4).ToColor().a, 0.5f);
  EXPECT_LT(pixels.At(middle, pixels.Height() / 4).ToColor().a, 0.1f);
}

TEST_F(ShopPicturesTest, APictureAskedForWhileASceneIsBuiltShowsItsModel) {
  RegisterPotionIcons();
  RegisterShopPictures();
  SpritePtr potion, avatar;
  // Both pictures are asked for inside the builder, beside an object of the new scene, and their
  // pixels are read only after it is done.
  Assemble([&] {
    Object::Create("Ground");
    potion = Resources<Sprite>::Load("ItemThumbnail/Event/potion-jump");
    avatar = Resources<Sprite>::Load("ItemThumbnail/Avatar/" + NameOf(CharacterTypes::eManA));
  });
  for (const SpritePtr& picture : {potion, avatar}) {
    ASSERT_TRUE(picture && picture->texture);
    const Image pixels = picture->texture->ReadPixels();
    int covered = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) covered += pixels.At(x, y).ToColor().a > 0.5f;
    }
    // More than a twentieth must be opaque: for a picture of 100 by 100 pixels, over 500 of them.
    EXPECT_GT(covered, pixels.Width() * pixels.Height() / 20);
  }
}

}  // namespace
}  // namespace vorn
