// Every registered entity of both creature editions wakes from the input as its saved text, lives
// beside a player for a while, and wakes once more from what it saves.
#include "fuzz/targets.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/host/engine.h"
#include "tesselund/platform/serialize.h"
#include "tests/support/game.h"

namespace tesselund::fuzz {
namespace {

constexpr Area FLOOR = {{1, 1, 1}, {14, 1, 14}};
constexpr Position MIDDLE = {8, 2, 8};
// Long steps, so that the timers that run out once a second do so within a few.
constexpr double STEP = 0.3;
constexpr int STEPS = 4;

class Pen : public testing::Game {
public:
    explicit Pen(const game_default::Selection& selection) {
        start(game_default::select_modules(selection), {{"active_block_range", "0"},
                                                        {"enable_damage", "false"},
                                                        {"time_speed", "0"},
                                                        {"server_map_save_interval", "1e9"}});
        keeper_.emplace(join("ann"));
    }

    void wake_all_from(std::string_view text) {
        reset();
        for (const auto& [name, definition] : core().entities.registered_entities()) {
            // Each on its own, or the crowd would blow up and eat most of them before they acted.
            core().objects.add_entity(MIDDLE + Vector{2, 1, 0}, name, text);
            live();
            for (const ObjectRef object : entities()) wake_again(object);
            engine().operate([&] { core().objects.clear_objects(ClearMode::quick); });
        }
        const Texts errors = take_errors();
        require(errors.empty(), "no error is logged, but: " + tesselund::join(errors, "\n"));
    }

private:
    void reset() {
        forget_events();
        core().random = Random(seed);
        fill({FLOOR.min, FLOOR.max.above(4)}, "air");
        fill(FLOOR, "default:dirt_with_grass");
        keeper_->inventory().set_list("main", ItemList(keeper_->inventory().get_size("main")));
        keeper_->go(MIDDLE);
        keeper_->hold("farming:wheat 99");
    }

    void live() {
        for (int i = 0; i < STEPS; ++i) engine().step(STEP);
        for (const ObjectRef object : entities()) {
            if (object) keeper_->rightclick(object);
            if (object) keeper_->punch(object);
        }
        engine().step(STEP);
    }

    void wake_again(ObjectRef object) {
        if (!object) return;
        require(is_in_map(object.get_pos()) && is_finite(object.get_velocity()),
                "an entity stays in the map");
        const Entity& entity = *object.entity();
        entity.describe();
        const std::string saved = entity.snapshot();
        require(!saved.starts_with("return") || deserialize(saved).is_table(),
                "what an entity saves can be read");
        core().objects.add_entity(MIDDLE, entity.name, saved);
    }

    std::optional<testing::Player> keeper_;
};

}  // namespace

Target entities() {
    const auto newer = std::make_shared<Pen>(game_default::Selection());
    const auto older = std::make_shared<Pen>(game_default::Selection{.enable = {"mobs"}});
    return [=](std::string_view text) {
        newer->wake_all_from(text);
        older->wake_all_from(text);
    };
}

}  // namespace tesselund::fuzz
