/*
 * Draws Hangul from tables of pen strokes, with no font. Lettering decodes the text, sets a frame
 * for each syllable and passes on its place in Unicode's syllable block. DrawSyllable splits that
 * number into first consonant, vowel and final and gives each a box, and Draw turns the strokes
 * into flat quads. The arithmetic relies on the order of the tables, so entries can't be moved or
 * left out.
 */
#include "content/modelling/lettering.h"

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

// A letter is pen strokes with blanks between them; a stroke is points of two digits, x and y from 0 to 4.
// The tables are in Unicode's order.
// clang-format off
constexpr std::string_view kConsonants[] = {
    "044440", "041410 244440", "040040", "44040040", "14040010 44242040", "044442020040", "0004444000",
    "04004044 0242", "04004044 0242 2024", "002440", "0014203440", "103041433414030110", "0444 002440",
    "0444 0014203440", "2324 0343 002340", "044440 0242", "44040040 0242", "0444 0040 1014 3034",
    "2324 0343 10304132120110"};

// `below` lies under the first consonant and `beside` to its right; a vowel may have both. An
// empty part draws nothing and leaves the consonant more room.
struct Vowel {
  std::string_view below, beside;
};
constexpr std::string_view kO = "0040 2024", kU = "0444 2024", kEu = "0242";
constexpr std::string_view kA = "1014 1242", kAe = "0004 0242 4044", kEo = "3034 0232", kE = "0222 2024 4044", kI = "2024";
constexpr Vowel kVowels[] = {
    {"", kA}, {"", kAe}, {"", "1014 1141 1343"}, {"", "0004 0141 0343 4044"}, {"", kEo}, {"", kE},
    {"", "3034 0131 0333"}, {"", "0121 0323 2024 4044"}, {kO, ""}, {kO, kA}, {kO, kAe}, {kO, kI},
    {"0040 1014 3034", ""}, {kU, ""}, {kU, kEo}, {kU, kE}, {kU, kI}, {"0444 1014 3034", ""}, {kEu, ""}, {kEu, kI},
    {"", kI}};
/// Into kConsonants. A final of two different consonants shows its first.
constexpr int kFinals[] = {0, 1, 0, 2, 2, 2, 3, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 9, 10, 11, 12, 14, 15, 16, 17, 18};
// clang-format on

constexpr char32_t kFirstSyllable = U'가', kLastSyllable = U'힣';
// One more than the finals, for a syllable without any: 19 * 21 * 28 makes the block's 11172
// syllables.
constexpr int kEndings = std::size(kFinals) + 1;

/// `box` is in the syllable's unit square.
void Draw(Model& model, std::string_view letter, Rect box, Paint paint, float pen) {
  for (const std::string_view stroke : Split(letter, ' ')) {
    const auto point = [&](size_t at) {
      return Vec3(box.Min() + box.Size() * Vec2(stroke[at] - '0', stroke[at + 1] - '0') / 4.0f, 0);
    };
    for (size_t at = 2; at < stroke.size(); at += 2) {
      const Vec3 along = Normalized(point(at) - point(at - 2)) * pen / 2.0f;
      // Each end runs on by 0.8 of half a pen, which fills the notch where two segments meet at an
      // angle.
      const Vec3 left{-along.y, along.x, 0}, from = point(at - 2) - along * 0.8f, to = point(at) + along * 0.8f;
      model.Polygon(std::array{from - left, from + left, to + left, to - left}, paint);
    }
  }
}

void DrawSyllable(Model& model, int number, Paint paint, float pen) {
  // The number is (first * 21 + vowel) * 28 + ending. For 한 it is 10588: ending 4, vowel 0, first
  // 18. Ending 4 reads kFinals[3], since 0 means no final.
  const int ending = number % kEndings;
  const Vowel& vowel = kVowels[number / kEndings % std::size(kVowels)];
  const float floor = ending ? 0.48f : 0, height = 1 - floor;
  const float width = vowel.beside.empty() ? 1 : 0.55f;
  const float rise = vowel.below.empty() ? 0.08f : 0.5f;
  const float inset = vowel.beside.empty() ? 0.16f : 0;
  Draw(model, kConsonants[number / kEndings / std::size(kVowels)],
       {inset, floor + height * rise, width - 2 * inset, height * (0.97f - rise)}, paint, pen);
  Draw(model, vowel.below, {0, floor, width, height * 0.3f}, paint, pen);
  Draw(model, vowel.beside, {0.7f, floor, 0.3f, height}, paint, pen);
  if (ending) Draw(model, kConsonants[kFinals[ending - 1]], {0.18f, 0, 0.66f, 0.34f}, paint, pen);
}

}  // namespace

void Lettering(Model& model, std::string_view text, Vec3 center, float size, Paint paint, Writing way) {
  const std::u32string letters = Utf8::Decode(text);
  const Vec3 step = (way.downward ? -kUp : kRight) * size * 1.3f;
  // Goes back half the row, then from the syllable's middle to its lower corner: three letters of
  // size 1 written across start 1.8 to the left of the centre.
  Vec3 corner = center - step * ((std::ssize(letters) - 1) / 2.0f) - Vec3(size, size, 0) / 2.0f;
  for (const char32_t letter : letters) {
    if (letter >= kFirstSyllable && letter <= kLastSyllable) {
      model.At(corner, {}, Vec3(size),
               [&] { DrawSyllable(model, static_cast<int>(letter - kFirstSyllable), paint, way.pen); });
    }
    corner += step;
  }
}

}  // namespace vorn
