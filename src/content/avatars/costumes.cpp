/*
 * Builds the meshes of sixteen costumed characters out of simple solids and flat shapes, one mesh
 * per character type, on demand. Small helpers draw pieces that several characters share, such as
 * hats, bags and bows, and one function per character combines them with details of its own. A
 * table ties each of those functions to a skin colour, hair, face and clothes. CostumeMesh picks a
 * row by type, adds the clothes to an empty Figure, lets the row's function draw over them, and
 * keeps the fitted result for later calls.
 */
#include "content/avatars/looks.h"
#include "content/avatars/tones.h"
#include "content/avatars/wardrobe.h"

namespace vorn {
namespace {

using namespace palette;
using namespace skeleton;
using namespace wardrobe;

// Goes into the hair of each row below whose costume wears a Beanie, a BrimmedHat or the Painter's
// beret. Giving a character such headwear, or taking it away, means changing this flag in its row
// too, since nothing links the two.
constexpr bool kUnderHat = true;

// Things that several costumes wear.

/// A dome that hugs the hair from the brow up.
void Beanie(Figure& f, Color color, Color band, float height) {
  // The band is the base colour, and the ring at 1.6 switches to the main colour, so the strip
  // from 1.5 to 1.6 reads as a cuff. The upper rings follow height: with 0.2 they lie at 1.72 and
  // 1.8. The two lowest stay put, so the fit at the brow is the same for every height.
  f.On(kHead, [&] {
    f.Turned({},
             {{1.5f, {0.45f, 0.415f}},
              {1.6f, {0.44f, 0.405f}, 0, color},
              {1.6f + height * 0.6f, {0.35f, 0.32f}},
              {1.6f + height, Vec2(0.12f)}},
             band, kHeadSides, kHeadSquareness);
  });
}

// Ring heights count from the tilted origin at 1.6 on the head. The brim narrows to the crown at
// 0.04, the band fills the strip up to 0.11, and the main colour returns above it. So height has
// to be more than 0.11, or the last ring would drop below the band. A crown of 0.41 tapers to
// about 0.34 at the top.
void BrimmedHat(Figure& f, Color color, Color band, float brim, float crown, float height) {
  f.On(kHead, [&] {
    f.At({0, 1.6f, -0.02f}, {-7, 0, 0}, [&] {
      f.Turned({},
               {{-0.03f, Vec2(brim)},
                {0.04f, Vec2(crown), 0, band},
                {0.11f, Vec2(crown * 0.97f), 0, color},
                {height, Vec2(crown * 0.82f)}},
               color, kHeadSides);
    });
  });
}

void Scarf(Figure& f, Color color) {
  f.On(kChest, [&] { f.Orb({0, 0.98f, 0}, {0.27f, 0.085f, 0.26f}, color); });
  // The loose end hangs from kCape, as the Cloak does, while the loop round the neck belongs to
  // the chest.
  f.On(kCape, [&] { f.Lock({0.1f, 0.99f, -0.24f}, {0.14f, 0.52f, -0.3f}, {0.07f, 0.02f}, color); });
}

// One loop is shaped along the y axis with a length of 1, tipped by 78 degrees so that it lies 12
// degrees off the horizontal, and then mirrored for the other half. As everything is scaled by
// size, a size of 0.24 makes each loop 0.24 long.
void Bow(Figure& f, Vec3 center, float size, Color color) {
  f.At(center, {}, Vec3(size), [&] {
    f.Mirrored([&] {
      f.At({}, {0, 0, -78},
           [&] { f.Turned({}, {{0, Vec2(0.12f)}, {0.8f, {0.5f, 0.22f}}, {1, {0.3f, 0.1f}}}, color, 4); });
    });
  });
}

void Flower(Figure& f, Vec3 center, float turn, float size, Color color) {
  // The turn chooses which way the blossom looks: 0 is used for things on the front and 180 for
  // things on the back, with small angles to follow the curve of the head.
  f.Facing(center, turn, [&] {
    for (int petal = 0; petal < 5; ++petal) {
      // Five steps of 72 degrees close the circle, starting from a petal that points straight up.
      // The rotation applies to kUp first and the scaling follows, so at a size of 0.1 each petal
      // sits 0.06 from the middle.
      f.Oval(AngleAxis(72.0f * static_cast<float>(petal), kForward) * kUp * size * 0.6f, Vec2(size * 0.45f), color, 5);
    }
    // Within a Facing frame, smaller z is nearer the viewer. The step of 0.004 keeps the yellow
    // centre in front of the petals instead of in the same plane, where the two would flicker.
    f.Oval({0, 0, -0.004f}, Vec2(size * 0.3f), kYellow, 5);
  });
}

/// `decorate` draws on its outer face.
void Backpack(Figure& f, Color color, const std::function<void()>& decorate) {
  f.On(kChest, [&] {
    f.Turned({0, 0, -0.25f},
             {{0.58f, {0.14f, 0.07f}}, {0.63f, {0.19f, 0.11f}}, {0.85f, {0.19f, 0.11f}}, {0.92f, {0.12f, 0.07f}}},
             color, 8, 0.5f);
    // The bag is centred on z = -0.25 and is 0.11 deep at its widest, so its outer face lies at
    // -0.36 and the drawing floats 0.004 clear of it. Any change to the rings has to be carried
    // over here, or the decoration sinks into the bag. Its origin is close to the middle of the
    // face, which runs from 0.63 to 0.85.
    f.Facing({0, 0.75f, -0.364f}, 180, decorate);
    // The straps lie on the front of the chest, just off kChestZ, and are turned by 20 degrees to
    // follow its curve.
    f.Mirrored([&] { f.Facing({0.15f, 0.83f, kChestZ - 0.002f}, 20, [&] { f.Decal({}, {0.045f, 0.2f}, kWood); }); });
  });
}

// The height and z are left to the caller, so the same pair can sit over the eyes, as on the
// Tourist, or wherever the Swimmer's own numbers put it.
void Sunglasses(Figure& f, float height, float z, Color frame) {
  f.On(kHead, [&] {
    f.Facing({0, height, z}, 0, [&] {
      f.Decal({0, 0.03f, 0}, {0.12f, 0.025f}, frame);
      // The dark lens is smaller than the oval behind it by about 0.025 each way, and what shows
      // around it is the rim.
      f.Mirrored(
          [&] { f.Oval({0.145f, 0, 0}, {0.12f, 0.1f}, frame).Oval({0.145f, 0, -0.004f}, {0.095f, 0.076f}, kNavy); });
    });
  });
}

// A flat shell, 0.06 deep or less, built from the hem up. The third number of each ring shifts it
// backwards, from -0.15 at the neck to -0.42 at the hem, so the cloth flares away from the legs.
// Gold is the base colour and gives way at 0.28, which leaves a trim 0.08 high.
void Cloak(Figure& f, Color color) {
  f.On(kCape, [&] {
    f.Turned({},
             {{0.2f, {0.38f, 0.06f}, -0.42f},
              {0.28f, {0.37f, 0.06f}, -0.41f, color},
              {0.7f, {0.3f, 0.06f}, -0.28f},
              {0.99f, {0.2f, 0.05f}, -0.15f}},
             kGold, 8, 0.3f);
  });
}

void Medallion(Figure& f, Vec3 center, float turn) {
  f.Facing(center, turn, [&] { f.Oval({}, Vec2(0.085f), kGold, 10).Oval({0, 0, -0.004f}, Vec2(0.045f), kBrick, 5); });
}

// What sets each costume apart.

void Newcomer(Figure& f) {
  constexpr Color kFur = Color::Hex(0xFFF6E6);
  f.On(kTuft, [&] {
    f.Lock({0, 1.72f, 0}, {0, 1.93f, 0}, Vec2(0.016f), kPine);
    f.Mirrored([&] { f.Lock({0, 1.85f, 0}, {0.21f, 1.97f, 0}, {0.052f, 0.03f}, kGrass); });
  });
  // The decoration turns the bag into an animal's face, with eyes, cheeks, a nose and a mouth.
  Backpack(f, kFur, [&] {
    f.Mirrored([&] {
      f.Oval({0.075f, 0.035f, 0}, {0.022f, 0.027f}, kInk, 6).Oval({0.112f, -0.025f, 0}, {0.028f, 0.02f}, kPink, 6);
    });
    f.Oval({0, -0.005f, 0}, {0.028f, 0.02f}, kInk, 6);
    f.Arc({0, -0.05f, 0}, 0.036f, 0.02f, 0.012f, kInk);
  });
  // The ears are solids, so they are added in the chest's own coordinates and not in the flat
  // frame of the decoration. They sit at 0.92, the height of the bag's top ring, and have to move
  // with it.
  f.On(kChest, [&] { f.Mirrored([&] { f.Orb({0.145f, 0.92f, -0.3f}, {0.066f, 0.066f, 0.04f}, kWood, 6); }); });
}

void NewcomerGirl(Figure& f) {
  f.On(kTuft, [&] { Bow(f, {0, 1.79f, 0.05f}, 0.24f, kRed); });
  Backpack(f, kMint, [&] { f.Heart({}, 0.08f, kPink); });
}

void Swimmer(Figure& f) {
  Sunglasses(f, 1.57f, 0.4f, kYellow);
  f.On(kHips, [&] {
    // Eight tubes form a swimming ring. Each is shaped along y, then laid on its side so that it
    // spans x from -0.16 to 0.16, and its middle ring is pushed out by 0.02 to round the outline.
    // The colours alternate by index, so the number of tubes has to stay even for the first and
    // the last to differ.
    f.Around(8, [&](int i) {
      f.At({-0.15f, 0.6f, 0.33f}, {0, 0, -90}, [&] {
        f.Turned({}, {{-0.01f, Vec2(0.075f)}, {0.15f, Vec2(0.095f), 0.02f}, {0.31f, Vec2(0.075f)}},
                 i % 2 ? kSnow : kRed, 6);
      });
    });
  });
}

void Sunbather(Figure& f) {
  BrimmedHat(f, kStraw, kTeal, 0.7f, 0.4f, 0.26f);
  f.On(kHead, [&] { Flower(f, {0.25f, 1.75f, 0.33f}, 30, 0.1f, kSnow); });
}

void Tourist(Figure& f) {
  BrimmedHat(f, kCream, kNavy, 0.54f, 0.41f, 0.28f);
  Sunglasses(f, kEyeHeight, kFaceZ + 0.025f, kInk);
  f.On(kChest, [&] {
    f.Box({0, 0.66f, 0.22f}, {0.2f, 0.13f, 0.08f}, kSlate);
    f.Facing({0, 0.725f, 0.265f}, 0,
             [&] { f.Oval({}, Vec2(0.05f), kSnow).Oval({0, 0, -0.004f}, Vec2(0.032f), kBlue); });
    // Both flowers are on the back of the shirt: the z is negative, the turn is 180, and the extra
    // 0.004 lifts them off the cloth.
    for (const Vec2& at : {Vec2(-0.05f, 0.85f), Vec2(0.06f, 0.69f)})
      Flower(f, {at, -kChestZ - 0.004f}, 180, 0.06f, kSnow);
  });
}

void Islander(Figure& f) {
  f.On(kHead, [&] { Flower(f, {0.33f, 1.56f, 0.36f}, 25, 0.14f, kRed); });
  f.On(kChest, [&] {
    // A garland of eight balls that alternate in colour, which again needs an even count. The tilt
    // of 20 degrees sets the front and the back of the loop at different heights.
    f.At({0, 0.93f, 0.03f}, {20, 0, 0},
         [&] { f.Around(8, [&](int i) { f.Orb({0, 0, 0.19f}, Vec3(0.07f), i % 2 ? kPink : kSnow, 4); }); });
  });
  // Each leaf runs from 0.22 away from the axis at the waist to 0.4 at its tip, so the eight
  // together flare out over the skirt.
  f.On(kHips, [&] { f.Around(8, [&](int) { f.Lock({0, 0.64f, 0.22f}, {0, 0.36f, 0.4f}, {0.085f, 0.02f}, kPine); }); });
}

void Rambler(Figure& f) {
  Beanie(f, kBark, kBark, 0.17f);
  // A very flat ball set in front of the face acts as the peak of the cap. The Beanie above gets
  // the same colour twice, so no cuff stands out.
  f.On(kHead, [&] { f.Orb({0, 1.54f, 0.42f}, {0.3f, 0.03f, 0.19f}, kCocoa); });
  Scarf(f, kOrange);
  f.Skirt({{0.36f, {0.29f, 0.23f}}, {0.53f, {0.26f, 0.205f}}}, kKhaki);
}

void Painter(Figure& f) {
  f.On(kHead, [&] {
    f.At({0.06f, 1.7f, -0.02f}, {0, 0, -13}, [&] {
      f.Orb({}, {0.5f, 0.15f, 0.47f}, kWine, 10);
      f.Lock({0, 0.1f, 0}, {0, 0.26f, 0}, Vec2(0.025f), kWine);
    });
    // Three tufts of a brush share one root and fan out. For x = -0.1, 0 and 0.1 the tips are at x
    // = -0.37, -0.27 and -0.17, and subtracting the absolute value lowers the outer two from 1.82
    // to 1.72.
    for (const float x : {-0.1f, 0.0f, 0.1f})
      f.Lock({-0.24f, 1.62f, 0.38f}, {-0.27f + x, 1.82f - std::abs(x), 0.38f}, {0.04f, 0.012f}, kOrange);
  });
}

void Sledder(Figure& f) {
  Beanie(f, kRed, kSnow, 0.28f);
  // The pompom has a fixed height of 1.95, chosen for a cap that ends at 1.6 + 0.28 = 1.88. It
  // does not follow the height given to Beanie, so change both together.
  f.On(kTuft, [&] { f.Orb({0, 1.95f, 0}, Vec3(0.115f), kSnow, 6); });
  Scarf(f, kYellow);
}

void SnowBunny(Figure& f) {
  Beanie(f, kSnow, kBlossom, 0.2f);
  f.On(kTuft, [&] {
    // An ear is a white ball pressed flat, with a smaller pink one pushed 0.03 forward so that it
    // shows on the front. Both share one tilted frame and lean as a unit, and mirroring makes the
    // second ear.
    f.Mirrored([&] {
      f.At({0.17f, 1.93f, 0}, {0, 0, -12},
           [&] { f.Orb({}, {0.085f, 0.23f, 0.045f}, kSnow, 6).Orb({0, 0, 0.03f}, {0.05f, 0.17f, 0.03f}, kPink, 4); });
    });
  });
  f.On(kHips, [&] { f.Orb({0, 0.56f, -0.29f}, Vec3(0.085f), kSnow, 6); });
}

void Scholar(Figure& f) {
  BrimmedHat(f, kInk, kSlate, 0.68f, 0.27f, 0.42f);
  f.Skirt({{0.28f, {0.33f, 0.28f}}, {0.53f, {0.265f, 0.21f}}}, kGlass);
  f.On(kChest, [&] {
    // The sash is a short ring at the waist, and the lock below it is its hanging end.
    f.Turned({}, {{0.7f, {0.245f, 0.19f}}, {0.74f, {0.245f, 0.19f}}}, kWine, 8, 0.35f);
    f.Lock({0.05f, 0.72f, 0.2f}, {0.07f, 0.44f, 0.28f}, {0.03f, 0.015f}, kWine);
  });
}

void Maiden(Figure& f) {
  f.On(kHead, [&] { Flower(f, {-0.27f, 1.6f, 0.37f}, -20, 0.1f, kBlossom); });
  f.On(kChest, [&] {
    Bow(f, {0.04f, 0.83f, 0.21f}, 0.09f, kWine);
    f.Lock({0.04f, 0.82f, 0.22f}, {0.08f, 0.52f, 0.35f}, {0.035f, 0.012f}, kWine);
  });
}

void Schoolboy(Figure& f) {
  f.On(kChest, [&] { f.Lock({0, 0.94f, 0.19f}, {0, 0.7f, 0.195f}, {0.032f, 0.01f}, kRed); });
  Backpack(f, kBark,
           [&] { f.Decal({0, 0.04f, 0}, {0.24f, 0.12f}, kWood).Oval({0, -0.02f, -0.004f}, Vec2(0.028f), kGold, 6); });
}

void Schoolgirl(Figure& f) {
  f.On(kChest, [&] { Bow(f, {0, 0.89f, 0.2f}, 0.11f, kRed); });
  Backpack(f, kRed, [&] { f.Decal({0, 0.04f, 0}, {0.24f, 0.12f}, kWine); });
}

void King(Figure& f) {
  Beanie(f, kInk, kGold, 0.2f);
  f.On(kHead, [&] {
    f.Orb({0, 1.8f, -0.12f}, {0.27f, 0.2f, 0.2f}, kInk);
    f.Mirrored([&] { f.Lock({0.06f, 1.7f, -0.34f}, {0.2f, 2.12f, -0.34f}, {0.085f, 0.02f}, kSlate); });
  });
  // The hem is gold from 0.2 to 0.26, where the second ring switches to red for the rest of the
  // robe.
  f.Skirt({{0.2f, {0.35f, 0.31f}}, {0.26f, {0.345f, 0.3f}, 0, kRed}, {0.56f, {0.275f, 0.225f}}}, kGold);
  f.On(kChest, [&] {
    f.Turned({}, {{0.62f, {0.29f, 0.24f}}, {0.67f, {0.29f, 0.24f}}}, kGold);
    Medallion(f, {0, 0.77f, kChestZ + 0.012f}, 0);
    Medallion(f, {0, 0.8f, -kChestZ - 0.004f}, 180);
  });
}

void Queen(Figure& f) {
  Cloak(f, kWine);
  f.On(kHead, [&] {
    f.Turned({}, {{1.7f, Vec2(0.2f)}, {1.82f, Vec2(0.22f)}}, kGold);
    // Five points grow from within the gold band, at 0.19 from the axis, and lean out to 0.25 at
    // their tips. Their feet start at 1.78, below the band's upper edge of 1.82, so no gap opens
    // between them.
    f.Around(5, [&](int) { f.Lock({0, 1.78f, 0.19f}, {0, 2, 0.25f}, {0.065f, 0.025f}, kGold); });
    f.Orb({0, 1.79f, 0.23f}, Vec3(0.045f), kRed, 4);
    f.Orb({0, 1.16f, -0.43f}, {0.17f, 0.13f, 0.12f}, kRaven, 6);
    // The pin runs through the middle of the bun, at the same height and almost the same depth,
    // and is long enough to show on both sides.
    f.Beam({-0.4f, 1.16f, -0.45f}, {0.4f, 1.16f, -0.45f}, 0.035f, kGold);
  });
}

// One row of the table. The rows are filled by position, so the order of the fields has to match
// the order in which they are written there.
struct Costume {
  // Handed to Add with every piece, so that each can colour whatever skin it leaves bare.
  Color skin;
  Hair hair;
  Face face;
  Top top;
  Bottom bottom;
  Shoes shoes;
  // Draws what is particular to the character, on top of the clothes. It is called without a
  // check, so each row must name a function.
  void (*adorn)(Figure&);
};

/// In the order of CharacterTypes.
const Costume kCostumes[] = {
    {kSkin,
     {Hair::Tousled, kChestnut},
     {Face::Bright},
     {Top::Hoodie, kYellow, kSnow},
     {Bottom::Shorts, kDenim, kGlass},
     {Shoes::Sneakers, kRed},
     Newcomer},
    {kFair,
     {Hair::Pigtails, kChestnut},
     {Face::Lashes},
     {Top::Blouse, kPink, kSnow},
     {Bottom::Skirt, kDenim, kSnow},
     {Shoes::Sneakers, kYellow},
     NewcomerGirl},
    {kTan,
     {Hair::Spiky, kCocoa},
     {Face::Bright},
     {Top::Tank, kSnow, kSnow},
     {Bottom::Shorts, kTeal, kSnow},
     {Shoes::Sandals, kBlue},
     Swimmer},
    {kSkin,
     {Hair::Long, kBlond, kUnderHat},
     {Face::Lashes, kBlue},
     {Top::Tank, kGlass, kSnow},
     {Bottom::Skirt, kGlass, kSnow},
     {Shoes::Sandals, kSnow},
     Sunbather},
    {kSkin,
     {Hair::Cropped, kCocoa, kUnderHat},
     {Face::Bold},
     {Top::Tee, kOrange, kOrange},
     {Bottom::Shorts, kKhaki, kCream},
     {Shoes::Sandals, kBark},
     Tourist},
    {kBronze,
     {Hair::Long, kRaven},
     {Face::Lashes},
     {Top::Tank, kOrange, kSnow},
     {Bottom::Skirt, kLeaf, kGrass},
     {Shoes::Sandals, kYellow},
     Islander},
    {kSkin,
     {Hair::Cropped, kGinger, kUnderHat},
     {Face::Freckles, kLeaf},
     {Top::Jacket, kKhaki, kCream},
     {Bottom::Trousers, kCocoa, kBark},
     {Shoes::Slippers, kBark},
     Rambler},
    {kFair,
     {Hair::Bob, kGinger, kUnderHat},
     {Face::Lashes, kLeaf},
     {Top::Sweater, kCream, kOrange},
     {Bottom::Skirt, kBrick, kBark},
     {Shoes::Boots, kBark},
     Painter},
    {kFair,
     {Hair::Cropped, kRaven, kUnderHat},
     {Face::Bright},
     {Top::Puffer, kBlue, kSnow},
     {Bottom::Trousers, kNavy, kNavy},
     {Shoes::Boots, kWood},
     Sledder},
    {kFair,
     {Hair::Bob, kCocoa, kUnderHat},
     {Face::Lashes},
     {Top::Puffer, kBlossom, kSnow},
     {Bottom::Trousers, kViolet, kViolet},
     {Shoes::Boots, kSnow},
     SnowBunny},
    {kSkin,
     {Hair::Topknot, kRaven, kUnderHat},
     {Face::Bright},
     {Top::Robe, kGlass, kSnow},
     {Bottom::Baggy, kSnow, kSnow},
     {Shoes::Slippers, kInk},
     Scholar},
    {kFair,
     {Hair::Braid, kRaven},
     {Face::Lashes},
     {Top::Robe, kYellow, kMint},
     {Bottom::Gown, kPink, kSnow},
     {Shoes::Slippers, kRed},
     Maiden},
    {kSkin,
     {Hair::Parted, kRaven},
     {Face::Glasses},
     {Top::Jacket, kNavy, kSnow},
     {Bottom::Trousers, kSteel, kSteel},
     {Shoes::Slippers, kInk},
     Schoolboy},
    {kSkin,
     {Hair::Ponytail, kCocoa},
     {Face::Lashes},
     {Top::Jacket, kNavy, kSnow},
     {Bottom::Skirt, kSteel, kSnow},
     {Shoes::Slippers, kBark},
     Schoolgirl},
    {kSkin,
     {Hair::Topknot, kRaven, kUnderHat},
     {Face::Moustache},
     {Top::Robe, kRed, kGold},
     {Bottom::Trousers, kSnow, kSnow},
     {Shoes::Slippers, kInk},
     King},
    {kFair,
     {Hair::Parted, kRaven},
     {Face::Lashes},
     {Top::Robe, kPine, kGold},
     {Bottom::Gown, kNavy, kGold},
     {Shoes::Slippers, kRed},
     Queen},
};
// The type that belongs to the first row. The types before it have no costume here.
constexpr int kFirstCostume = static_cast<int>(CharacterTypes::eOneBodyJ);
// Stops the build when a type is added without a row, or a row without a type. It compares counts
// and cannot notice two rows that have changed places.
static_assert(std::size(kCostumes) == kCharacterTypeCount - kFirstCostume);

}  // namespace

// Returns the mesh for a type from eOneBodyJ on, building it at the first request. The type is not
// checked: an earlier one would give a negative index. The reference points into a static array of
// fixed size, so it stays valid until the program ends.
const MeshPtr& CostumeMesh(CharacterTypes oneBodyType) {
  static MeshPtr meshes[std::size(kCostumes)];
  const int index = static_cast<int>(oneBodyType) - kFirstCostume;
  if (meshes[index]) return meshes[index];
  const Costume& costume = kCostumes[index];
  Figure figure;
  // Expands to one Add call per piece, in the order given, and the type of the piece selects the
  // overload. A new kind of garment needs its own Add and a place in the call below.
  const auto wear = [&](const auto&... pieces) { (Add(figure, pieces, costume.skin), ...); };
  wear(costume.hair, costume.face, costume.top, costume.bottom, costume.shoes);
  // Runs after the clothes are on, so that the extras join a dressed figure.
  costume.adorn(figure);
  // The figure's data is moved out, so nothing may use the figure after this. The assignment fills
  // the slot and hands it back in one step.
  return meshes[index] = Physique().Fit(std::move(figure.Data()));
}

}  // namespace vorn
