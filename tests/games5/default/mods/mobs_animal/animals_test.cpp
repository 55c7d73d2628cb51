/*
 * Plays scenes in which ann uses items on single animals, then reads the outcome from her hand,
 * the chat, the drops and the entities' properties. A test starts its game with play_with() before
 * it adds an animal. A `MobEntity&` is good until its animal is replaced or the game restarts, so
 * tests that go past such a point keep an ObjectRef, which turns false once its object is gone, or
 * look the entity up again by name.
 */
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"
#include "tesselund/games5/default/mods/mobs_ortavo/breeding.h"
#include "tesselund/games5/default/mods/wool/wool.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {
namespace {

using mobs::MobEntity;

class Animals : public PackTest {
protected:
    void play_with(std::vector<Module> modules, SettingList settings = {}) {
        modules.push_back(mobs_ortavo::module());
        modules.push_back(mobs_animal::module());
        play(std::move(modules), std::move(settings));
    }
};

TEST_F(Animals, AnybodyNetsABeeButOnlyTheOwnerACow) {
    play_with({});
    const ObjectRef bee = add("mobs_animal:bee").object;
    ann.hold("mobs:net");
    // One try need not catch the bee, so she gets up to 15. The loop must end as soon as the bee
    // is gone, since a further click would go to a removed object.
    for (int tries = 0; tries < 15 && bee; ++tries) ann.rightclick(bee);
    EXPECT_EQ(ann.count("mobs_animal:bee"), 1);

    // Drops what the netting may have said, so that the chat below holds just the two refusals, in
    // the order of the clicks.
    forget_events();
    click(add("mobs_animal:cow"), "mobs:magic_lasso");
    click(add("mobs_animal:cow", "bob"), "mobs:magic_lasso");
    EXPECT_THAT(ann.chat(), ElementsAre("Not tamed!", "bob is owner!"));
}

TEST_F(Animals, AreTamedByTheirCountOfFeedings) {
    play_with({});
    const struct {
        const char *kind, *food;
        int feedings;
    } diets[] = {
        {"bunny", "farming:carrot", 4},      {"chicken", "farming:seed_cotton", 8},
        {"cow", "farming:wheat", 8},         {"kitten", "mobs:rat", 4},
        {"sheep_red", "default:grass_5", 8}, {"pumba", "default:apple", 8},
    };
    for (const auto& diet : diets) {
        MobEntity& animal = add(concat("mobs_animal:", diet.kind));
        ann.hold(concat(diet.food, " 20"));
        // Stops at the feeding that tames, so what is missing from the 20 is the number of
        // feedings: a bunny leaves 16 carrots, and 20 - 16 = 4. An animal that is never tamed ends
        // the loop at 20 and fails the comparison.
        for (int fed = 0; fed < 20 && !animal.tamed; ++fed) ann.rightclick(animal.object);
        EXPECT_EQ(20 - ann.object().get_wielded_item().count(), diet.feedings) << diet.kind;
        EXPECT_TRUE(animal.horny) << diet.kind;
    }
}

TEST_F(Animals, ACowGivesMilkOnceAndACalfNever) {
    // Creative mode does not spare the bucket: of the two, one is left after the milking.
    play_with({bucket::module()}, {{"creative_mode", "true"}});
    MobEntity& cow = add("mobs_animal:cow");
    cow.child = true;
    click(cow, "bucket:bucket_empty 2");
    EXPECT_EQ(ann.count("mobs:bucket_milk"), 0);

    cow.child = false;
    ann.rightclick(cow.object);
    // The second click is the one refused. The single chat line also shows that the calf's refusal
    // above was silent.
    ann.rightclick(cow.object);
    EXPECT_EQ(ann.count("mobs:bucket_milk"), 1);
    EXPECT_EQ(ann.wielded(), "bucket:bucket_empty");
    EXPECT_THAT(ann.chat(), ElementsAre("Cow already milked!"));
}

TEST_F(Animals, MilkThatFindsNoRoomFallsByTheCow) {
    play_with({bucket::module()});
    ann.inventory().set_list("main", ItemList(32, core().items.stack("default:dirt")));
    // Two buckets, because with one the milking would empty the hand's slot and the milk would
    // find room there.
    click(add("mobs_animal:cow"), "bucket:bucket_empty 2");
    ASSERT_THAT(dropped_items(), ElementsAre(Pair("mobs:bucket_milk", 1)));
    EXPECT_EQ(entities("__builtin:item")[0].get_pos(), SPOT.above(0.5));
}

TEST_F(Animals, ASheepIsShornOnceAndAFullMealRegrowsItsWool) {
    play_with({dye::module(), wool::module()});
    MobEntity& sheep = add("mobs_animal:sheep_dark_green");
    const Texts fleece = sheep.object.get_properties().textures;
    click(sheep, "mobs:shears");
    // A shorn sheep must not wear the shears again: 650 is the wear of one shearing, and a second
    // would add to it.
    ann.rightclick(sheep.object);
    EXPECT_EQ(ann.wielded(), "mobs:shears 1 650");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("wool:dark_green", ::testing::AnyOf(1, 2, 3))));

    ann.hold("farming:wheat 8");
    for (int fed = 0; fed < 8; ++fed) {
        // Checked before each meal, so the sheep is seen shorn after 0 to 7 meals, and the eighth
        // alone brings the wool back.
        EXPECT_EQ(sheep.object.get_properties().mesh, "mobs_sheep_shaved.b3d");
        ann.rightclick(sheep.object);
    }
    EXPECT_EQ(sheep.object.get_properties().mesh, "mobs_sheep.b3d");
    EXPECT_EQ(sheep.object.get_properties().textures, fleece);
}

