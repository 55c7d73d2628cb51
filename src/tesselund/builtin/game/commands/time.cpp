// The commands on the time of day and the calendar.

#include <cmath>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"

namespace tesselund::builtin {
namespace {

constexpr int MINUTES_PER_DAY = 24 * 60;
constexpr double TICKS_PER_DAY = 24000;
constexpr std::string_view CHANGED = "Time of day changed.";

std::string clock_text(int minutes) {
    // Only the minutes are padded: 65 gives "1:05".
    return concat(minutes / 60, ":", zero_padded(minutes % 60));
}

CommandResult tell_time(const Core& core) {
    // A whole minute may be a hair less as a fraction of the day.
    constexpr double ROUNDING = 1e-9;
    const int minutes = floor_to_int(core.time.get_timeofday() * MINUTES_PER_DAY + ROUNDING);
    // A time within a hair of the day's end comes to 1440 minutes, which the remainder shows as
    // 0:00 and not 24:00.
    return success("Current time is ", clock_text(minutes % MINUTES_PER_DAY));
}

// Nothing when the parameter is not of the form HOUR:MINUTE.
std::optional<CommandResult> set_clock(Core& core, std::string_view caller,
                                       std::string_view param) {
    // These calls move this function's own view, so time can still hand the full parameter to
    // set_ticks.
    const std::optional<double> hour = take_digits(param);
    if (!hour || take_run(param, ":") != ":") return std::nullopt;
    const std::optional<double> minute = take_digits(param);
    if (!minute || !param.empty()) return std::nullopt;

    // From here on the form is right, so a bad number is answered at once: "25:00" is an invalid
    // hour and is not tried as ticks. Infinity is turned away too, before the conversion to int.
    if (*hour > 23) return failure("Invalid hour (must be between 0 and 23 inclusive).");
    if (*minute > 59) return failure("Invalid minute (must be between 0 and 59 inclusive).");
    const int minutes = int(*hour * 60 + *minute);
    core.time.set_timeofday(double(minutes) / MINUTES_PER_DAY);
    core.log.action(caller, " sets time to ", clock_text(minutes));
    return success(CHANGED);
}

CommandResult set_ticks(Core& core, std::string_view caller, std::string_view param) {
    const std::optional<double> ticks = to_number(param);
    if (!ticks) return failure("Invalid time.");
    // fmod keeps the sign of its first argument, so a day is added and the remainder taken again.
    // -1000 becomes 23000, 30000 becomes 6000, and 24000 becomes 0.
    const double of_day =
        std::fmod(std::fmod(*ticks, TICKS_PER_DAY) + TICKS_PER_DAY, TICKS_PER_DAY);
    // Both forms end as a fraction of the day: 6000 ticks and 6:00 are each 0.25.
    core.time.set_timeofday(of_day / TICKS_PER_DAY);
    core.log.action(caller, " sets time to ", *ticks);
    return success(CHANGED);
}

CommandResult time(Core& core, std::string_view caller, std::string_view param) {
    // Reading the time comes before the privilege check, so only setting it needs settime.
    if (param.empty()) return tell_time(core);
    if (!core.auth.has_privilege(caller, "settime")) {
        return failure(
            "You don't have permission to run this command (missing privilege: settime).");
    }
    if (auto result = set_clock(core, caller, param)) return *result;
    return set_ticks(core, caller, param);
}

CommandResult days(Core& core, std::string_view, std::string_view) {
    return success("Current day is ", core.time.get_day_count());
}

constexpr BuiltinCommand COMMANDS[] = {
    {"time", "<0..23>:<0..59> | <0..24000>", "set time of day", "", time, Logging::itself},
    {"days", "", "Display day count", "", days},
};

}  // namespace

void load_time_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
