// Thousands of creatures idle at once, so their steps must stay off the heap.
#include <cstdlib>
#include <new>

#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace {
std::size_t allocations = 0;
}

// Never inlined, or g++ takes each pair of `new` and `free` that it then sees for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tesselund::testing {
namespace {

using IdleCreature = CreatureTest;

TEST_F(IdleCreature, StandsAndWalksWithoutAllocating) {
    kind = monster();
    kind.walk_chance = 50;
    kind.jump = true;
    kind.fear_height = 2;
    kind.water_damage = 1;
    kind.light_damage = 1;
    kind.follow = {"default:mese_crystal_fragment"};
    kind.replace_rate = 1;
    kind.replace_what = {"group:flora"};
    kind.replace_with = "air";
    kind.animation = MobAnimation{0, 9, 10, 19};
    open();
    core().time.set_timeofday(0);
    MobEntity& mob = add();
    add(east(2));
    const auto live = [&](std::set<State>& states) {
        std::size_t made = 0;
        for (int step = 0; step < 2000; ++step) {
            const std::size_t before = allocations;
            mob.on_step(0.03);
            made += allocations - before;
            states.insert(mob.state);
            mob.object.set_velocity({});  // As if it had run into something.
        }
        return made;
    };
    std::set<State> states;
    live(states);  // The lists that are reused grow to their size.
    EXPECT_EQ(live(states), 0);
    EXPECT_THAT(states, ElementsAre(State::stand, State::walk));
}

}  // namespace
}  // namespace tesselund::testing
