// The commands that load, delete and clear parts of the world.

#include <variant>

#include "tesselund/builtin/game/commands/commands.h"

namespace tesselund::builtin {
namespace {

constexpr double REPORT_INTERVAL = 2;

struct Range {
    Position first, second;

    Area area() const { return Area::between(nearest_cell(first), nearest_cell(second)); }
    std::string text() const {
        return concat("area ranging from ", pos_to_string(first, 1), " to ",
                      pos_to_string(second, 1));
    }
};

// "here [RADIUS]" or two corners; otherwise the reply that says what is wrong.
std::variant<Range, CommandResult> parse_range_str(Core& core, std::string_view caller,
                                                   std::string_view param) {
    const Texts words = split(param, " ");
    if (!words.empty() && words[0] == "here") {
        const ObjectRef player = core.players.get_player_by_name(caller);
        if (!player) return failure("Unable to get player ", caller, " position");
        const double radius = words.size() > 1 ? to_number(words[1]).value_or(0) : 0;
        const Vector reach = {radius, radius, radius};
        return Range{player.get_pos() - reach, player.get_pos() + reach};
    }
    if (const auto corners = string_to_area(param)) return Range{corners->first, corners->second};
    return failure("Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");
}

// Keeps the caller told of how far an emerge has come.
class EmergeProgress : public std::enable_shared_from_this<EmergeProgress> {
public:
    EmergeProgress(Core& core, std::string_view caller)
        : core_(core), caller_(caller), start_(core.clock.cpu_seconds()) {}

    void count_block(int calls_remaining) {
        if (total_ == 0) total_ = calls_remaining + 1;
        if (++done_ != total_) return;
        const double milliseconds = (core_.clock.cpu_seconds() - start_) * 1000;
        tell(concat("Finished emerging ", total_, " blocks in ", number_to_fixed(milliseconds, 2),
                    "ms."));
    }

    void schedule_report() {
        core_.time.after(REPORT_INTERVAL, [self = shared_from_this()] { self->report(); });
    }

private:
    void report() {
        // The total is not known before the first block has come.
        if (total_ > 0 && done_ == total_) return;
        const double percent = total_ > 0 ? 100.0 * done_ / total_ : 0;
        tell(concat("emergeblocks update: ", done_, "/", total_, " blocks emerged (",
                    number_to_fixed(percent, 1), "%)"));
        schedule_report();
    }

    void tell(std::string_view text) { core_.players.chat_send_player(caller_, text); }

    Core& core_;
    std::string caller_;
    double start_;
    int done_ = 0, total_ = 0;
};

CommandResult emergeblocks(Core& core, std::string_view caller, std::string_view param) {
    const auto parsed = parse_range_str(core, caller, param);
    const Range* range = std::get_if<Range>(&parsed);
    if (!range) return std::get<CommandResult>(parsed);

    const auto progress = std::make_shared<EmergeProgress>(core, caller);
    const bool started = core.world.emerge_area(
        range->area(),
        [progress](Cell, EmergeAction, int remaining) { progress->count_block(remaining); });
    if (!started) return failure("That area is too large to emerge, or lies outside the map.");
    core.log.action(caller, " starts to emerge the ", range->text());
    progress->schedule_report();
    return success("Started emerge of ", range->text());
}

CommandResult deleteblocks(Core& core, std::string_view caller, std::string_view param) {
    const auto parsed = parse_range_str(core, caller, param);
    const Range* range = std::get_if<Range>(&parsed);
    if (!range) return std::get<CommandResult>(parsed);

    if (!core.world.delete_area(range->area())) {
        core.log.action(caller, " could not clear all the blocks of the ", range->text());
        return failure("Failed to clear one or more blocks in area");
    }
    core.log.action(caller, " clears the ", range->text());
    return success("Successfully cleared ", range->text());
}

CommandResult clearobjects(Core& core, std::string_view caller, std::string_view param) {
    const std::string_view mode = param.empty() ? "full" : param;
    if (mode != "full" && mode != "quick") return failure("Invalid usage, see /help clearobjects.");

    core.log.action(caller, " clears all objects (", mode, " mode).");
    core.players.chat_send_all(
        concat("Clearing all objects.  This may take long.  You may experience a timeout.  (by ",
               caller, ")"));
    core.objects.clear_objects(mode == "full" ? ClearMode::full : ClearMode::quick);
    core.log.action("Object clearing done.");
    core.players.chat_send_all("*** Cleared all objects.");
    return {};
}

constexpr std::string_view RANGE = "(here [radius]) | (<pos1> <pos2>)";

constexpr BuiltinCommand COMMANDS[] = {
    {"emergeblocks", RANGE,
     "starts loading (or generating, if inexistent) map blocks contained in area pos1 to pos2",
     "server", emergeblocks, Logging::itself},
    {"deleteblocks", RANGE, "delete map blocks contained in area pos1 to pos2", "server",
     deleteblocks, Logging::itself},
    {"clearobjects", "[full|quick]", "clear all objects in world", "server", clearobjects,
     Logging::itself},
};

}  // namespace

void load_map_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
