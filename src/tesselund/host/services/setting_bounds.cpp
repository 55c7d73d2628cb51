/*
 * Brings numeric settings within their bounds and logs where the value given differs from the one
 * used. The report asks bounded_number for the value in use, so it can't drift from the rule
 * applied there. Other settings are checked against their documentation instead.
 */
#include "tesselund/host/services/setting_bounds.h"

#include <algorithm>
#include <cmath>

namespace tesselund::host {
namespace {

// A setting listed here skips the documentation check and gets the bounds check in its place.
constexpr BoundedSetting BOUNDED_SETTINGS[] = {ACTIVE_BLOCK_RANGE, TIME_SPEED, SAVE_INTERVAL};

}  // namespace

double bounded_number(const Settings& settings, const BoundedSetting& setting) {
    const std::optional<double> given = settings.get_number(setting.key);
    // NaN needs its own test, because every comparison with it is false and clamp would hand it
    // back.
    if (!given || std::isnan(*given)) return setting.fallback;
    // Rounds down before clamping: for active_block_range, 2.7 gives 2, while -0.5 gives -1 and
    // then 0.
    const double number = setting.is_whole ? std::floor(*given) : *given;
    return std::clamp(number, setting.lowest, setting.highest);
}

void report_setting_problems(const SettingsFile& settings, Log& log) {
    for (const std::string& problem : settings.problems()) log.warning(problem);
    for (const SettingsFile::Given& given : settings.given()) {
        // A bounded number is told below, with what the host uses in its place.
        if (std::ranges::count(BOUNDED_SETTINGS, given.key, &BoundedSetting::key) > 0) continue;
        if (const auto mistake = settings.documented().mistake(given.key, given.value))
            log.warning(given.origin, ": ", *mistake);
    }
    for (const BoundedSetting& setting : BOUNDED_SETTINGS) {
        const std::optional<std::string> given = settings.get(setting.key);
        const std::optional<double> number = to_number(given.value_or(""));
        const double used = bounded_number(settings, setting);
        // The optional is compared as a whole, so text that is no number never equals the number
        // used and is reported.
        if (!given || number == used) continue;
        // Bounds are tested before wholeness: 8.5 for active_block_range is told as above 8.
        const std::string fault = !number                     ? "is no number"
                                  : *number < setting.lowest  ? concat("is below ", setting.lowest)
                                  : *number > setting.highest ? concat("is above ", setting.highest)
                                                              : "is no whole number";
        log.warning(settings.origin_of(setting.key), ": ", setting.key, " = ", quote(*given), " ",
                    fault, "; the game uses ", used);
    }
}

}  // namespace tesselund::host
