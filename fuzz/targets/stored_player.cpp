// A player's stored state, as the world's database gives it back: the player joins the whole game
// with it, plays a little and leaves. Each input is compressed first, since hardly any change to a
// compressed record would get past its checksum.
#include "fuzz/targets.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/host/engine.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/platform/error.h"
#include "tests/support/game.h"

namespace tesselund::fuzz {
namespace {

constexpr Area FLOOR = {{-6, -1, -6}, {6, -1, 6}};

class Arrivals : public testing::Game {
public:
    Arrivals() {
        start(game_default::select_modules(), {{"active_block_range", "0"},
                                               {"enable_damage", "true"},
                                               {"server_map_save_interval", "1e9"}});
        fill(FLOOR, "default:dirt_with_grass");
    }

    void arrive(std::string_view bytes) {
        forget_events();
        // A name of its own each time, since the host keeps what a player left with until a save.
        const std::string name = concat("p", ++arrivals_);
        engine().database().execute("INSERT OR REPLACE INTO players (name, data) VALUES (?, ?)",
                                    name, host::compress(bytes));
        std::optional<testing::Player> player;
        try {
            player.emplace(join(name));
        } catch (const Error& error) {
            require(contains(error.what(), "is damaged"),
                    concat("only a damaged record keeps a player out, but: ", error.what()));
            take_errors();
            return;
        }
        const Position pos = player->object().get_pos();
        require(is_in_map(pos) && is_finite(pos), "a player stands in the map");
        play(*player);
        const Texts errors = take_errors();
        require(errors.empty(), "no error is logged, but: " + tesselund::join(errors, "\n"));
    }

private:
    // What the host refuses, such as a dig with no fit tool, is no fault.
    template <class Act>
    static void attempt(const Act& act) {
        try {
            act();
        } catch (const Error&) {
        }
    }

    // Long enough that the armour has taken note of the player before they leave.
    void play(const testing::Player& player) {
        step(1.1);
        attempt([&] { player.open_inventory(); });
        for (int index = 0; index < 3; ++index) {
            attempt([&] { player.wield(index); });
            attempt([&] { player.use(); });
            attempt([&] { player.place({0, -1, 0}); });
            attempt([&] { player.punch(Cell{1, -1, 0}); });
        }
        attempt([&] { player.drop(); });
        attempt([&] { player.move(player.slot(0), player.slot(1)); });
        step(0.3);
        player.object().set_hp(0);
        step(0.3);
        attempt([&] { player.respawn(); });
        player.leave();
        step(0.1);
        engine().operate([&] { core().objects.clear_objects(ClearMode::quick); });
    }

    int arrivals_ = 0;
};

}  // namespace

Target stored_player() {
    return [arrivals = std::make_shared<Arrivals>()](std::string_view bytes) {
        arrivals->arrive(bytes);
    };
}

}  // namespace tesselund::fuzz
