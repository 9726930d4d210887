/*
 * Draws widgets on an open screen and reads the pixels back, and drives the atlas and the draw
 * list directly where tiles and batches matter more than the picture. The pixel tests first cover
 * the screen with a black picture, so that what is drawn after it stands out. Changes to widgets
 * are followed by a step before their pixels or draw calls are counted.
 */
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/widgets/paint/atlas.h"
#include "platform/widgets/paint/draw_list.h"
#include "widget_test.h"

namespace vorn {
namespace {

class WidgetDrawingTest : public WidgetTest {
 protected:
  WidgetDrawingTest() { Screen::Open(true); }
  ~WidgetDrawingTest() override { Screen::Close(); }

  // One channel is enough where white is drawn on black.
  static int Brightness(const Image& image, int x, int y) { return image.At(x, y).g; }
};

TEST_F(WidgetDrawingTest, CornersMasksAndFillsCutWhatIsDrawn) {
  Panel("Night", Rect::FromCorners({}, Screen::Size())).Get<Picture>()->color = kBlack;
  Panel("Rounded", {0, 0, 100, 100}).Get<Picture>()->cornerRadius = 40;
  Object& porthole = Panel("Porthole", {200, 0, 100, 100});
  // The mask must shape its children even though its own picture shows nothing.
  porthole.Get<Picture>()->color = kClear;
  porthole.Add<UiMask>().cornerRadius = 50;
  // Spans x from 150 to 350, past both sides of the porthole's 200 to 300, so that only the mask
  // limits what is seen.
  Panel("View", {-50, 0, 200, 200}, &porthole).Get<Picture>()->sprite = Sprite::Make(Image(2, 2, kWhite));
  Picture& dial = *Panel("Dial", {400, 0, 100, 100}).Get<Picture>();
  dial.fill = Picture::Fill::Radial;
  // Three quarters of a turn leave the top left quarter empty: (425, 75) is dark, while (475, 75)
  // and (425, 25) are lit.
  dial.fillAmount = 0.75f;
  Step();

  const Image shot = Graphics::CaptureScreen();
  // The points come in pairs with the dark ones below: (99, 50) and (100, 50) lie on either side
  // of the rounded panel's right edge, (3, 3) and (203, 3) are in cut corners, and (320, 50) is
  // inside the view but outside the mask.
  for (const Vec2i& lit : {Vec2i(50, 50), Vec2i(99, 50), Vec2i(250, 50), Vec2i(475, 75), Vec2i(425, 25)}) {
    EXPECT_GE(Brightness(shot, lit.x, lit.y), 250) << lit.x << ", " << lit.y;
  }
  for (const Vec2i& dark : {Vec2i(3, 3), Vec2i(100, 50), Vec2i(203, 3), Vec2i(320, 50), Vec2i(425, 75)}) {
    EXPECT_LE(Brightness(shot, dark.x, dark.y), 5) << dark.x << ", " << dark.y;
  }
}

TEST_F(WidgetDrawingTest, TextStillShowsAfterItHasFilledTheAtlas) {
  Panel("Night", Rect::FromCorners({}, Screen::Size())).Get<Picture>()->color = kBlack;
  auto& label = canvas.object.AddChild("Text").Add<Label>();
  label.text = "■";
  // Each of the 100 sizes is drawn once, which asks the atlas for a large new tile every time.
  for (label.fontSize = 200; label.fontSize < 300; ++label.fontSize) Step();
  EXPECT_GE(Brightness(Graphics::CaptureScreen(), Screen::Size().x / 2, Screen::Size().y / 2), 250);
}

TEST_F(WidgetDrawingTest, ATileAskedForAgainAfterTheAtlasGrewComesFromTheGrownOne) {
  Atlas atlas;
  const Glyph letter = Fonts::Find(Font::Regular, U'A'), block = Fonts::Find(Font::Regular, U'\u25A0');
  const Atlas::Tile first = atlas.GlyphTile(letter, 40, 0, 0), corner = atlas.CornerTile({.radius = 12});
  const Atlas::Tile again = atlas.GlyphTile(letter, 40, 0, 0);
  EXPECT_EQ(again.uv.Min(), first.uv.Min());
  EXPECT_EQ(again.uv.Max(), first.uv.Max());

  int paints = 0;
  Atlas::Tile later, laterCorner;
  // The painting runs again when the atlas grows under it, because tiles handed out earlier in
  // that run refer to the smaller texture. It must therefore be repeatable, and the values left by
  // the last run are the ones that count.
  atlas.MakeRoomFor([&] {
    ++paints;
    for (int size = 100; size < 300; size += 2) atlas.GlyphTile(block, static_cast<float>(size), 0, 0);
    later = atlas.GlyphTile(letter, 40, 0, 0);
    laterCorner = atlas.CornerTile({.radius = 12});
  });
  // Without a second run there was no growth, and the comparisons below would prove nothing.
  ASSERT_GT(paints, 1);
  // The same pixels on a texture at least twice as wide.
  EXPECT_EQ(later.pixels.Size(), first.pixels.Size());
  EXPECT_LE(later.uv.width, first.uv.width / 2 + 1e-6f);
  EXPECT_LE(laterCorner.uv.width, corner.uv.width / 2 + 1e-6f);
  // A later request outside MakeRoomFor finds the tile where the last run left it.
  EXPECT_EQ(atlas.GlyphTile(letter, 40, 0, 0).uv.Min(), later.uv.Min());
}

TEST_F(WidgetDrawingTest, AnEmojiDrawsInItsOwnColoursAndAJoinerDrawsNothing) {
  Panel("Night", Rect::FromCorners({}, Screen::Size())).Get<Picture>()->color = kBlack;
  auto& label = canvas.object.AddChild("Text").Add<Label>();
  label.fontSize = 120;
  label.text = "\U0001F600\u200D\uFE0F";  // A grinning face, then a joiner and a variation selector.
  Step();
  const Image shot = Graphics::CaptureScreen();
  int yellow = 0, white = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const Color32 pixel = shot.At(x, y);
      // Each true comparison adds one. The blue limits, below 90 and above 200, keep a pixel from
      // counting as both.
      yellow += pixel.r > 200 && pixel.g > 140 && pixel.b < 90;
      white += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
    }
  }
  // The face is mostly yellow; a box or a white letter would be white.
  EXPECT_GT(yellow, 3000);
  // A share and not zero, since the face may have white parts.
  EXPECT_LT(white, yellow / 10);
}