TEST_F(Animals, ASheepThatWakesUpShornGrazesItsWoolBack) {
    play_with({dye::module(), wool::module()});
    click(add("mobs_animal:sheep_white"), "mobs:shears");
    restart();
    join("ann");
    step();
    // The restart ended the old entity, so it is looked up anew. Its shorn look has to come from
    // what was saved.
    MobEntity& sheep = *entities("mobs_animal:sheep_white").at(0).entity<MobEntity>();
    EXPECT_THAT(sheep.object.get_properties().textures, ElementsAre("mobs_sheep_shaved.png"));

    // The sheep is halted and the grass set right under it. replace() is then called directly,
    // with no world step between the bites, so the sheep cannot leave the grass. One bite need not
    // succeed, hence the many.
    sheep.object.set_velocity({});
    set(nearest_cell(sheep.object.get_pos()).below(), "default:grass_4");
    for (int bites = 0; bites < 200; ++bites) mobs::replace(sheep);
    EXPECT_THAT(sheep.object.get_properties().textures, ElementsAre(HasSubstr("#abababc0")));
}

TEST_F(Animals, OnlyTheOwnerDyesAWoollyAdult) {
    play_with({dye::module()});
    click(add("mobs_animal:sheep_white"), "dye:red");
    click(add("mobs_animal:sheep_white", "bob"), "dye:red");
    MobEntity& sheep = add("mobs_animal:sheep_white", "ann");
    click(sheep, "dye:ultraviolet");
    // Raises one flag at a time and lowers it again, so each refusal has a single cause. The sheep
    // is ann's by now, which rules out ownership as the reason.
    for (bool* obstacle : {&sheep.child, &sheep.gotten}) {
        *obstacle = true;
        click(sheep, "dye:red");
        *obstacle = false;
    }
    // The sheep of nobody, of bob and of ann are all still white, and none of the refusals says a
    // word.
    EXPECT_THAT(entities("mobs_animal:sheep_white"), SizeIs(3));
    EXPECT_THAT(ann.chat(), IsEmpty());

    click(sheep, "dye:dark_grey 2");
    // Dyeing replaces the entity: one white sheep fewer, one dark grey more. `sheep` refers to the
    // replaced one and must not be used from here on. Tameness and owner have to be carried over
    // to the successor.
    EXPECT_THAT(entities("mobs_animal:sheep_white"), SizeIs(2));
    const MobEntity& dyed = *entities("mobs_animal:sheep_dark_grey").at(0).entity<MobEntity>();
    EXPECT_TRUE(dyed.tamed);
    EXPECT_EQ(dyed.owner, "ann");
    EXPECT_EQ(ann.wielded(), "dye:dark_grey");
}

TEST_F(Animals, ASheepDyedInItsOwnColourIsMadeAnew) {
    play_with({dye::module()});
    const ObjectRef sheep = add("mobs_animal:sheep_white", "ann").object;
    ann.hold("dye:white 2");
    ann.rightclick(sheep);
    // The name is the same before and after, so the dead reference is what shows that the sheep
    // was replaced.
    EXPECT_FALSE(sheep);
    EXPECT_THAT(entity_names(), ElementsAre("mobs_animal:sheep_white"));
    EXPECT_EQ(ann.wielded(), "dye:white");
}

TEST_F(Animals, ASheepStaysAndTheDyeIsKeptWhenNoSuccessorCanBeMade) {
    struct Stillborn : Entity {
        // Removes itself while it is being added, so whoever asks for a red sheep ends up with
        // none.
        void on_activate(std::string_view, double) override { object.remove(); }
    };
    play_with({dye::module(), test_module([](Core& core) {
                   core.entities.register_entity(":mobs_animal:sheep_red", {.create = [] {
                                                     return std::make_unique<Stillborn>();
                                                 }});
               })});
    click(add("mobs_animal:sheep_white", "ann"), "dye:red");
    // Neither the old sheep nor the dye may be given up before the successor is known to exist.
    EXPECT_THAT(entity_names(), ElementsAre("mobs_animal:sheep_white"));
    EXPECT_EQ(ann.wielded(), "dye:red");
}

