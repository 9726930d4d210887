#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/bytes.h"

namespace vorn {

using Path = std::filesystem::path;

enum class FileAccess { Everyone, OwnerOnly };

std::optional<Bytes> ReadFile(const Path& file);
/// Writes a temporary file and renames it, so a crash leaves the old content or the new. Makes missing folders.
[[nodiscard]] bool WriteFile(const Path& file, ByteSpan content, FileAccess access = FileAccess::Everyone);
/// Like WriteFile, but makes no folder: it fails when the file's folder does not exist.
[[nodiscard]] bool WriteFileInFolder(const Path& file, ByteSpan content, FileAccess access = FileAccess::Everyone);

/// The folder of the running program.
Path ProgramFolder();
/// Where a file of assets/ lies.
Path AssetPath(std::string_view name);
/// The text of a file of assets/. A missing one is a broken installation, and throws.
std::string ReadAsset(std::string_view name);

/// `lumbrovanter` under $XDG_DATA_HOME, or under ~/.local/share.
Path DefaultDataFolder();

}  // namespace vorn
