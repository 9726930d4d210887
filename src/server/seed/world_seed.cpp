#include "server/seed/world_seed.h"

#include <atomic>
#include <thread>
#include "backend/records/my_world.h"

#include "content/my_world/my_world_models.h"
#include "content/my_world/my_world_picture.h"
#include "server/seed/city_seed.h"
#include "server/store/buildings.h"
#include "server/store/pose.h"
#include "server/store/stored_files.h"
#include "server/store/users.h"

namespace vorn {
namespace {

constexpr int kIndoorLook = 3;
constexpr int kThumbnailQuality = 88;
constexpr size_t kPainters = 3;

struct WorldSeed {
  const char* owner;
  const char* title;
  const char* type = "outdoor";
  /// Among its type's themes; 3 for "outdoor" is the older numbering, which names the Townhouse.
  int themeIndex = 0;
  int visits = 0;
  /// Liked by this many of the other residents.
  int likes = 0;
  bool isPrivate = false;
  /// What the resident builds beside what they own in the cities.
  std::vector<const char*> designs = {};
};

/// Oldest first, so the last is the newest. Likes and visits run apart from age and from each other, so that every
/// order of the browser differs.
const std::vector<WorldSeed>& Worlds() {
  static const std::vector<WorldSeed> worlds = {
      {"벚꽃요정", "벚꽃 피는 놀이공원", "outdoor", 0, 412, 17},
      {"한강러너", "Riverside Run Club", "outdoor", 1, 96, 4},
      {"갈매기", "바닷가 캠핑장", "outdoor", 2, 233, 9},
      {"블록장인", "블록 장인의 작업실", "indoor", 0, 57, 21},
      {"달빛산책", "Moonlight Street", "outdoor", 1, 801, 2},
      {"호떡대장", "호떡 굽는 골목", "outdoor", 3, 145, 12},
      {"파도타기", "Surf Camp", "outdoor", 2, 18, 6, true},
      {"별사탕", "별사탕 마을", "outdoor", 0, 320, 0, false, {"cake", "ice-cream"}},
      {"MintCloud", "Mint Cloud Park", "outdoor", 0, 64, 15, false, {"teacup", "castle", "whale"}},
      {"꼬마곰", "꼬마곰의 다락방", "indoor", 0, 12, 8, false, {"mushroom"}},
      {"PixelFox", "Pixel Fox Avenue", "outdoor", 1, 530, 11, false, {"robot", "cinema"}},
      {"솔바람", "솔바람 캠프", "outdoor", 2, 77, 19, false, {"garden-house"}},
      {"NoodleCat", "Noodle Cat Corner", "outdoor", 1, 9, 1, false, {"cat", "burger"}},
      {"여름밤", "여름밤 축제", "outdoor", 0, 688, 5, false, {"rocket", "clock-tower", "hotel"}},
      {"ByteBunny", "Byte Bunny House", "indoor", 0, 201, 20, false, {"bookshop"}},
      {"하늘정원", "하늘 정원 거리", "outdoor", 1, 3, 13, false, {"garden-house", "gallery"}},
      {"TofuRider", "Tofu Rider Campsite", "outdoor", 2, 150, 3, true, {"whale"}},
      {"구름빵", "구름빵 공원", "outdoor", 0, 41, 16, false, {"cake", "teacup"}},
      {"LunaBlocks", "Luna Blocks Lounge", "indoor", 0, 365, 7, false, {"cinema"}},
      {"단풍길", "단풍길 캠핑", "outdoor", 2, 110, 18, false, {"mushroom", "cat"}},
      {"SeoulOwl", "Seoul Owl Plaza", "outdoor", 1, 274, 10, false, {"hotel", "robot", "bookshop"}},
      {"초코칩", "초코칩 놀이동산", "outdoor", 0, 88, 14, false, {"castle", "burger"}},
  };
  return worlds;
}

/// The plots that a world's buildings take, in order, and how each one is turned.
constexpr int kSlotOrder[kMyWorldSlotsPerType] = {1, 0, 2, 4, 3, 5};
constexpr float kTurns[] = {0, 90, 0, 270, 180, 0};

int LookOf(const WorldSeed& seed) {
  return std::string_view(seed.type) == "indoor" ? kIndoorLook : std::min(seed.themeIndex, kIndoorLook);
}

/// The slots that the shown theme reads: the older numbering keeps its buildings outdoors.
std::vector<Row> SlotsOf(Database& db, std::string_view worldId, std::string_view type) {
  return db.All("SELECT _id FROM worldSlots WHERE myWorldId = ? AND type = ? ORDER BY positionIndex", worldId, type);
}

std::vector<std::string> BuildingsOf(Database& db, std::string_view userId, const WorldSeed& seed) {
  for (const char* key : seed.designs) {
    const BuildingSeed files = FilesOf(BuildingDesign::Named(key));
    AddBuilding(db, files.name, {files.document, files.mesh, files.thumbnail}, {.ownerId = std::string(userId)});
  }
  std::vector<std::string> ids;
  for (const Row& row :
       db.All("SELECT _id FROM buildings WHERE ownerId = ? ORDER BY rowid LIMIT ?", userId, kMyWorldSlotsPerType)) {
    ids.push_back(row.Text("_id"));
  }
  return ids;
}

/// A thumbnail to paint once the records are in.
struct Painting {
  std::string worldId;
  int look = 0;
  std::vector<OptimizedVoxelData> meshes;
  /// The slot and turn of each mesh.
  std::vector<std::pair<int, Quat>> places;
  Bytes picture;
};

/// Paints side by side, since each picture takes a while and needs nothing but its own meshes.
void PaintAll(std::vector<Painting>& paintings) {
  // The dioramas' models are made on first use, which is not safe from several threads at once.
  for (int look = 0; look < kMyWorldLooks; ++look) {
    MyWorldGroundModel(look);
    MyWorldPlotModel(look);
  }
  std::atomic<size_t> next = 0;
  const auto paint = [&] {
    for (size_t i = next++; i < paintings.size(); i = next++) {
      Painting& painting = paintings[i];
      std::vector<PaintedBuilding> buildings;
      buildings.reserve(painting.meshes.size());
      for (size_t j = 0; j < painting.meshes.size(); ++j) {
        buildings.push_back({&painting.meshes[j], painting.places[j].first, painting.places[j].second});
      }
      painting.picture = PaintMyWorld(painting.look, buildings).EncodeJpg(kThumbnailQuality);
    }
  };
  std::vector<std::jthread> painters(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kPainters) - 1);
  for (std::jthread& painter : painters) painter = std::jthread(paint);
  paint();
}

Painting SeedWorld(Database& db, const WorldSeed& seed, int number, std::span<const std::string> residents) {
  const std::string& userId = residents[number];
  const std::string worldId = AddWorld(db, userId, seed.title);
  const std::string since = Timestamp(-std::chrono::days(90 - 3 * number));
  db.Run(
      "UPDATE worlds SET type = ?, themeIndex = ?, status = ?, visits = ?, created_at = ?, updated_at = ? "
      "WHERE _id = ?",
      seed.type, seed.themeIndex, seed.isPrivate ? "private" : "public", seed.visits, since, since, worldId);

  const std::vector<Row> slots = SlotsOf(db, worldId, seed.type);
  Painting painting{.worldId = worldId, .look = LookOf(seed)};
  const std::vector<std::string> buildings = BuildingsOf(db, userId, seed);
  for (size_t i = 0; i < buildings.size(); ++i) {
    const int slot = kSlotOrder[i];
    const Quat turn = Euler(0, kTurns[i], 0);
    BuildingPose pose;
    pose.rotation = {turn.x, turn.y, turn.z, turn.w};
    db.Run("UPDATE worldSlots SET voxelObjectDatumId = ?, pose = ? WHERE _id = ?", buildings[i], ToJson(pose),
           slots[slot].Text("_id"));
    if (auto mesh = OptimizedVoxelData::Parse(AsBytes(GetFile(db, buildings[i], file_kind::kMesh)))) {
      painting.meshes.push_back(std::move(*mesh));
      painting.places.emplace_back(slot, turn);
    }
  }
  for (int liker = 1; liker <= seed.likes; ++liker) {
    db.Run("INSERT INTO worldLikes VALUES (?, ?)", worldId, residents[(number + liker) % residents.size()]);
  }
  return painting;
}

}  // namespace

void SeedWorlds(Database& db) {
  std::vector<std::string> residents;
  for (const WorldSeed& seed : Worlds()) residents.push_back(SeededUser(db, seed.owner));
  std::vector<Painting> paintings;
  for (size_t number = 0; number < Worlds().size(); ++number) {
    if (db.First("SELECT 1 FROM worlds WHERE userId = ?", residents[number])) continue;
    paintings.push_back(SeedWorld(db, Worlds()[number], static_cast<int>(number), residents));
  }
  PaintAll(paintings);
  for (const Painting& painting : paintings) {
    PutFile(db, painting.worldId, file_kind::kWorldThumbnail, painting.picture);
  }
}

}  // namespace vorn