TEST_F(Animals, ALavaOrbTurnsABunnyIntoAMonsterUntilItDies) {
    play_with({});
    fill(Area::between({14, 0, 14}, {26, 0, 26}), "default:stone");
    MobEntity& bunny = add("mobs_animal:bunny");
    // Kept from before the orb, to compare with the young one's look further down.
    const Texts kind_look = bunny.base_texture;
    click(bunny, "mobs:lava_orb");
    EXPECT_EQ(ann.wielded(), "");
    EXPECT_THAT(bunny.object.get_properties().textures, ElementsAre("mobs_bunny_evil.png"));

    step(2.5);
    EXPECT_EQ(bunny.health, 20);
    mobs::punch_fleshy(bunny.object, ann.object(), 1);
    EXPECT_EQ(bunny.health, 4);

    restart();
    join("ann");
    step();
    const ObjectRef back = entities("mobs_animal:bunny").at(0);
    EXPECT_EQ(back.entity<MobEntity>()->type, mobs::MobType::monster);
    EXPECT_THAT(back.get_properties().textures, ElementsAre("mobs_bunny_evil.png"));

    // Its young look like the bunny that it was.
    MobEntity& evil = *back.entity<MobEntity>();
    MobEntity& mate = add("mobs_animal:bunny");
    // The steps since the restart may have moved it, and the pair has to be close together to
    // breed.
    evil.object.set_pos(SPOT);
    evil.horny = mate.horny = true;
    mobs::breed(evil);
    step(6);
    const std::vector<ObjectRef> bunnies = entities("mobs_animal:bunny");
    ASSERT_THAT(bunnies, SizeIs(3));
    // The list ends with the newest, after the two parents. The young one takes the look stored in
    // base_texture, not the evil one its parent wears.
    EXPECT_EQ(bunnies[2].get_properties().textures, kind_look);
    // The next game starts from this saved world with other settings. Of its three bunnies the
    // evil one counts as a monster and is gone there, which leaves the mate and the young one.
    save();

    start({default_::module(), mobs_ortavo::module(), mobs_animal::module()},
          {{"only_peaceful_mobs", "true"}});
    join("ann");
    step();
    EXPECT_THAT(entity_names(), ElementsAre("mobs_animal:bunny", "mobs_animal:bunny"));
}

// Whatever colour a new bunny would draw, a young one has its parent's, after a restart too, and
// keeps it when it grows up.
TEST_F(Animals, AYoungBunnyKeepsItsParentsColour) {
    for (const char* colour :
         {"mobs_bunny_grey.png", "mobs_bunny_brown.png", "mobs_bunny_white.png"}) {
        SCOPED_TRACE(colour);
        play_with({});
        fill(Area::between({14, 0, 14}, {26, 0, 26}), "default:stone");
        MobEntity& mother = add("mobs_animal:bunny");
        MobEntity& father = add("mobs_animal:bunny");
        // Only the mother gets the colour under test. The father keeps the one he drew, so the
        // young one must follow the animal that breed() is called on.
        mother.base_texture = {colour};
        mother.horny = father.horny = true;
        mobs::breed(mother);
        step(6);
        restart();
        join("ann");
        step();
        const std::vector<ObjectRef> bunnies = entities("mobs_animal:bunny");
        // Found by its flag, so the test does not depend on the order in which the saved bunnies
        // come back.
        const auto young = std::ranges::find_if(
            bunnies, [](ObjectRef bunny) { return bunny.entity<MobEntity>()->child; });
        ASSERT_NE(young, bunnies.end());
        MobEntity& child = *young->entity<MobEntity>();
        EXPECT_THAT(child.object.get_properties().textures, ElementsAre(colour));
        while (child.child) mobs::breed(child);
        // breed() also ages a young animal, so the loop above calls it until the child flag falls
        // instead of letting the world run that long.
        EXPECT_THAT(child.object.get_properties().textures, ElementsAre(colour));

        // Empties the world and saves it that way, or this round's bunnies could turn up in the
        // next colour's.
        for (const ObjectRef bunny : entities()) bunny.remove();
        step();
        save();
    }
}

TEST_F(Animals, CreativeModeSparesTheOrbButNotTheShears) {
    play_with({dye::module(), wool::module()}, {{"creative_mode", "true"}});
    click(add("mobs_animal:bunny"), "mobs:lava_orb");
    EXPECT_EQ(ann.wielded(), "mobs:lava_orb");
    click(add("mobs_animal:sheep_white"), "mobs:shears");
    EXPECT_EQ(ann.wielded(), "mobs:shears 1 650");
}

}  // namespace
}  // namespace tesselund::testing
