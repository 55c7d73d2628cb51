// The host's settings that hold a number it keeps within bounds, and what it uses in their place.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "tesselund/host/services/settings_file.h"

namespace tesselund::host {

struct BoundedSetting {
    std::string_view key;
    // In place of a value that is no number.
    double fallback;
    double lowest, highest = std::numeric_limits<double>::infinity();
    bool is_whole = false;
};

// In blocks of 16 nodes on each side of a player.
inline constexpr BoundedSetting ACTIVE_BLOCK_RANGE = {"active_block_range", 2, 0, 8, true};
inline constexpr BoundedSetting TIME_SPEED = {"time_speed", 72, 0};
// In game seconds.
inline constexpr BoundedSetting SAVE_INTERVAL = {"server_map_save_interval", 5, 0};

// What the host uses.
double bounded_number(const Settings& settings, const BoundedSetting& setting);

// Logs at "warning" what the settings file found wrong in its lines, each key and value that its
// documentation does not allow, and each bounded setting whose value is not used as it stands, with
// where it was given and what is used instead.
void report_setting_problems(const SettingsFile& settings, Log& log);

}  // namespace tesselund::host
