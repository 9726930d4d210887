#pragma once

#include <string>
#include <vector>

#include "backend/records/estate.h"

// How a building's ownership certificate reads. Plain rules: the card lays out what these give.
namespace vorn {

/// One row to make, in the order of making; the card stacks each new one on top.
struct HistoryRow {
  Ownership entry;
  int index = 0;  ///< From 0; the row shows index + 1.
};

/// The history's entries, and first a row for the current owner when the history does not end with him. An empty
/// history makes no rows.
std::vector<HistoryRow> HistoryRows(const std::vector<Ownership>& history, const std::string& ownerName);

/// "Registered Address of Promoter, 17/05/2023" for index 0, "Transfer of Authority, ..." after it, or the Korean
/// form. A `startedAt` that does not begin with year, month and two characters of day joined by "-" gives the words
/// with no date.
std::string HistoryDateText(std::string_view startedAt, int index, bool english);

/// The certificate's closing line for that day; it carries a size tag, since it is the card's one rich label.
std::string CertificateLine(int year, int month, int day, bool english);

/// The card's content height for this many rows, in the full or the short view.
float HistoryContentHeight(size_t rows, bool showAll);

}  // namespace vorn
