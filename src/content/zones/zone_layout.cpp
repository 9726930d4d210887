/*
 * Reads a zone's text into a ZoneLayout and answers questions about its map and places. Parse
 * takes one line at a time through Words, which throws at the first bad word, and checks the size
 * of the whole map at the end. All keeps the parsed zones for the rest of the run, and Find
 * searches them.
 */
#include "content/zones/zone_layout.h"

#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr int kSectionLength = 9;
/// More copies of one place than a zone's tiles could hold is a slip of the keyboard.
constexpr int kMaxRepeats = 1000;

/// The words of one line, read from the left.
class Words {
 public:
  // The stream owns a copy, but `line` is only a view for complaints, so the text must outlive
  // this object.
  explicit Words(std::string_view text) : line(text), stream(std::string(text)) {}

  template <class T>
  T Next() {
    T value{};
    Require(static_cast<bool>(stream >> value), "Something is missing or not a number");
    return value;
  }
  // Braces fix the order of evaluation from left to right; as arguments in parentheses, the three
  // reads could swap their axes.
  Vec3 NextPosition() { return {Next<float>(), Next<float>(), Next<float>()}; }
  bool AtEnd() { return (stream >> std::ws).eof(); }
  void Require(bool condition, std::string_view complaint) const {
    if (!condition) throw std::invalid_argument(fmt::format("{} in the zone layout's line \"{}\"", complaint, line));
  }

 private:
  std::string_view line;
  std::istringstream stream;
};

/// `kind x y z turn`, then any of `scale S`, `name N` and `repeat COUNT DX DZ`.
void ReadPlaces(std::string kind, Words& words, std::vector<Place>& places) {
  Place place{std::move(kind), words.NextPosition(), words.Next<float>()};
  int count = 1;
  Vec3 step;
  while (!words.AtEnd()) {
    const auto option = words.Next<std::string>();
    if (option == "scale") {
      place.scale = words.Next<float>();
    } else if (option == "name") {
      place.name = words.Next<std::string>();
    } else {
      words.Require(option == "repeat", "An unknown option");
      count = words.Next<int>();
      words.Require(count >= 0 && count <= kMaxRepeats, "Too many repeats");
      step = {words.Next<float>(), 0, words.Next<float>()};
    }
  }
  // The count includes the first copy, and 0 places nothing. The step follows the world's axes
  // whatever the turn: from x 10, `repeat 3 2 0` gives 10, 12 and 14.
  for (int i = 0; i < count; ++i, place.position += step) places.push_back(place);
}

}  // namespace

ZoneLayout ZoneLayout::Parse(std::string_view text) {
  ZoneLayout layout;
  VornZoneData& zone = layout.zone;
  for (const std::string_view line : Split(text, '\n')) {
    Words words(line);
    if (words.AtEnd() || line.starts_with('#')) continue;
    const auto first = words.Next<std::string>();
    if (first == "zone") {
      zone.name = words.Next<std::string>();
      zone.displayName = words.Next<std::string>();
      zone._id = "zone-" + zone.name;
    } else if (first == "spawn") {
      layout.spawn = words.NextPosition();
    } else if (std::isdigit(static_cast<unsigned char>(first[0]))) {
      std::string row;
      while (!words.AtEnd()) row += words.Next<char>();
      words.Require(layout.rows.empty() || row.size() == layout.rows[0].size(), "A row of another length");
      // The text lists the north first, so each row goes in front of those before it and the last
      // one read ends up as y = 0.
      layout.rows.insert(layout.rows.begin(), std::move(row));
    } else {
      ReadPlaces(first, words, layout.places);
    }
  }
  zone.xSectionLength = zone.ySectionLength = kSectionLength;
  zone.yZoneLength = static_cast<int>(layout.rows.size());
  zone.xZoneLength = layout.rows.empty() ? 0 : static_cast<int>(layout.rows[0].size());
  // A map without rows has a width of 0, so the height needs no such test. A side of 18 tiles
  // passes, one of 20 does not.
  if (zone.name.empty() || zone.xZoneLength == 0 || zone.xZoneLength % kSectionLength != 0 ||
      zone.yZoneLength % kSectionLength != 0) {
    throw std::invalid_argument("A zone layout needs a name and a map of whole sections");
  }
  return layout;
}

std::span<const ZoneLayout> ZoneLayout::All() {
  // Parsed once, on the first call, so the span and the pointers from Find stay valid. If one file
  // fails, the exception leaves nothing stored and the next call reads them all again.
  static const std::array layouts = {Parse(ReadAsset("zones/seoul.txt")), Parse(ReadAsset("zones/busan.txt")),
                                     Parse(ReadAsset("zones/myeongdong.txt"))};
  return layouts;
}

const ZoneLayout* ZoneLayout::Find(std::string_view idOrName) {
  for (const ZoneLayout& layout : All()) {
    if (layout.zone._id == idOrName || layout.zone.name == idOrName) return &layout;
  }
  return nullptr;
}

bool ZoneLayout::Contains(Vec2i tile) const {
  return tile.x >= 0 && tile.y >= 0 && tile.x < zone.xZoneLength && tile.y < zone.yZoneLength;
}

char ZoneLayout::At(Vec2i tile) const {
  // Clamping needs at least one row and one column, which Parse ensures.
  return rows[std::clamp(tile.y, 0, zone.yZoneLength - 1)][std::clamp(tile.x, 0, zone.xZoneLength - 1)];
}

std::vector<Place> ZoneLayout::PlacesOf(std::string_view kind) const {
  // Copies keep the order of the file; BusRoute relies on it to begin at the first stop.
  std::vector<Place> found;
  std::ranges::copy_if(places, std::back_inserter(found), [&](const Place& place) { return place.kind == kind; });
  return found;
}

}  // namespace vorn
