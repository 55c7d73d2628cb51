/*
 * Shows a player's counters as a form, and logs them when the player leaves. Both walk
 * `STAT_TABLE` and read through `count_of`, so a new row there reaches the form and the log alike.
 */
#include "tesselund/builtin/game/stat.h"

#include <cmath>

namespace tesselund::builtin {
namespace {

struct Counter {
    std::string_view key, label;
};

constexpr Counter STAT_TABLE[] = {
    {"chat", "Messages"}, {"craft", "Crafted"}, {"damage", "Damage"}, {"die", "Deaths"},
    {"dig", "Digged"},    {"drop", "Dropped"},  {"join", "Join"},     {"move", "Traveled"},
    {"place", "Placed"},  {"punch", "Punches"}, {"use", "Uses"},
};

struct Prefix {
    double multiple;
    std::string_view symbol;
};

// Must stay in falling order, as `number_to_si` takes the first prefix that fits: with "k" in
// front, 2e6 would be shown as 2000 k.
constexpr Prefix SI_PREFIXES[] = {{1e24, "Y"}, {1e21, "Z"}, {1e18, "E"}, {1e15, "P"},
                                  {1e12, "T"}, {1e9, "G"},  {1e6, "M"},  {1e3, "k"}};

constexpr double LABEL_COLUMN = 0.25, PLAYER_COLUMN = 1.8, TOTAL_COLUMN = 3.5;
// The 11 counters just fill the form: the last row stands at 0.5 + 10 * 0.4 = 4.5, and `header`
// sets a height of 4.6. Another counter needs a taller form.
constexpr double HEADER_ROW = -0.1, FIRST_ROW = 0.5, ROW_HEIGHT = 0.4;

double count_of(Core& core, const Counter& counter, std::string_view name) {
    return core.statistics.get(concat("player|", counter.key, "|", name));
}

Form header(bool with_totals) {
    Form form;
    form.size({with_totals ? 4.9 : 3.2, 4.6})
        .label({LABEL_COLUMN, HEADER_ROW}, "Stat")
        .label({PLAYER_COLUMN, HEADER_ROW}, with_totals ? "Player" : "Value");
    if (with_totals) form.label({TOTAL_COLUMN, HEADER_ROW}, "Total");
    const std::string rule(with_totals ? 60 : 45, '_');
    return form.add(Form::verbatim("label[-.25,0;" + rule + "]"));
}

void log_counters(Core& core, ObjectRef player) {
    const LogLevel level = core.server.is_singleplayer() ? LogLevel::action : LogLevel::info;
    const std::string& name = player.get_player_name();
    for (const Counter& counter : STAT_TABLE) {
        // Counts of 1 or less are left out of the log, while the form shows them all.
        if (const double count = count_of(core, counter, name); count > 1) {
            core.log.write(level, concat("leave stat: ", name, " : ", counter.key, " = ", count));
        }
    }
}

}  // namespace

std::string number_to_si(double value, int precision) {
    for (const Prefix& prefix : SI_PREFIXES) {
        if (std::abs(value) >= prefix.multiple) {
            return concat(number_to_fixed(value / prefix.multiple, precision), " ", prefix.symbol);
        }
    }
    // Below 1000 the value is rounded up to a whole number and `precision` plays no part: 0.2
    // becomes 1, and 999.5 becomes 1000 without a prefix.
    return to_text(floor_to_int(std::ceil(value)));
}

std::string stat_formspec(Core& core, std::string_view name) {
    // Decides both the width in `header` and the third label of each row, so the two must use the
    // same value.
    const bool with_totals = !core.server.is_singleplayer();
    Form form = header(with_totals);
    double y = FIRST_ROW;
    for (const Counter& counter : STAT_TABLE) {
        form.label({LABEL_COLUMN, y}, counter.label);
        form.label({PLAYER_COLUMN, y}, number_to_si(count_of(core, counter, name)));
        if (with_totals) {
            const double total = core.statistics.get(concat("total|", counter.key));
            form.label({TOTAL_COLUMN, y}, number_to_si(total));
        }
        y += ROW_HEIGHT;
    }
    return form.text();
}

void load_stat(Core& core) {
    core.hooks.on_leaveplayer.add(std::bind_front(log_counters, std::ref(core)));
}

}  // namespace tesselund::builtin
