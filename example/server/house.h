// Who plays in the example's card room, and at which tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rivelane {

struct Player {
  std::string name;
  std::string photo;  // An address.
  std::int64_t money = 0;
};

// The house's own players. Each has a photo of that name in site/photos/.
constexpr std::string_view kRegulars[] = {"Amara", "Bruno", "Chen", "Dalia",
                                          "Emil",  "Freya", "Goran"};

inline std::string PhotoUrl(const std::string& site, std::string_view name) {
  return site + "photos/" + std::string(name) + ".png";
}

// A room's id is its place in the list, counted from 1.
struct Room {
  std::string_view name;
  std::int64_t big_blind;
};

constexpr Room kRooms[] = {
    {"Riverside", 1'000},   {"Old Mill", 1'000}, {"Ferry House", 2'000},  {"Boathouse", 2'000},
    {"Lantern", 4'000},     {"Willow", 4'000},   {"Stone Bridge", 6'000}, {"Harbour", 6'000},
    {"Lighthouse", 10'000}, {"Regatta", 10'000}, {"Delta", 20'000},       {"High Tide", 20'000},
};

}  // namespace rivelane
