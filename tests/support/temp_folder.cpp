/*
 * Makes a uniquely named folder under the system's temporary directory; mkdtemp fills in the name
 * in place, and removal ignores errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace vorn {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "lumbrovanter-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace vorn
