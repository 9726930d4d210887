/*
 * Holds the SQL that builds the database, which Connection::Migrate runs when the file is opened.
 * The declared types BOOLEAN and JSON_TEXT mean nothing special to SQLite; the reading code in
 * database.cpp goes by them. Several rules live in the tables themselves: balances cannot fall
 * below 0, a building has at most one offer and one placement, and `liveRentals` allows one open
 * rental per block while ended ones pile up. Deleting a building takes its placement, likes,
 * ownerships and offer along and empties the world slots that show it.
 */
#include "server/store/schema.h"

namespace vorn {
namespace {

// Columns are named as their JSON keys where they have one. Lists are ordered by rowid, which is creation order. No
// address is stored, since the server's own can change.
constexpr const char* kSteps[] = {R"(
CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE files (ownerId TEXT NOT NULL, kind TEXT NOT NULL, content BLOB NOT NULL, PRIMARY KEY (ownerId, kind));

CREATE TABLE users (
  _id TEXT PRIMARY KEY,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  passwordHash TEXT,
  phone TEXT,
  type TEXT NOT NULL DEFAULT 'BASIC',
  avatar JSON_TEXT,
  vornCoin INTEGER NOT NULL DEFAULT 0 CHECK (vornCoin >= 0),
  vornCash INTEGER NOT NULL DEFAULT 0 CHECK (vornCash >= 0),
  frozen BOOLEAN NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL);
CREATE TABLE identities (
  provider TEXT NOT NULL, subject TEXT NOT NULL, userId TEXT NOT NULL REFERENCES users,
  PRIMARY KEY (provider, subject));
CREATE TABLE sessions (
  tokenHash BLOB PRIMARY KEY, refreshHash BLOB UNIQUE, userId TEXT NOT NULL REFERENCES users,
  expiresAt TEXT NOT NULL, refreshExpiresAt TEXT NOT NULL);
CREATE INDEX sessionsByUser ON sessions (userId);
CREATE TABLE transactions (
  _id TEXT PRIMARY KEY, userId TEXT NOT NULL REFERENCES users,
  vornCoin INTEGER NOT NULL, vornCash INTEGER NOT NULL, reason TEXT NOT NULL, createdAt TEXT NOT NULL);

CREATE TABLE zones (
  _id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, displayName TEXT NOT NULL,
  xZoneLength INTEGER NOT NULL, yZoneLength INTEGER NOT NULL,
  xSectionLength INTEGER NOT NULL, ySectionLength INTEGER NOT NULL, map TEXT NOT NULL);
CREATE TABLE spawns (zoneId TEXT PRIMARY KEY REFERENCES zones, position JSON_TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE sections (
  _id TEXT PRIMARY KEY, zoneId TEXT NOT NULL REFERENCES zones, xIndex INTEGER NOT NULL, yIndex INTEGER NOT NULL,
  land TEXT NOT NULL,  -- One character a block: '1' for building land, else '0'.
  UNIQUE (zoneId, xIndex, yIndex));
CREATE TABLE rentals (
  _id TEXT PRIMARY KEY, renterId TEXT NOT NULL REFERENCES users,
  sectionId TEXT NOT NULL REFERENCES sections, block INTEGER NOT NULL,
  paid INTEGER NOT NULL, transactionId TEXT, startedAt TEXT NOT NULL, endedAt TEXT);
CREATE UNIQUE INDEX liveRentals ON rentals (sectionId, block) WHERE endedAt IS NULL;
CREATE INDEX rentalsByRenter ON rentals (renterId);

CREATE TABLE buildings (
  _id TEXT PRIMARY KEY, ownerId TEXT NOT NULL REFERENCES users, name TEXT NOT NULL,
  pose JSON_TEXT NOT NULL, zoneId TEXT REFERENCES zones, babylonDataAssetId TEXT NOT NULL DEFAULT '');
CREATE INDEX buildingsByOwner ON buildings (ownerId);
CREATE TABLE placements (
  _id TEXT PRIMARY KEY, buildingId TEXT NOT NULL UNIQUE REFERENCES buildings ON DELETE CASCADE,
  sectionId TEXT NOT NULL REFERENCES sections, block INTEGER NOT NULL, pose JSON_TEXT NOT NULL,
  UNIQUE (sectionId, block));
CREATE VIEW buildingRecords AS
  SELECT b.rowid AS created, b.*, p.sectionId, p.pose AS placedPose
  FROM buildings b LEFT JOIN placements p ON p.buildingId = b._id;
CREATE TABLE buildingLikes (
  buildingId TEXT NOT NULL REFERENCES buildings ON DELETE CASCADE, userId TEXT NOT NULL REFERENCES users,
  PRIMARY KEY (buildingId, userId));
CREATE TABLE ownerships (
  _id TEXT PRIMARY KEY, voxelObjectDatumId TEXT NOT NULL REFERENCES buildings ON DELETE CASCADE,
  ownerId TEXT NOT NULL REFERENCES users, vornCoin INTEGER NOT NULL, transactionId TEXT, startedAt TEXT NOT NULL);
CREATE INDEX ownershipsByBuilding ON ownerships (voxelObjectDatumId);
CREATE TABLE offers (
  _id TEXT PRIMARY KEY, voxelObjectDatumId TEXT NOT NULL UNIQUE REFERENCES buildings ON DELETE CASCADE,
  sellerId TEXT NOT NULL REFERENCES users, vornCoin INTEGER NOT NULL, customMessage TEXT NOT NULL);

CREATE TABLE products (
  _id TEXT PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL, value JSON_TEXT NOT NULL, vornCoin INTEGER NOT NULL,
  description TEXT NOT NULL, activeHours INTEGER NOT NULL,
  allowStack BOOLEAN NOT NULL, retired BOOLEAN NOT NULL DEFAULT 0);
CREATE TABLE discounts (
  _id TEXT PRIMARY KEY, productId TEXT NOT NULL REFERENCES products, discountedVornCoin INTEGER NOT NULL,
  startedAt TEXT, endedAt TEXT, minQuantity INTEGER NOT NULL);
CREATE TABLE properties (
  _id TEXT PRIMARY KEY, userId TEXT NOT NULL REFERENCES users, productId TEXT NOT NULL REFERENCES products,
  transactionId TEXT, startedAt TEXT NOT NULL,
  count INTEGER NOT NULL,  -- A dropped property stays with 0, so that a stack gets its id back.
  paidCoin INTEGER NOT NULL, paidCash INTEGER NOT NULL);
CREATE INDEX propertiesByUser ON properties (userId, productId);

CREATE TABLE rewardPlans (_id TEXT PRIMARY KEY, startedAt TEXT NOT NULL, rewards JSON_TEXT NOT NULL);
CREATE TABLE claims (
  userId TEXT NOT NULL REFERENCES users, day TEXT NOT NULL, planId TEXT NOT NULL REFERENCES rewardPlans,
  claimedAt TEXT NOT NULL, PRIMARY KEY (userId, day));

CREATE TABLE worlds (
  _id TEXT PRIMARY KEY, userId TEXT NOT NULL UNIQUE REFERENCES users, title TEXT NOT NULL,
  type TEXT NOT NULL DEFAULT 'outdoor', status TEXT NOT NULL DEFAULT 'public',
  themeIndex INTEGER NOT NULL DEFAULT 0, visits INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE worldSlots (
  _id TEXT PRIMARY KEY, myWorldId TEXT NOT NULL REFERENCES worlds, type TEXT NOT NULL, positionIndex INTEGER NOT NULL,
  voxelObjectDatumId TEXT REFERENCES buildings ON DELETE SET NULL, pose JSON_TEXT NOT NULL,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, UNIQUE (myWorldId, type, positionIndex));
CREATE INDEX worldSlotsByBuilding ON worldSlots (voxelObjectDatumId);
CREATE TABLE worldLikes (
  worldId TEXT NOT NULL REFERENCES worlds, userId TEXT NOT NULL REFERENCES users, PRIMARY KEY (worldId, userId));
CREATE VIEW worldCards AS
  SELECT w.rowid AS created, w.*, (SELECT count(*) FROM worldLikes WHERE worldId = w._id) AS likeCount
  FROM worlds w JOIN users u ON u._id = w.userId WHERE NOT u.frozen;
CREATE TABLE pets (
  _id TEXT PRIMARY KEY, userId TEXT NOT NULL REFERENCES users, productId TEXT NOT NULL, name TEXT NOT NULL,
  status INTEGER NOT NULL, active BOOLEAN NOT NULL DEFAULT 0, lastStatusUpdatedAt TEXT NOT NULL,
  UNIQUE (userId, productId));
)"};

}  // namespace

// The length of this list is the schema version. With a second step added, a file at version 1
// would run that step alone and a new file both. Migrate wraps the steps in a transaction, so a
// step must not begin or commit one, and switching `foreign_keys` inside it has no effect. Inserts
// without a column list, as for `sessions`, `worldSlots` and `files`, depend on the number and
// order of columns, so a step that adds a column there needs those inserts changed with it. The
// views expose `rowid` as `created`, so their base tables have to keep one.
std::span<const char* const> SchemaSteps() { return kSteps; }

}  // namespace vorn
