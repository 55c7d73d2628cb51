/*
 * Moves a world between the older creature mod and the newer packs and checks that creatures and
 * eggs survive. Each move stops the game, starts it with the other edition's modules and lets a
 * moment pass. Combinations that cannot work together must stop the start with an error that names
 * the module concerned.
 */
#include "tesselund/platform/error.h"
#include "tests/games5/default/mods/mobs/editions.h"

namespace tesselund::testing {
namespace {

using ::testing::AllOf;
using ::testing::ThrowsMessage;

class Switching : public PackTest {
protected:
    void switch_to(Edition edition) {
        stop();
        play(creatures_of(edition));
        // Gives the restarted world time to bring back its creatures before they are counted.
        step(0.1);
    }
};

TEST_F(Switching, BothFrameworksAtOnceStopTheStart) {
    EXPECT_THAT(
        [&] {
            play({mobs::module(), mobs_ortavo::module()});
        },
        ThrowsMessage<Error>(HasSubstr("mobs_ortavo")));
}

TEST_F(Switching, ANewerPackWithTheOlderModStopsTheStart) {
    for (const Module& pack : {mobs_animal::module(), mobs_monster::module(), mobs_npc::module()}) {
        EXPECT_THAT(
            [&] {
                play({mobs::module(), pack});
            },
            ThrowsMessage<Error>(
                AllOf(HasSubstr(pack.name), HasSubstr("older creature mod \"mobs\""))));
    }
}

TEST_F(Switching, EveryOlderCreatureAndEggArrivesInTheNewerPacks) {
    play(creatures_of(Edition::older));
    // The names are copied, because the registry they come from is gone after the switch.
    Texts older_names;
    for (const auto& [name, item] : core().items.registered_items()) {
        if (core().entities.find(name)) older_names.push_back(name);
    }
    ASSERT_THAT(older_names, SizeIs(32));
    for (const std::string& name : older_names) {
        add(name);
        ann.give(name);
    }

    switch_to(Edition::newer);
    EXPECT_THAT(entities(), SizeIs(32));
    for (const std::string& name : older_names) {
        const std::string twin(core().items.resolve_alias(name));
        EXPECT_THAT(twin, StartsWith("mobs_"));
        // Exactly one creature for each twin also shows that no two older names lead to the same
        // newer one.
        EXPECT_THAT(entities(twin), SizeIs(1)) << name;
        EXPECT_EQ(ann.count(twin), 1) << name;
    }
}

TEST_F(Switching, NewerCreaturesAndEggsWaitOutTheOlderModUnharmed) {
    play(creatures_of(Edition::newer));
    mobs::set_name(add("mobs_animal:cow", "ann"), "Daisy");
    ann.hold("mobs_animal:kitten 3");

    switch_to(Edition::older);
    // Under the older mod the cow is absent, not converted; her owner, her name and the eggs in
    // hand must all be there again after the second switch.
    EXPECT_THAT(entities(), IsEmpty());
    // The cow's block must be written anew, for there to be a chance of losing her.
    set(nearest_cell(SPOT).below(2), "default:stone");

    switch_to(Edition::newer);
    ASSERT_THAT(entity_names(), ElementsAre("mobs_animal:cow"));
    EXPECT_EQ(entities()[0].entity<mobs::MobEntity>()->owner, "ann");
    EXPECT_EQ(entities()[0].get_nametag().text, "Daisy");
    EXPECT_EQ(ann.wielded(), "mobs_animal:kitten 3");
}

}  // namespace
}  // namespace tesselund::testing
