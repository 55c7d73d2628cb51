/*
 * Advances game time and the time of day, and runs delayed calls once now_ reaches them. The two
 * times are separate: set_timeofday moves only the day and its fraction, so waiting calls are
 * unaffected. advance moves now_ first, and run_due_calls then compares calls with it. The clock
 * row is read at construction and replaced by write.
 */
#include "tesselund/host/timekeeper.h"

#include <algorithm>

#include "tesselund/host/callback.h"
#include "tesselund/host/services/setting_bounds.h"

namespace tesselund::host {
namespace {

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

// From 0 up to but not including 1.
double fraction_of(double days) {
    const double fraction = days - std::floor(days);
    // For a tiny negative value such as -1e-20 the subtraction rounds to exactly 1, which counts
    // as 0. Ordinary negatives wrap: -0.25 gives 0.75.
    return fraction < 1 ? fraction : 0;
}

}  // namespace

Timekeeper::Timekeeper(Core& core, HostClock& clock, Database& database)
    : core_(core), clock_(clock) {
    if (Rows row = database.query("SELECT microseconds, time_of_day, day FROM clock"); row.next()) {
        now_ = std::clamp<Microseconds>(row.whole(0), 0, MAX_MICROSECONDS);
        time_of_day_ = fraction_of(row.number(1));
        day_ = floor_to_int(row.number(2));
    }
    clock_.follow(to_seconds(now_));
}

void Timekeeper::set_timeofday(double fraction) {
    if (!std::isfinite(fraction)) throw Error("The time of day is no number");
    // Time only runs forward, so an earlier time of day means the next day: from 0.9 to 0.1 adds a
    // day, from 0.1 to 0.9 does not.
    if (fraction_of(fraction) < time_of_day_) ++day_;
    time_of_day_ = fraction_of(fraction);
}

void Timekeeper::after(double seconds, std::function<void()> call) {
    calls_.emplace(now_ + to_microseconds(seconds), DelayedCall{std::move(call)});
}

void Timekeeper::after_holding_items(double seconds, std::function<void()> call) {
    calls_.emplace(now_ + to_microseconds(seconds), DelayedCall{std::move(call), true});
}

void Timekeeper::advance(Microseconds elapsed) {
    now_ += elapsed;
    clock_.follow(to_seconds(now_));
    const double speed = bounded_number(core_.settings, TIME_SPEED);
    // At a speed of 72, 600 seconds are half a day: from 0.75 this gives 1.25, so day_ grows by 1
    // and the time of day becomes 0.25.
    const double days = time_of_day_ + to_seconds(elapsed) / SECONDS_PER_DAY * speed;
    day_ = floor_to_int(day_ + std::floor(days));
    time_of_day_ = fraction_of(days);
}

void Timekeeper::run_due_calls() {
    // Taken out first, so that what they ask for waits for a later step.
    std::vector<DelayedCall> due;
    while (!calls_.empty() && calls_.begin()->first <= now_)
        due.push_back(std::move(calls_.extract(calls_.begin()).mapped()));
    run(due);
}

bool Timekeeper::are_items_held() const {
    return std::ranges::any_of(calls_, [](const auto& entry) { return entry.second.holds_items; });
}

// Runs these calls whether or not they are due; the others keep waiting. Calls may remain after
// the last round, which are_items_held then tells.
void Timekeeper::run_calls_holding_items() {
    // Handing items over may hand them to another such call, though never for long.
    constexpr int most_rounds = 16;
    for (int round = 0; round < most_rounds && are_items_held(); ++round) {
        std::vector<DelayedCall> holding;
        for (auto entry = calls_.begin(); entry != calls_.end();) {
            // The iterator moves on before the extraction, which takes the current entry out of
            // the map.
            const auto current = entry++;
            if (current->second.holds_items)
                holding.push_back(std::move(calls_.extract(current).mapped()));
        }
        run(holding);
    }
}

void Timekeeper::run(const std::vector<DelayedCall>& calls) {
    for (const DelayedCall& delayed : calls)
        run_callback(core_, "??", "a delayed call", delayed.call);
}

void Timekeeper::write(Database& database) const {
    // The fixed id 1 keeps the table to one row, which the constructor relies on. Waiting calls
    // are not saved.
    database.execute("REPLACE INTO clock VALUES (1, ?, ?, ?)", now_, time_of_day_, day_);
}

}  // namespace tesselund::host
