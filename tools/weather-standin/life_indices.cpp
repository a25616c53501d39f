/*
 * Rates a day's weather on ten everyday indices. For nearly every index a level function turns
 * temperatures, wind, sky and air into a number, and Make uses that number to pick a row from the
 * index's table of texts. Most level functions return at the first rule that fits, so the order of
 * their tests matters; the cold and allergy levels add up a score instead. The texts are views of
 * string literals, so the results stay valid after the inputs are gone.
 */
#include "tools/weather-standin/life_indices.h"

#include <algorithm>
#include <array>
#include <span>

namespace weatherstandin {
namespace {

struct Status {
  std::string_view status;
  std::string_view desc;
};

// Levels count from 1 and rows from 0. The level is clamped to the table and the clamped value is
// reported, so number and text agree: level 5 on a four-row table gives row 3 and level 4. The
// table must not be empty, or the clamp has no valid range.
LifeIndex Make(int code, std::string_view name, std::span<const Status> statuses, int level) {
  const auto index = static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(statuses.size())) - 1);
  return {code, name, static_cast<int>(index) + 1, statuses[index].status, statuses[index].desc};
}

// Rain in either half of the day counts. Both condition pointers must be set, here and in the
// other helpers.
bool Wet(const DayWeather& day) { return IsWet(*day.dayCondition) || IsWet(*day.nightCondition); }

bool Any(const DayWeather& day, Sky sky) { return day.dayCondition->sky == sky || day.nightCondition->sky == sky; }

int MaxWindForce(const DayWeather& day) {
  return std::max(WindForce(day.dayWind.speed), WindForce(day.nightWind.speed));
}

// Up to five points can add up, but three already give the top level. A dry day with high 8, low
// -2 and mean 3 scores for the range of 10, the frost and the low mean, so it reaches level 4. A
// low of -12 scores twice.
int ColdLevel(const DayWeather& day) {
  int score = 0;
  if (day.high - day.low >= 10) ++score;
  if (day.low < 0) ++score;
  if (day.low < -10) ++score;
  if (day.meanTemperature < 10) ++score;
  if (Wet(day) && day.meanTemperature < 15) ++score;
  return 1 + std::min(score, 3);
}

// Rain on either day outranks everything else. Tomorrow's grey sky or fog is looked at only when
// today has no dust, haze or strong wind.
int CarWashLevel(const DayWeather& day, const DayWeather& next) {
  if (Wet(day) || Wet(next)) return 4;
  if (Any(day, Sky::Dust) || Any(day, Sky::Haze) || MaxWindForce(day) >= 5) return 3;
  if (next.dayCondition->sky == Sky::Overcast || Any(next, Sky::Fog)) return 2;
  return 1;
}

// The bounds are inclusive: an index of 4 gives level 2, 5 gives level 3, and 10 or more gives
// level 5.
int UltravioletLevel(int uvi) {
  if (uvi <= 2) return 1;
  if (uvi <= 4) return 2;
  if (uvi <= 6) return 3;
  if (uvi <= 9) return 4;
  return 5;
}

// The sky is that of the daytime half, but the wind is the stronger of both halves. Light rain
// (class 1) ends at level 2: too weak for the first test, yet too wet for the second.
int FishingLevel(const DayWeather& day) {
  const Condition& sky = *day.dayCondition;
  if (sky.precipitation >= 2 || sky.sky == Sky::Thunder || sky.sky == Sky::Dust || MaxWindForce(day) >= 5 ||
      day.meanTemperature < 0)
    return 3;
  if (!IsWet(sky) && day.meanTemperature >= 12 && day.meanTemperature <= 28 && MaxWindForce(day) <= 3) return 1;
  return 2;
}

// The two hottest levels follow the day's high, the others its mean, so a high of 30 gives level 2
// even when a cool night pulls the mean below 20.
int DressingLevel(const DayWeather& day) {
  if (day.high >= 33) return 1;
  if (day.high >= 28) return 2;
  if (day.meanTemperature >= 20) return 3;
  if (day.meanTemperature >= 14) return 4;
  if (day.meanTemperature >= 5) return 5;
  if (day.meanTemperature >= -5) return 6;
  return 7;
}

int SportLevel(const DayWeather& day, const AirReading& air) {
  if (Wet(day) || Any(day, Sky::Dust) || Any(day, Sky::Haze) || air.value > 150) return 3;
  if (day.high >= 33 || day.meanTemperature < 0 || MaxWindForce(day) >= 5) return 2;
  return 1;
}

