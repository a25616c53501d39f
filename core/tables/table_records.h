#pragma once
// Rows of the four packaged JSON tables. Every value is kept as the text of the
// file, numbers included; each caller parses the fields it uses.

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kGunsPropertyPath = "Data/GunsProperty";
inline constexpr std::string_view kCardBuffInfoPath = "Data/CardBuffInfo";
inline constexpr std::string_view kPlayerLevelsInfoPath = "Data/PlayerLevelsInfo";
inline constexpr std::string_view kFreeGiftInfoPath = "Data/FreeGiftInfo";

// One unit level; row i of "Data/GunsProperty" is the unit of index i (level i + 1).
struct GunPropertyData {
  std::string name;                   // language key of the display name
  std::string id;                     // level number shown after "Lv."
  std::string power;                  // storage cap in seconds of income
  std::string profitPerSecond;        // coins per second
  std::string mergeExp;               // experience for merging two of this level
  std::string planePrice;             // base coin price, money text with suffix
  std::string planePriceCoefficient;  // price multiplier growth per coin purchase
  std::string diamondPrice;
  std::string diamondReward;  // diamonds offered when the level is first reached
  std::string resourceID;     // picture index r: "ComResources/Gun/" + (r + 1)
  std::string speed;
  std::string weight;
  std::string percent;
  std::string gunType;
  std::string revenuecycle;
  std::string totalPercycle;
};

// One level of a boost card of the store.
struct CardBuffInfo {
  std::string id;
  std::string name;         // language key; holds the card level in decimal
  std::string description;  // language key
  std::string price;        // coin price, money text with suffix
  std::string card1;        // "1" income card, "2" price discount card
  std::string discount;     // percentage
};

struct PlayerLevelsInfo {
  std::string playerLevel;  // the level in decimal; rows are found by this text
  std::string levelUpEXP;   // experience needed to leave the level
  std::string maxSpace;
  std::string levelUpReward;  // coins paid on reaching the level, money text
  std::string rewardDiamond;  // diamonds paid on reaching the level
};

// Contents of the free gift boxes; row i is used while the highest unit level is i + 1.
struct FreeGiftInfo {
  std::string level;
  std::string randomLevel1;  // unit level given when the draw falls below the weight
  std::string randomWeight;  // percent
  std::string randomLevel2;  // unit level given otherwise
};

}  // namespace game
