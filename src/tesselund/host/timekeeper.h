// The world's time, and the calls that wait for it.
#pragma once

#include <functional>
#include <map>

#include "tesselund/host/microseconds.h"
#include "tesselund/host/services/clock.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

// Holds game time as whole microseconds, which add up without rounding, beside a day count and a
// time of day from 0 up to 1. Delayed calls are keyed by the game time at which they fall due, and
// run only when run_due_calls or run_calls_holding_items is called.
class Timekeeper : public GameTime {
public:
    Timekeeper(Core& core, HostClock& clock, Database& database);

    double get_gametime() const override { return to_seconds(now_); }
    double get_timeofday() const override { return time_of_day_; }
    void set_timeofday(double fraction) override;
    int get_day_count() const override { return day_; }
    void after(double seconds, std::function<void()> call) override;
    void after_holding_items(double seconds, std::function<void()> call) override;

    Microseconds now() const { return now_; }
    void advance(Microseconds elapsed);
    void run_due_calls();
    bool are_items_held() const;
    void run_calls_holding_items();
    void write(Database& database) const;

private:
    struct DelayedCall {
        std::function<void()> call;
        // Set by after_holding_items, so that run_calls_holding_items can find the call and run it
        // before its time.
        bool holds_items = false;
    };

    void run(const std::vector<DelayedCall>& calls);

    Core& core_;
    HostClock& clock_;
    Microseconds now_ = 0;
    // A world without a saved clock begins at 08:00.
    double time_of_day_ = 8.0 / 24;
    int day_ = 0;
    // Calls of one time stay in the order in which they were asked for.
    std::multimap<Microseconds, DelayedCall> calls_;
};

}  // namespace tesselund::host
