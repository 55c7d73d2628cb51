/*
 * Counts in memory until a save adds the amounts to the database; get sums both. Once write's
 * transaction has succeeded, mark_saved must come before the next get or write, or the amounts
 * count twice.
 */
#include "tesselund/host/server/counters.h"

namespace tesselund::host {

double Counters::get(std::string_view counter) {
    Rows row = database_.query("SELECT value FROM counters WHERE name = ?", counter);
    const auto recent = unsaved_.find(counter);
    return (row.next() ? row.number(0) : 0) + (recent == unsaved_.end() ? 0 : recent->second);
}

void Counters::do_add(std::string_view key, std::string_view player, double amount) {
    // Adding 2 to "dug" for sam raises "player|dug|sam" and "total|dug".
    unsaved_[concat("player|", key, "|", player)] += amount;
    unsaved_[concat("total|", key)] += amount;
}

void Counters::write() {
    for (const auto& [name, amount] : unsaved_) {
        database_.execute(
            "INSERT INTO counters VALUES (?, ?) ON CONFLICT DO UPDATE SET value = value + "
            "excluded.value",
            name, amount);
    }
}

}  // namespace tesselund::host
