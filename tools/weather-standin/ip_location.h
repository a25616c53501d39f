#pragma once
// The IP-location answer: the city the caller's address is placed in.
// The service places every caller in one configurable city.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace weatherstandin {

struct IpCity {
  std::string province = "北京市";
  std::string city = "北京市";
  std::string district;  // usually empty: an IP address rarely tells the district
  std::string address;   // content.address; empty: the province and city names

  friend bool operator==(const IpCity&, const IpCity&) = default;
};

// The coordinate system of the point: "bd09ll" degrees (what the game asks
// for), "gcj02" degrees, or the service's default planar metres.
enum class Coordinates { Bd09ll, Gcj02, Mercator };

// {"address", "content": {"address", "address_detail", "point"}, "status": 0}
nlohmann::json IpLocationAnswer(const IpCity& city, Coordinates coordinates);

// A refusal the way the service sends it: HTTP 200 with a status and a message.
nlohmann::json IpLocationRefusal(int status, std::string_view message);

}  // namespace weatherstandin
