#pragma once
// What the store and the card offer popup share: paying for a purchase with
// its reports, the trade report, and raising a boost card's level.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/table_records.h"

namespace game {

// The shop's name in the trade reports.
inline constexpr const char* kOrdinaryShop = "普通商店";

// A report's number: a double converted to 32 bits, the lowest value when it
// does not fit (as the analytics bridge has always received huge balances).
std::int32_t ReportedInt32(double value);

// Takes `price` coins (or diamonds) and reports the cost with `method`.
void PayCoins(double price, const std::string& method);
void PayDiamonds(int price, const std::string& method);
void ReportShopTrade(const std::string& itemType, const std::string& itemName, const std::string& coinType,
                     double cost);

// The card's rows: 1 the income card, 2 the discount card.
const std::vector<CardBuffInfo>& CardRows(int card);
// The saved level of a card (rows bought so far).
int CardLevel(int card);
// The coin price of a card row; a malformed price text is a programming error.
double CardPrice(const CardBuffInfo& row);
// One level more of the card: the income card announces the new income, the
// discount card recomputes the discount and the quick-buy offer.
void RaiseCardLevel(int card);

}  // namespace game
