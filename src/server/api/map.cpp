/*
 * Serves the world map: zones, their sections, block lists, props and spawn points, and takes
 * uploads of them from administrators. A zone owns sections, which are found by zone and x/y
 * index; their bulky block and prop files are stored apart and fetched through links in the
 * section's record. Handlers that take a zone's id mostly go through ZoneById first, so an unknown
 * zone is refused before anything is read or written for it.
 */
#include "map/map_files.h"
#include "map/map_utility.h"
#include "platform/crypto/crypto.h"
#include "server/api/api.h"
#include "server/store/stored_files.h"
#include "server/store/zones.h"

namespace vorn {
namespace {

VornZoneData ZoneById(Database& db, std::string_view id) { return Found(FindZone(db, id), "zone"); }

// The order by yIndex and then xIndex keeps replies stable: (0,0), (1,0), (0,1), however the
// sections were uploaded.
std::vector<Row> SectionsOf(Database& db, const VornZoneData& zone) {
  return db.All("SELECT * FROM sections WHERE zoneId = ? ORDER BY yIndex, xIndex", zone._id);
}

VornSectionData RecordOf(const Call& call, const Row& row) {
  auto section = row.As<VornSectionData>();
  // The record carries addresses and not contents. They are built on the origin of this request,
  // so they lead back to the host that the client already reached, and they must match the section
  // routes in AddMapRoutes.
  section.blocks = fmt::format("{}/api/v2/section/{}/blocks", call.request.origin, section._id);
  section.statics = fmt::format("{}/api/v2/section/{}/statics", call.request.origin, section._id);
  return section;
}

Response Zone(const Call& call) { return ZoneById(call.db, call.ids[0]); }

Response ZoneIdsByName(const Call& call) {
  Json::Object ids;
  for (const Row& zone : call.db.All("SELECT name, _id FROM zones ORDER BY rowid")) {
    ids.emplace_back(zone.Text("name"), zone.Text("_id"));
  }
  return ids;
}

Response Spawn(const Call& call) {
  // The spawn has no id of its own here; the alias gives the record the zone's id as its _id.
  const Row row = Found(call.db.First("SELECT *, zoneId AS _id FROM spawns WHERE zoneId = ?", call.ids[0]), "spawn");
  auto spawn = row.As<VornZoneSpawnPosition>();
  // The position is a JSON column, so its fields are read into the record that the plain columns
  // have filled.
  ReadJson(row.json["position"], spawn);
  return spawn;
}

Response Sections(const Call& call) {
  std::vector<VornSectionData> records;
  for (const Row& row : SectionsOf(call.db, ZoneById(call.db, call.ids[0]))) records.push_back(RecordOf(call, row));
  return records;
}

Response Section(const Call& call) { return RecordOf(call, SectionById(call.db, call.ids[0])); }

Response SectionByIndex(const Call& call) {
  const Fields& query = call.query;
  // The id is computed from zone and indices, so this lookup and the one by id end in the same
  // query.
  return RecordOf(
      call, SectionById(call.db, SectionId(query.Text("zoneId"), query.Integer("xIndex"), query.Integer("yIndex"))));
}

/// The records of VornBlockInfo. Every player asks for thousands while loading, so they are written straight to text;
/// a section's id needs no escaping.
Response BlockInformation(const Call& call) {
  const std::string& sectionId = call.ids[0];
  const std::vector<bool> rentable = RentableBlocks(call.db, sectionId);
  std::string text;
  for (int index = 0; index < std::ssize(rentable); ++index) {
    // Doubled braces come out as single ones. The first block opens the array and each later one
    // brings its own comma, so two blocks read [{...},{...}] with the bracket after the loop.
    fmt::format_to(std::back_inserter(text), R"({}{{"_id":"{}","sectionId":"{}","index":{},"rentableBlock":{}}})",
                   index == 0 ? '[' : ',', Block::IdOf(sectionId, index), sectionId, index, rentable[index]);
  }
  return {text + ']', Response::kJson};
}

/// Every prop of a zone, with its position in the world.
Response StaticObjects(const Call& call) {
  const VornZoneData zone = ZoneById(call.db, call.query.Text("zone_id"));
  VornStaticObjectDataArray props{zone._id};
  for (const VornSectionData& section : RowsAs<VornSectionData>(SectionsOf(call.db, zone))) {
    const std::string file = GetFile(call.db, section._id, file_kind::kStatics);
    // Props are stored relative to their section's centre. With a centre of (100, 0, 50), a prop
    // at (1, 2, 3) stands at (101, 2, 53) in the world.
    const Vec3 centre = MapUtility::GetSectionCenterPositionBySectionIndex({section.xIndex, section.yIndex}, zone);
    for (const VornStaticData& prop : VornStaticFile::DerializeData(AsBytes(file))) {
      props.data.push_back({zone._id, centre + prop.position, prop.rotation, prop.scale, prop.resourcePath});
    }
  }
  return props;
}

/// The body is a zone record; without an id, the zone gets one from its name.
Response CreateZone(const Call& call) {
  auto zone = ParseJson<VornZoneData>(call.request.body);
  if (zone._id.empty()) zone._id = "zone-" + zone.name;
  AddZone(call.db, zone);
  return zone;
}

// One section as UploadZone receives it. The files are Base64 because JSON cannot carry raw bytes.
struct SectionUpload {
  int xIndex = 0;
  int yIndex = 0;
  std::string blocks;  ///< Base64, as is `statics`.
  std::string statics;
  std::vector<int> buildingLand;
  JSON_FIELDS(xIndex, yIndex, blocks, statics, buildingLand)
};

/// Adds to or replaces what a zone holds.
struct ZoneUpload {
  std::string _id;
  Json spawn;  ///< {"x", "y", "z"}, or null to keep it.
  std::vector<SectionUpload> sections;
  JSON_FIELDS(_id, spawn, sections)
};

Response UploadZone(const Call& call) {
  const auto upload = ParseJson<ZoneUpload>(call.request.body);
  const VornZoneData zone = ZoneById(call.db, upload._id);
  for (const SectionUpload& section : upload.sections) {
    const auto blocks = FromBase64(section.blocks);
    const auto statics = FromBase64(section.statics);
    // Sections are decoded and stored one at a time, so a bad file can turn up after others were
    // written. The route runs in a transaction, which undoes those too.
    Require(blocks && statics, Status::BadRequest, "A section's file is not Base64");
    PutSection(call.db, zone, {section.xIndex, section.yIndex, *blocks, *statics, section.buildingLand});
  }
  if (!upload.spawn.IsNull()) {
    // The pose reader expects a "position" field, so the bare point is wrapped in one; the rest of
    // the pose is dropped.
    PutSpawn(call.db, zone._id, BuildingPose::From(Json::Object{{"position", upload.spawn}}).position);
  }
  return Done();
}

Response UploadPoolCache(const Call& call) {
  // Looking the zone up first keeps a cache from being stored under an id that no zone has.
  PutFile(call.db, ZoneById(call.db, call.ids[0])._id, file_kind::kPoolCache, call.form.File("cache"));
  return Done();
}

}  // namespace

void AddMapRoutes(Router& router) {
  router.Get("/api/v2/zones/name-id-list", ZoneIdsByName);
  router.Get("/api/v2/zone/{}", Zone);
  router.Get("/api/v2/zone/{}/start-position", Spawn);
  router.Get("/api/v2/zone/{}/sections", Sections);
  router.Get("/api/v2/zone/{}/cache/download", ServeFile(file_kind::kPoolCache));
  router.Get("/api/v2/section", SectionByIndex);
  router.Get("/api/v2/section/{}", Section);
  router.Get("/api/v2/section/{}/blocks", ServeFile(file_kind::kBlocks));
  router.Get("/api/v2/section/{}/statics", ServeFile(file_kind::kStatics));
  // It only reads, so it can do without the transaction that makes other requests wait for each
  // other.
  router.Get("/api/v2/section/{}/block-informations", BlockInformation).OutsideTransaction();
  router.Get("/internal/zone", ZoneIdsByName);
  router.Get("/internal/static-object-data", StaticObjects);
  router.Post("/internal/genesis", CreateZone).ForAdministrators();
  router.Post("/internal/exodus", UploadZone).ForAdministrators().WithUploads();
  router.Post("/internal/leviticus/zone/{}/cache", UploadPoolCache).ForAdministrators().WithUploads();
}

}  // namespace vorn
