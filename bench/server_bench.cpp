// The whole game as a server: under load, on a long journey, and at its start.
#include <malloc.h>

#include <algorithm>

#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/host/parts.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

struct Server : testing::Game {
    explicit Server(SettingList settings = {}) {
        settings["mg_name"] = "biomes";
        start(game_default::select_modules(), std::move(settings));
    }

    // On top of whatever is highest there.
    Position surface_at(int x, int z) {
        Cell cell = {x, 79, z};
        while (node(cell.below()).is_air()) --cell.y;
        return cell;
    }
};

void busy_server_99th_percentile_step(benchmark::State& state) {
    constexpr int players = 50, creatures_each = 40, spacing = 160, steps = 2400;
    const Texts kinds = {"mobs_animal:cow", "mobs_animal:chicken", "mobs_animal:sheep_white",
                         "mobs_npc:npc", "mobs_monster:spider"};
    Server server(Server::SettingList{{"weather", "true"}, {"server_map_save_interval", "5"}});
    Random random(1);
    std::vector<testing::Player> everybody;
    for (int i = 0; i < players; ++i) {
        everybody.push_back(server.join(concat("player", i)));
        everybody.back().go(server.surface_at(i % 10 * spacing, i / 10 * spacing));
    }
    // Some die or wander off, and others take their place.
    const auto restock = [&] {
        for (auto count = std::ssize(server.entities()); count < players * creatures_each;
             ++count) {
            const Cell near = nearest_cell(random.pick(everybody).object().get_pos()) +
                              Cell{random.between(-28, 28), 0, random.between(-28, 28)};
            server.core().objects.add_entity(server.surface_at(near.x, near.z).above(),
                                             random.pick(kinds));
        }
        for (const testing::Player& player : everybody) player.object().set_hp(PLAYER_MAX_HP);
    };
    server.save();  // The fifty arrivals at once are no part of an ordinary minute.

    std::vector<double> milliseconds;
    for (int step = 0; step < steps; ++step) {
        if (step % 20 == 0) restock();
        milliseconds.push_back(1000 * seconds_taken([&] { server.engine().step(); }));
        server.forget_events();
    }
    std::ranges::sort(milliseconds);
    // 99 steps in 100 take no longer than this.
    const double percentile = milliseconds[steps * 99 / 100 - 1];
    const auto over = std::ranges::count_if(milliseconds, [](double ms) { return ms >= 50; });
    const std::string unit =
        concat("ms (median ", number_to_fixed(milliseconds[steps / 2], 1), ", longest ",
               number_to_fixed(milliseconds.back(), 1), ", ", over, " of ", steps, " over 50)");
    report(state, unit.c_str(), percentile, 50);
}
BENCHMARK(busy_server_99th_percentile_step)->Apply(by_turns);

// The peak of the journey's last quarter against that of its second.
void memory_on_a_journey_of_20000_nodes(benchmark::State& state) {
    constexpr int journey = 20'000, nodes_per_second = 16;
    Server server;
    const testing::Player ann = server.join("ann");
    double peaks[4] = {};
    for (int x = 0; x < journey; x += nodes_per_second) {
        ann.go(server.surface_at(x, 0));
        server.step(1);
        server.forget_events();
        double& peak = peaks[x * 4 / journey];
        peak = std::max(peak, double(mallinfo2().uordblks));
    }
    const std::string unit =
        concat("times (", number_to_fixed(peaks[1] / (1 << 20), 0), " MiB, then ",
               number_to_fixed(peaks[3] / (1 << 20), 0), " MiB in use)");
    report(state, unit.c_str(), peaks[3] / peaks[1], 1.25);
}
BENCHMARK(memory_on_a_journey_of_20000_nodes)->Apply(by_turns);

// From nothing until a player who has been there before has joined and the first step has run.
void opening_an_existing_world(benchmark::State& state) {
    Server server;
    server.join("ann");
    server.step(30);
    std::vector<double> milliseconds;
    for (int turn = 0; turn < 9; ++turn) {
        server.stop();
        milliseconds.push_back(1000 * seconds_taken([&] {
                                   server.restart();
                                   server.join("ann");
                                   server.step();
                               }));
    }
    std::ranges::sort(milliseconds);
    report(state, "ms", milliseconds[milliseconds.size() / 2], 100);
}
BENCHMARK(opening_an_existing_world)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
