/*
 * Reads lists of words from a text and masks, in a given line, the first word found in the order
 * of the lists.
 */
#include "chat/word_filter.h"

#include "platform/storage/files.h"
#include "platform/storage/utf8.h"

namespace vorn {

WordFilter::WordFilter(std::string_view lists) {
  size_t next = 0;
  for (const std::string_view line : Split(lists, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    // Each line that is neither empty nor a comment takes the next slot; a tenth one makes at()
    // throw.
    std::vector<std::string>& list = exhibits.at(next++);
    for (const std::string_view word : Split(line, ' ')) {
      if (word.empty()) continue;
      for (char& letter : list.emplace_back(word)) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
      }
    }
  }
}

const WordFilter& WordFilter::Shipped() {
  static const WordFilter filter(ReadAsset("chat/forbidden_words.txt"));
  return filter;
}

void WordFilter::Mask(std::string& line) const {
  for (const auto& list : exhibits) {
    for (const std::string& word : list) {
      size_t at = line.find(word);
      if (at == std::string::npos) continue;
      // The search resumes behind the mask, not behind the old word's length, so inserted text is
      // never searched again.
      for (; at != std::string::npos; at = line.find(word, at + kMask.size())) line.replace(at, word.size(), kMask);
      return;
    }
  }
}

}  // namespace vorn
