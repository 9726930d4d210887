/*
 * Changes a user's two balances and records each change as a ledger row with signed amounts. A
 * debit is a credit of the negated amounts, so both directions pass the same limit checks.
 */
#include "server/store/wallet.h"

#include "server/refusal.h"
#include "server/store/users.h"

namespace vorn {

std::string Credit(Database& db, std::string_view userId, Money amount, std::string_view reason) {
  const Row user = UserById(db, userId);
  const Money balance{user.Integer("vornCoin") + amount.coin, user.Integer("vornCash") + amount.cash};
  // Both sums are checked before the first write, so a refusal leaves balances and ledger as they
  // were.
  Require(std::min(balance.coin, balance.cash) >= 0, Status::PaymentRequired, "Not enough money");
  Require(std::max(balance.coin, balance.cash) <= INT32_MAX, Status::Conflict, "The balance is at its limit");
  const std::string id = NewId("tr");
  db.Run("UPDATE users SET vornCoin = ?, vornCash = ? WHERE _id = ?", balance.coin, balance.cash, userId);
  db.Run("INSERT INTO transactions VALUES (?, ?, ?, ?, ?, ?)", id, userId, amount.coin, amount.cash, reason,
         Timestamp());
  return id;
}

std::string Debit(Database& db, std::string_view userId, Money amount, std::string_view reason) {
  return Credit(db, userId, {-amount.coin, -amount.cash}, reason);
}

}  // namespace vorn
