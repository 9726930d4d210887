#pragma once

#include "server/store/database.h"

namespace vorn {

struct Money {
  int64_t coin = 0;
  int64_t cash = 0;
};

constexpr Money kWelcomeMoney = {.coin = 30'000, .cash = 5'000};

// Every change of a balance goes through these, leaves a line in the ledger and gives that line's id.

/// Refuses when a balance would outgrow the 32 bits that the game reads.
std::string Credit(Database& db, std::string_view userId, Money amount, std::string_view reason);
/// Refuses when either balance is short.
std::string Debit(Database& db, std::string_view userId, Money amount, std::string_view reason);

}  // namespace vorn
