#pragma once
// The coin price of a unit, shared by the quick-buy button and the store:
// the unit's table price × its growth factor × the discount card's factor.

namespace game {

// Unit index 0 ... 39. A malformed price text or an index outside the unit
// table is a programming error of the caller's operation.
double UnitCoinPrice(int unit);

// Makes the unit's next coin purchase dearer by its price coefficient.
void RaiseUnitPrice(int unit);

}  // namespace game