// Haze and fog are tested before wind, so a strong wind does not improve a hazy day. With haze, an
// air value of 200 gives level 3 and 201 gives level 4.
int DispersionLevel(const DayWeather& day, const AirReading& air) {
  if (Any(day, Sky::Haze) && air.value > 200) return 4;
  if (Any(day, Sky::Haze) || Any(day, Sky::Fog) || MaxWindForce(day) <= 1) return 3;
  if (MaxWindForce(day) >= 3) return 1;
  return 2;
}

// Rain is read from the night half alone, so a wet afternoon does not spoil the morning; fog, haze
// and dust count in either half.
int MorningExerciseLevel(const DayWeather& day, const AirReading& air) {
  if (Any(day, Sky::Fog) || Any(day, Sky::Haze) || Any(day, Sky::Dust) || day.nightCondition->precipitation >= 2)
    return 4;
  if (IsWet(*day.nightCondition) || air.value > 150 || day.low < -10) return 3;
  if (day.low < 5 || MaxWindForce(day) >= 4) return 2;
  return 1;
}

// A dry, dusty April day with wind force 3 scores 2 + 1 + 2 = 5, and the clamp brings 6 down to 4.
// A calm, rainy July day scores -2 and is lifted to level 1.
int AllergyLevel(const DayWeather& day) {
  const int month = day.date.Month();
  const bool pollenSeason = (month >= 3 && month <= 5) || (month >= 8 && month <= 9);
  int score = pollenSeason ? 2 : 0;
  if (MaxWindForce(day) >= 3) ++score;
  if (Wet(day)) score -= 2;
  if (Any(day, Sky::Dust)) score += 2;
  return std::clamp(score + 1, 1, 4);
}