TEST_F(WidgetDrawingTest, AStruckThroughTextHasALineAcrossEachLineInItsColour) {
  Panel("Night", Rect::FromCorners({}, Screen::Size())).Get<Picture>()->color = kBlack;
  Label& label = canvas.object.AddChild("Text").Add<Label>();
  label.rect.SetSize({400, 400});
  label.fontSize = 100;
  label.color = Color(1, 0.5f, 0);
  // The spaces leave the middle column of the screen free of letters on both lines.
  label.text = "i     i\ni     i";
  const auto litAcross = [&] {
    Step();
    const Image shot = Graphics::CaptureScreen();
    int lit = 0;
    const int x = Screen::Size().x / 2;
    // The label's colour has full red and about 127 of green, so only a line in that colour
    // passes; the black backdrop does not.
    for (int y = 0; y < shot.Height(); ++y) lit += shot.At(x, y).r > 200 && shot.At(x, y).g > 100;
    return lit;
  };
  // Between the letters, a column meets nothing but the two lines.
  EXPECT_EQ(litAcross(), 0);
  label.strikethrough = true;
  const int lit = litAcross();
  // Two lines share the count, so each is 5 to 10 pixels thick at font size 100.
  EXPECT_GE(lit, 10);
  EXPECT_LE(lit, 20);
}

TEST_F(WidgetDrawingTest, TwentyNameTagsTakeOneDrawCall) {
  Object::Create("Camera").Add<Camera>();
  Step();
  // Taken with the camera and an empty screen canvas, so the difference is due to the tags alone.
  const int before = Graphics::LastFrame().drawCalls;
  for (int i = 0; i < 20; ++i) {
    Object& tag = Object::Create("Tag");
    tag.Add<Canvas>().space = Canvas::Space::World;
    // Every tag has its own canvas, depth and text, so the batch must reach across canvases.
    tag.SetLocalPose({0, 0, 2 + i}, {}, Vec3(0.01f));
    tag.Add<Picture>();
    tag.Add<Label>().text = fmt::format("시민 {}", i);
  }
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, before + 1);
}

TEST_F(WidgetDrawingTest, SmallPlainShapesRideInASpritesBatchAndLargeOnesDrawApart) {
  const SpritePtr photo = Sprite::Make(Image(2, 2, kWhite));
  DrawList list;
  list.localToClip = Mat4(1);  // The quads are given in clip space, which spans 2 by 2.
  const auto add = [&](Rect area, Texture* sprite) { list.Add({.area = area, .sprite = sprite}); };
  const Rect small{-0.9f, -0.9f, 0.2f, 0.2f}, screen{-1, -1, 2, 2};
  add(small, photo->texture.get());
  add(small, nullptr);  // A label on the photo.
  ASSERT_EQ(list.batches.size(), 1u);
  // Too large to ride along, so it opens a batch without a sprite, which the small label after it
  // then joins.
  add(screen, nullptr);  // A backdrop over it all.
  add(small, nullptr);   // And a label on the backdrop.
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[1].sprite, nullptr);
  // A quad takes six indices: the photo and its label use 0 to 11, the backdrop and its label 12
  // to 23.
  EXPECT_EQ(list.batches[1].firstIndex, 12u);
  EXPECT_EQ(list.batches[1].indexCount, 12u);
  add(small, photo->texture.get());
  add(screen, nullptr);
  // The photo cannot join a batch without its texture, and the large plain quad does not join the
  // photo's, so each adds one.
  EXPECT_EQ(list.batches.size(), 4u);
}

}  // namespace
}  // namespace vorn
