/*
 * Paints a looping city film frame by frame and hands the painter to the video encoder. Each
 * picture follows from its frame number alone, which gives the time of day and the scroll. The
 * layers are painted from back to front, sky, skyline, then street, so their order matters; y
 * grows upwards.
 */
#include "content/attractions/city_clip.h"

#include "content/modelling/palette.h"
#include "platform/math/random.h"
#include "platform/video/video_codec.h"

namespace vorn {
namespace {

using namespace palette;

constexpr int kWidth = 256, kHeight = 144, kRoadTop = 26;
// 128 frames at 16 a second make a loop of 8 seconds.
constexpr int kFramesPerSecond = 16, kFrames = 128;

/// Wraps round at the sides, so that scrolling by the width loops.
void Fill(Image& picture, Vec2i corner, Vec2i size, Color32 color) {
  for (int y = std::max(corner.y, 0); y < std::min(corner.y + size.y, kHeight); ++y) {
    // The remainder of a negative number is negative in C++, so the width is added and the
    // remainder taken again: x = -3 becomes 253.
    for (int x = corner.x; x < corner.x + size.x; ++x) picture.At((x % kWidth + kWidth) % kWidth, y) = color;
  }
}

void Disc(Image& picture, Vec2i center, int radius, Color color) {
  for (int y = -radius; y <= radius; ++y) {
    const auto half = static_cast<int>(std::sqrt(radius * radius - y * y) + 0.5);
    Fill(picture, center + Vec2i(-half, y), {2 * half, 1}, color);
  }
}

void DrawSky(Image& picture, float phase, float night) {
  for (int y = 0; y < kHeight; ++y) {
    const float height = static_cast<float>(y) / kHeight;
    Fill(picture, {0, y}, {kWidth, 1}, Lerp(Lerp(kCream, kWater, height), Lerp(kViolet, kNight, height), night));
  }
  for (const auto& [turn, color] : {std::pair{0.0f, kYellow}, std::pair{0.5f, kSnow}}) {
    // At phase 0 the yellow disc is at its top, y = 122, and the white one at y = -62, out of the
    // picture. Half a loop later they have changed places.
    const float angle = 2 * kPi * (phase + turn);
    Disc(picture, Vec2(kWidth / 2 + 105 * std::sin(angle), 30 + 92 * std::cos(angle)), 13, color);
  }
}

void DrawSkyline(Image& picture, int scroll, float night) {
  constexpr std::array kWalls = {kPink, kMint, kOrange, kBlue, kYellow, kViolet, kBrick, kTeal};
  constexpr int kPlot = kWidth / kWalls.size(), kStorey = 11;
  // The fixed seed gives every frame the same houses. The number of draws must not depend on the
  // frame, or heights and windows would jump; so each window draws its threshold by day too.
  RandomSource random(3);
  for (int plot = 0; plot < std::ssize(kWalls); ++plot) {
    const Vec2i corner{plot * kPlot - scroll, kRoadTop};
    const int storeys = random.Range(3, 8);
    Fill(picture, corner, {kPlot - 4, storeys * kStorey + 4}, Lerp(kWalls[plot], kNavy, night * 0.7f));
    for (int window = 0; window < storeys * 3; ++window) {
      Fill(picture, corner + Vec2i(4 + window % 3 * 8, 5 + window / 3 * kStorey), {4, 6},
           night > random.Range(0.3f, 1.1f) ? kWindowGlow : Lerp(kSnow, kNight, night));
    }
  }
}

void DrawStreet(Image& picture, int scroll, int bounce) {
  Fill(picture, {}, {kWidth, kRoadTop}, kRoad);
  Fill(picture, {0, kRoadTop - 4}, {kWidth, 4}, kPaving);
  // The dashes move twice as fast as the houses. Over a loop they travel 512 pixels, 16 whole
  // periods of 32, so there is no jump at the end.
  for (int x = 0; x < kWidth; x += 32) Fill(picture, {x - 2 * scroll, 4}, {16, 2}, kSnow);
  const Vec2i bus{92, 14 + bounce};
  Fill(picture, bus, {72, 28}, kRed);
  Fill(picture, bus + Vec2i(0, 26), {72, 4}, kCream);
  for (int x = 4; x < 72; x += 14) Fill(picture, bus + Vec2i(x, 13), {10, 10}, kGlass);
  for (const int x : {15, 57}) {
    Disc(picture, {bus.x + x, 14}, 6, kInk);
    Disc(picture, {bus.x + x, 14}, 2, kSnow);
  }
}

Image DrawFrame(int frame) {
  const float phase = static_cast<float>(frame) / kFrames;
  // The argument runs from -0.5 at phase 0 through 0.5 at a quarter to 1.5 at a half, so noon is
  // day and midnight is night.
  const float night = SmoothStep(0.5f - std::cos(2 * kPi * phase));
  const int scroll = frame * kWidth / kFrames;
  Image picture(kWidth, kHeight);
  DrawSky(picture, phase, night);
  DrawSkyline(picture, scroll, night);
  DrawStreet(picture, scroll, frame / 4 % 2);
  return picture;
}

}  // namespace

Bytes EncodeCityClip() { return EncodeVideo(kFrames, kFramesPerSecond, DrawFrame); }

}  // namespace vorn