// In this and the following tables the row order is the meaning of the level: row n holds the text
// for level n. Reordering rows, or adding one in the middle, means changing the matching level
// function too.
constexpr std::array<Status, 4> kCold = {{
    {"少发", "各项气象条件适宜，无明显降温过程，发生感冒机率较低。"},
    {"较易发", "天气转凉，空气湿度较大，较易发生感冒，体质较弱的朋友请注意适当防护。"},
    {"易发", "昼夜温差大，易发生感冒，请注意适当增减衣服，加强自我防护避免感冒。"},
    {"极易发", "天气寒冷，昼夜温差极大，极易发生感冒，请特别注意增加衣服保暖防寒。"},
}};
constexpr std::array<Status, 7> kDressing = {{
    {"炎热", "天气炎热，建议着短衫、短裙、短裤、薄型T恤衫等清凉夏季服装。"},
    {"热", "天气热，建议着短裙、短裤、短薄外套、T恤等夏季服装。"},
    {"舒适", "建议着长袖T恤、衬衫加单裤等服装，年老体弱者宜着针织长袖衬衫、马甲和长裤。"},
    {"较舒适", "建议着薄外套、开衫牛仔衫裤等服装，年老体弱者应适当添加衣物，宜着夹克衫、薄毛衣等。"},
    {"较冷", "建议着厚外套加毛衣等服装，年老体弱者宜着大衣、呢外套加羊毛衫。"},
    {"冷", "天气冷，建议着棉服、羽绒服、皮夹克加羊毛衫等冬季服装，年老体弱者宜着厚棉衣或冬大衣。"},
    {"寒冷", "天气寒冷，建议着厚羽绒服、毛皮大衣加厚毛衣等隆冬服装，年老体弱者尤其要注意保暖防冻。"},
}};
constexpr std::array<Status, 4> kCarWash = {{
    {"适宜", "天气较好，未来两天无雨，风力较小，适宜洗车，洁净的爱车能保持较长时间。"},
    {"较适宜", "较适宜洗车，未来一天无雨，风力较小，擦洗一新的汽车至少能保持一天。"},
    {"较不宜", "较不宜洗车，风力较大或空气中浮尘较多，如果执意擦洗汽车，要做好蒙上污垢的心理准备。"},
    {"不宜", "不宜洗车，未来24小时内有降水，雨水和路上的泥水可能会再次弄脏您的爱车。"},
}};
constexpr std::array<Status, 5> kUltraviolet = {{
    {"最弱", "属弱紫外线辐射天气，无需特别防护。若长期在户外，建议涂擦SPF在8-12之间的防晒护肤品。"},
    {"弱", "紫外线强度较弱，建议出门前涂擦SPF在12-15之间、PA+的防晒护肤品。"},
    {"中等", "属中等强度紫外线辐射天气，外出时建议涂擦SPF高于15、PA+的防晒护肤品，戴帽子、太阳镜。"},
    {"强", "紫外线辐射强，建议涂擦SPF20左右、PA++的防晒护肤品，避免在10点至14点暴露于日光下。"},
    {"很强", "紫外线辐射极强，建议涂擦SPF20以上、PA++的防晒护肤品，尽量避免暴露于日光下。"},
}};
constexpr std::array<Status, 3> kFishing = {{
    {"适宜", "天气不错，风力不大，适宜垂钓，鱼儿会很活跃。"},
    {"较适宜", "较适合垂钓，但天气稍冷或稍热，会对垂钓产生一定的影响。"},
    {"不宜", "天气不好，有风或降水，不适合垂钓。"},
}};
constexpr std::array<Status, 3> kSport = {{
    {"适宜", "天气较好，赶快投身大自然参与户外运动，尽情感受运动的快乐吧。"},
    {"较适宜", "天气较好，但气温或风力对户外运动有一定影响，请选择合适的运动并注意防护。"},
    {"较不宜", "有降水或空气质量较差，建议在室内进行低强度运动。"},
}};
constexpr std::array<Status, 4> kDispersion = {{
    {"良", "气象条件有利于空气污染物稀释、扩散和清除。"},
    {"中", "气象条件对空气污染物稀释、扩散和清除无明显影响。"},
    {"较差", "气象条件较不利于空气污染物稀释、扩散和清除，请适当减少户外活动时间。"},
    {"很差", "气象条件不利于空气污染物稀释、扩散和清除，请尽量避免在室外长时间活动。"},
}};
// This table has no level function; LifeIndicesFor picks 1 or 2 itself.
constexpr std::array<Status, 2> kUmbrella = {{
    {"不带伞", "天气较好，不会降水，您可放心出门。"},
    {"带伞", "有降水，请带上雨伞，如果您在室外，请注意躲避。"},
}};
constexpr std::array<Status, 4> kMorningExercise = {{
    {"适宜", "天气不错，空气清新，是您晨练的大好时机。"},
    {"较适宜", "早晨气温较低或风力稍大，晨练时请注意保暖，选择避风的地点。"},
    {"较不宜", "早晨天气条件较差，晨练时请减少运动量，或改在室内进行。"},
    {"不宜", "早晨有雾、霾、沙尘或明显降水，不宜晨练，建议在室内进行适当运动。"},
}};
constexpr std::array<Status, 4> kAllergy = {{
    {"极不易发", "天气条件极不易诱发过敏，可放心外出，享受生活。"},
    {"不易发", "天气条件不易诱发过敏，过敏体质的朋友外出时可适当防护。"},
    {"较易发", "空气中花粉或浮尘较多，较易诱发过敏，过敏体质人群外出时请佩戴口罩。"},
    {"易发", "天气条件易诱发过敏，过敏体质人群应减少外出，外出时做好防护。"},
}};

}  // namespace

// Only the car wash index looks at the next day. The umbrella is advised on a wet day, but also on
// a dry one once pop reaches 50.
std::vector<LifeIndex> LifeIndicesFor(const DayWeather& day, const DayWeather& nextDay, const AirReading& air) {
  return {
      Make(12, "感冒指数", kCold, ColdLevel(day)),
      Make(26, "运动指数", kSport, SportLevel(day, air)),
      Make(7, "穿衣指数", kDressing, DressingLevel(day)),
      Make(17, "洗车指数", kCarWash, CarWashLevel(day, nextDay)),
      Make(20, "紫外线指数", kUltraviolet, UltravioletLevel(day.uvi)),
      Make(6, "钓鱼指数", kFishing, FishingLevel(day)),
      Make(21, "空气污染扩散指数", kDispersion, DispersionLevel(day, air)),
      Make(27, "雨伞指数", kUmbrella, Wet(day) || day.pop >= 50 ? 2 : 1),
      Make(28, "晨练指数", kMorningExercise, MorningExerciseLevel(day, air)),
      Make(22, "过敏指数", kAllergy, AllergyLevel(day)),
  };
}

}  // namespace weatherstandin
