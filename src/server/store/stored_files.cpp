/*
 * Stores file contents as blobs, one for each pair of owner and kind; a second PutFile replaces
 * the first. `ownerId` has no foreign key, so deleting the owner's record leaves its files in
 * place.
 */
#include "server/store/stored_files.h"

#include "server/refusal.h"

namespace vorn {

void PutFile(Database& db, std::string_view ownerId, std::string_view kind, ByteSpan content) {
  db.Run("INSERT OR REPLACE INTO files VALUES (?, ?, ?)", ownerId, kind, content);
}

bool HasFile(Database& db, std::string_view ownerId, std::string_view kind) {
  return db.First("SELECT 1 FROM files WHERE ownerId = ? AND kind = ?", ownerId, kind).has_value();
}

std::string GetFile(Database& db, std::string_view ownerId, std::string_view kind) {
  return Found(db.First("SELECT content FROM files WHERE ownerId = ? AND kind = ?", ownerId, kind), "file")
      .Text("content");
}

}  // namespace vorn
