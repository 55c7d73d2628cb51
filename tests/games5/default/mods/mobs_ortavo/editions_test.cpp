// Every difference between the two editions: one scene, played under each.
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

// The scene receives a Paddock that is not open yet and has its edition set, and returns what it
// saw as text. As play is a plain function pointer, the scenes can't capture anything.
struct Difference {
    const char* name;
    std::string newer, older;
    std::string (*play)(Paddock&);
};

// Each animation starts at its own tens: stand 0, walk 10, run 20, punch 30, punch2 40, shoot 50.
MobAnimation all_animations() {
    // The numbers are pairs of first and last frame, in the order listed above.
    return {0, 9, 10, 19, 20, 29, 30, 39, 40, 49, 50, 59};
}
// The first frame alone tells which animation runs: 30 means punch, 50 means shoot.
int frame_of(const MobEntity& mob) {
    return mob.object.get_animation().frames.first;
}

// A monster that has just set upon ann, who stands there.
MobEntity& attacker(Paddock& g, Position target) {
    // The kind must be complete before open registers it, so callers choose their monster first
    // and this adds the animation. Nodes around the creature can be placed only after this
    // returns, because open lays the floor.
    g.kind.animation = all_animations();
    g.open();
    g.ann.go(target);
    MobEntity& mob = g.add();
    do_attack(mob, g.ann.object());
    return mob;
}

// Registers one spawning rule for at most two objects around, and gives it.
const AbmDefinition& spawning_rule(Paddock& g, const char* name, Game::SettingList settings = {}) {
    // Runs inside open, while the kinds are being loaded. The rule allows any light from 0 to 15
    // and has a chance of 9, which a setting can replace.
    g.content = [name](Mobs& mobs) {
        mobs.register_spawn(name, {"default:stone"}, 15, 0, 9, 2, 99);
    };
    g.open(std::move(settings));
    // The newest registration is the rule that content has just made.
    return g.core().rules.registered_abms().back();
}

// What a radius of 0 makes of a node that holds an apple.
std::string explode_node(Paddock& g, std::string name, Groups groups) {
    // Capturing by reference is fine here, since open runs this before the function returns. The
    // leading colon allows a name outside the test module's own prefix, such as 3dchest:chest, and
    // is not part of the node's name.
    g.content = [&](Mobs& mobs) { mobs.core.items.register_node(":" + name, {.groups = groups}); };
    g.open();
    g.set({0, 1, 0}, name);
    g.meta({0, 1, 0}).inventory().set_list("main", {{}, g.core().items.stack("default:apple")});
    g.mobs().explosion(HOME, {});
    // Gives the node left at the place and the number of entities lying around, so "air 0" means
    // that the node went and nothing dropped.
    return concat(g.node_at({0, 1, 0}), " ", g.entities().size());
}

const Difference DIFFERENCES[] = {
    {"Difficulty", "20 1", "10 0",
     [](Paddock& g) {
         // The newer edition doubles the health of 10 and gives a damage of 1 to a kind that names
         // none; the older one ignores the setting.
         g.open({{"mob_difficulty", "2"}});
         return concat(g.add().health, " ", g.add().kind.damage);
     }},
    {"DefaultArmour", "6", "10",
     [](Paddock& g) {
         // Without an armour of its own the newer creature takes the full 4, while the older one
         // takes nothing.
         g.kind.armor.reset();
         g.open();
         MobEntity& mob = g.add();
         punch_fleshy(mob.object, g.ann.object(), 4);
         return to_text(mob.health);
     }},
    {"DogshootFieldsShown", "true true", "false false",
     [](Paddock& g) {
         g.open();
         // Looks in two places, the registered fields of the kind and the description of a living
         // creature, as the edition decides about both.
         const Value& kind = g.core().entities.find("test:beast")->fields;
         return concat(kind["dogshoot_count_max"].number().has_value(), " ",
                       g.add().describe()["dogshoot_count"].number().has_value());
     }},
    {"OutsideModules", "HI true", "hi false",
     [](Paddock& g) {
         // Both inner lambdas copy what they need, because the translator is called long after the
         // loading function has ended. The older edition has both modules loaded as well, but asks
         // neither.
         const auto shout = [](std::string_view, const Texts&) { return std::string("HI"); };
         g.outsiders = {{.name = "glossel",
                         .load =
                             [=](Core& core) {
                                 core.modules.emplace<TranslationPackage>().translator_for =
                                     [=](std::string_view) { return shout; };
                             }},
                        {.name = "invisibility", .load = [](Core& core) {
                             core.modules.emplace<Invisibility>().players = {"ann"};
                         }}};
         g.open();
         return concat(g.mobs().translate("hi"), " ", g.mobs().is_invisible(g.ann.object()));
     }},
    {"AliasMob", "offered", "refused",
     [](Paddock& g) -> std::string {
         // The call is made while open loads the kinds, so the older edition's Error comes out of
         // open and the try block has to enclose it.
         g.content = [](Mobs& mobs) { mobs.alias_mob("mobs:beast", "test:beast"); };
         try {
             g.open();
         } catch (const Error&) {
             return "refused";
         }
         return "offered";
     }},
    {"Animations", "0@5 20@15 40@15 50@15 ", "0@15 0@15 0@15 0@15 ",
     [](Paddock& g) {
         g.kind.animation = all_animations();
         // Only standing has a speed of its own; the other three show 15. In the older edition no
         // call moves the creature off frame 0, and the speed of 5 is ignored too.
         g.kind.animation->speed_stand = 5;
         g.open();
         MobEntity& mob = g.add();
         std::string shown;
         using enum AnimationName;
         for (const AnimationName name : {stand, run, punch2, shoot}) {
             set_animation(mob, name);
             shown += concat(frame_of(mob), "@", mob.object.get_animation().speed, " ");
         }
         return shown;
     }},
    {"EndlessLife", "20000", "19999",
     [](Paddock& g) {
         g.kind.lifetimer = 20000;
         g.open();
         MobEntity& mob = g.add();
         // One second is taken off in the older edition, whereas the newer one does not count
         // 20000 down.
         mob.on_step(1);
         return to_text(mob.lifetimer);
     }},
    {"LifeUnderRemoveFarMobs", "180", "179",
     [](Paddock& g) {
         // The creature keeps the default life of 180, which the newer edition stops counting down
         // under this setting.
         g.open({{"remove_far_mobs", "true"}});
         MobEntity& mob = g.add();
         mob.on_step(1);
         return to_text(mob.lifetimer);
     }},
    {"DespawnGuard", "1", "0",
     [](Paddock& g) {
         // The life is already over at the first step. With ann twelve nodes away the newer
         // edition still keeps the creature, and the older one removes it.
         g.kind.lifetimer = 0;
         g.open();
         g.ann.go(east(12));
         g.add();
         g.step();
         return to_text(g.entities().size());
     }},
    {"DoCustom", "50 nil", "2 air",
     [](Paddock& g) {
         // Counts its calls and returns false. In 2.5 seconds the newer edition calls it at each
         // of the 50 steps of 0.05, and the false ends the step before standing_in is filled. The
         // older one calls it about once a second, twice here, and carries on regardless.
         g.kind.do_custom = [](MobEntity& mob, double) {
             mob.extra.set("calls", mob.extra["calls"].whole().value_or(0) + 1);
             return false;
         };
         g.open();
         MobEntity& mob = g.add();
         g.step(2.5);
         return concat(mob.extra["calls"].whole(), " ", mob.standing_in ? "air" : "nil");
     }},
    {"Following", "0", "1",
     [](Paddock& g) {
         g.kind.follow = {"default:apple"};
         g.open();
         g.ann.go(east(4));
         g.ann.hold("default:apple");
         MobEntity& mob = g.add();
         // One pass of a second is enough to decide: the older creature sets off towards the apple
         // at speed 1, the newer one stays put.
         mob.on_step(1);
         return to_text(get_velocity(mob));
     }},
    {"TurnAlongAnAxis", "-90", "0",
     [](Paddock& g) {
         g.open();
         MobEntity& mob = g.add();
         // Starting from 0 makes a missing turn visible. The target lies exactly along x, a case
         // in which the older edition does not turn at all.
         mob.object.set_yaw(0);
         face(mob, east(5));
         return to_text(mob.object.get_yaw() / radians(1));
     }},
    {"JumpThrust", "(0.5,7,0)", "(1.1,7,0)",
     [](Paddock& g) {
         g.open();
         MobEntity& mob = g.add();
         // Both editions lift by 7. The older one also multiplies the sideways speed by 2.2, from
         // 0.5 to 1.1.
         mob.object.set_velocity({0.5, 0, 0});
         do_jump(mob);
         return to_text(mob.object.get_velocity());
     }},
    {"ShunnedLiquid", "lava ", "water ",
     [](Paddock& g) {
         // Lava hurts this kind and water does not. The newer edition turns away from what hurts;
         // the older one turns away from water and walks on towards lava.
         g.kind.lava_damage = 1;
         g.open();
         std::string shunned;
         for (const auto liquid : {"water", "lava"}) {
             g.set({1, 1, 1}, concat("default:", liquid, "_source"));
             MobEntity& mob = g.add();
             // The kind has a walk_chance of 0, so walking is set by hand.
             mob.state = State::walk;
             face(mob, {1, 1, 1});
             mob.on_step(1);
             // Shunning means that the creature now faces directly away from the liquid at (1, 1,
             // 1); the tolerance absorbs rounding in the yaw.
             if (distance(front_of(mob), normalize({-1, 0, -1})) < 1e-9)
                 shunned += concat(liquid, " ");
         }
         return shunned;
     }},
    {"RunawayPasses", "6", "4",
     [](Paddock& g) {
         g.kind.runaway = g.kind.passive = true;
         g.open();
         MobEntity& mob = g.add();
         punch_fleshy(mob.object, g.ann.object(), 1);
         int passes = 0;
         // Counts steps of one second up to and including the one that ends the flight. A creature
         // that never fled would give 0.
         for (; mob.state == State::runaway; ++passes) mob.on_step(1);
         return to_text(passes);
     }},
    {"Prey", "test:beast", "ann",
     [](Paddock& g) {
         g.kind = monster();
         g.kind.attack_animals = true;
         g.kind.specific_attack = Texts{"test:beast"};
         g.open();
         g.ann.go(east(3));
         // The prey is of the hunter's own kind and turned into an animal by hand. Ann is nearer,
         // at 3 nodes against 5, but specific_attack does not name her, which only the newer
         // edition respects.
         g.add(east(-5)).type = MobType::animal;
         MobEntity& mob = g.add();
         mob.on_step(1);
         return to_text(mob.describe()["attack"].text());
     }},
    {"SightThroughMedium", "true", "false",
     [](Paddock& g) {
         g.kind.fly = true;
         // The leaves stand in the middle of the line of sight. The newer edition looks through
         // the node that the creature flies in, and the older one is blocked by it.
         g.kind.fly_in = "default:leaves";
         g.open();
         g.set({2, 1, 0}, "default:leaves");
         return to_text(line_of_sight_water(g.add(), HOME, east(4)));
     }},
    {"Digging", "2", "0",
     [](Paddock& g) {
         g.kind = monster();
         g.kind.pathfinding = Pathfinding::dig_and_build;
         // The offset of 0.1 keeps ann off the x axis, along which the older edition does not
         // turn, as TurnAlongAnAxis shows.
         MobEntity& mob = attacker(g, {6, 1, 0.1});
         g.fill({{-1, 1, -1}, {1, 3, 1}}, "default:wood");
         // Leaves the creature a shaft one node wide and two high, walled in with wood.
         g.fill({{0, 1, 0}, {0, 2, 0}}, "air");
         // Makes the creature appear not to have moved since the last look, so that one long step
         // counts as being stuck. The newer one then digs out two nodes of wood.
         mob.path.lastpos = HOME;
         mob.on_step(3.1);
         return to_text(g.dropped_items()["default:wood"]);
     }},
    {"BlockedExploder", "7", "5",
     [](Paddock& g) {
         g.kind = monster(AttackType::explode);
         MobEntity& mob = attacker(g, east(6));
         // The countdown is already running while ann is six nodes away, far beyond the reach of
         // 2. The speed upwards shows the leap: 7, as in JumpThrust, against 5.
         mob.v_start = true;
         mob.on_step(0.05);
         return to_text(mob.object.get_velocity().y);
     }},
    {"CountdownAnimation", "30", "0",
     [](Paddock& g) {
         g.kind = monster(AttackType::explode);
         // At one node ann is within reach, so the countdown starts. The newer edition shows the
         // punch during it, the older one still stands.
         MobEntity& mob = attacker(g, east(1));
         g.step();
         return to_text(frame_of(mob));
     }},
    {"MeleeAnimationAndCustomAttack", "0 20", "30 17",
     [](Paddock& g) {
         g.kind = monster();
         // Does nothing, so any loss of health comes from the ordinary blow. The newer edition
         // leaves it out and ann keeps 20; the older one deals its damage of 3 as well, which
         // leaves 17.
         g.kind.custom_attack = [](MobEntity&, Position) {};
         MobEntity& mob = attacker(g, east(1));
         g.step();
         const int before_the_blow = frame_of(mob);
         g.step(1.1);
         return concat(before_the_blow, " ", g.ann.object().get_hp());
     }},
    {"ShotAnimation", "50", "30",
     [](Paddock& g) {
         g.kind = monster(AttackType::shoot);
         g.kind.arrow = "test:dart";
         g.kind.shoot_interval = 0;
         // The arrow must be known before the creature shoots, so it is registered along with the
         // kinds.
         g.content = [](Mobs& mobs) { mobs.register_arrow("test:dart", {}); };
         MobEntity& mob = attacker(g, east(6));
         g.step(1);
         return to_text(frame_of(mob));
     }},
    {"DogshootSwitch", "2", "0",
     [](Paddock& g) {
         g.kind = monster(AttackType::dogshoot);
         // Ann is out of reach at six nodes. Switched to melee, the newer creature runs at her
         // with speed 2, while the older one ignores the switch and stands.
         g.kind.dogshoot_switch = DogshootMode::melee;
         MobEntity& mob = attacker(g, east(6));
         g.step();
         return to_text(get_velocity(mob));
     }},
    {"PunchWithoutTool", "[MOBS] mod profiling enabled, damage not enabled", "",
     [](Paddock& g) {
         g.open();
         // Drops what starting the game has logged, so that the console holds the punch's output
         // alone.
         g.forget_events();
         g.add().on_punch({});
         return join(g.console(), "");
     }},
    {"LookWhenHit", "health: 7 of 10||", "|^[colorize:#c9900070|",
     [](Paddock& g) {
         g.open();
         const ObjectRef mob = g.add().object;
         punch_fleshy(mob, mob, 3);
         g.step(0.2);
         // Taken at 0.2 seconds, and the texture again at 0.6: the older edition's tint is there
         // the first time and gone the second. The newer one shows the health in the tag instead
         // of a tint.
         const std::string soon = concat(mob.get_nametag().text, "|", mob.get_texture_mod(), "|");
         g.step(0.4);
         return soon + mob.get_texture_mod();
     }},
    {"CallForHelp", "true true", "true false",
     [](Paddock& g) {
         g.kind.group_attack = true;
         g.kind.view_range = 8;
         g.open();
         g.ann.go(HOME);
         // From the victim at -1 the two are 5 and 7 nodes away, from ann 4 and 6. Both lie within
         // the view range of 8, yet the older edition calls only the nearer one.
         MobEntity &near = g.add(east(4)), &far = g.add(east(6));
         punch_fleshy(g.add(east(-1)).object, g.ann.object(), 1);
         return concat(bool(near.attack), " ", bool(far.attack));
     }},
    // Whether every drop flies sideways at a whole speed of at most 1.
    {"Death", "5 false tnt_smoke.png", "6 true ",
     [](Paddock& g) {
         // Ten drops give twenty sideways speeds, so the newer edition's fractions can't all come
         // out whole by chance.
         g.kind.drops = std::vector<MobDrop>(10, {"default:apple"});
         g.open();
         punch_fleshy(g.add().object, g.ann.object(), 10);
         bool whole = true;
         for (const ObjectRef drop : g.entities()) {
             for (const double speed : {drop.get_velocity().x, drop.get_velocity().z}) {
                 whole = whole && speed == std::round(speed) && std::abs(speed) <= 1;
             }
         }
         return concat(g.entities().at(0).get_velocity().y, " ", whole, " ",
                       join(g.particles(), ""));
     }},
    {"ExploderAndOtherEntities", "false 2", "true 2",
     [](Paddock& g) {
         g.content = [](Mobs& mobs) { mobs.register_arrow("test:dart", {}); };
         g.open();
         // The reference turns false once the dart is removed, which the blast does in the newer
         // edition only. The creature at the centre loses 8 in both.
         const ObjectRef dart = g.mobs().launch(HOME, "test:dart", {})->object;
         MobEntity& mob = g.add();
         entity_physics(g.mobs(), HOME, 1);
         return concat(bool(dart), " ", mob.health);
     }},
    {"Blast", "6 false", "10 true",
     [](Paddock& g) {
         g.open();
         MobEntity& mob = g.add();
         // The newer creature takes the 4 itself and tells the caller not to deal damage; the
         // older one stays at 10 and leaves the damage to the caller.
         const BlastAnswer answer = mob.on_blast(4);
         return concat(mob.health, " ", answer.do_damage);
     }},
    {"KindsThatMaySpawn", "test:beast", "test:ghost",
     [](Paddock& g) {
         // The newer list names the registered kind although no rule mentions it. The older one
         // names what a rule mentions, even an unregistered kind with a chance of 0.
         spawning_rule(g, "test:ghost", {{"test:ghost_chance", "0"}});
         return join(g.mobs().spawning_mobs, " ");
     }},
    {"SpawningRule",
     "test:beast spawning|false|200|[Mobs Ortavo] Chance setting for test:beast changed to 200",
     "|nil|200|[Mobs Ortavo] Chance setting for test:beast is now 200",
     [](Paddock& g) {
         // The setting replaces the chance of 9 in both editions. Only the newer rule has a label
         // and an explicit catch_up.
         const AbmDefinition& rule = spawning_rule(g, "test:beast", {{"test:beast_chance", "200"}});
         return concat(rule.label, "|", rule.catch_up, "|", rule.chance, "|", g.console().back());
     }},
    {"SpawningAtTheObjectLimit", "1", "2",
     [](Paddock& g) {
         const AbmDefinition& rule = spawning_rule(g, "test:beast");
         // Calls the rule directly with 1, 2 and 3 objects around. The limit is 2: the newer
         // edition spawns below it, so once, and the older one also at it, so twice.
         for (const int around : {1, 2, 3}) rule.action({}, g.node({}), {.wider = around});
         return to_text(g.entities().size());
     }},
    {"FailedSpawn", "[mobs] test:beast failed to spawn at (0,1.5,0)",
     "[mobs]test:beast failed to spawn at (0,1.5,0)",
     [](Paddock& g) {
         // A monster under only_peaceful_mobs is certain to be refused, which brings out the
         // message.
         g.kind = monster();
         const AbmDefinition& rule =
             spawning_rule(g, "test:beast", {{"only_peaceful_mobs", "true"}});
         rule.action({}, g.node({}), {});
         return g.console().back();
     }},
    {"UnbreakableNode", "air 0", "test:bedrock 0",
     [](Paddock& g) {
         return explode_node(g, "test:bedrock", {{"unbreakable", 1}});
     }},
    {"ChestWithoutBlastCallback", "air 0", "air 1",
     [](Paddock& g) { return explode_node(g, "3dchest:chest", {}); }},
    {"ArrowOnStep", "0", "1",
     [](Paddock& g) {
         g.content = [](Mobs& mobs) {
             // The on_step is empty, so the timer shows the projectile's own counting: after one
             // step it is still 0 in the newer edition and 1 in the older.
             mobs.register_arrow("test:dart", {.on_step = [](Projectile&, double) {}});
         };
         g.open();
         const Projectile& dart = *g.mobs().launch(HOME, "test:dart", {});
         g.step();
         return to_text(dart.timer);
     }},
    {"ArrowAndFallingNode", "true", "false",
     [](Paddock& g) {
         g.content = [](Mobs& mobs) {
             mobs.register_arrow("test:dart",
                                 {.velocity = 20, .hit_mob = [](Projectile&, ObjectRef) {}});
         };
         g.open();
         // Node and dart start at the same place, so they touch at once. The older dart is used up
         // by the hit, the newer one flies on.
         g.core().objects.add_entity(HOME.above(5), "__builtin:falling_node", "default:sand");
         const ObjectRef dart = g.mobs().launch(HOME.above(5), "test:dart", {})->object;
         g.step();
         return to_text(bool(dart));
     }},
};

class Editions : public ::testing::TestWithParam<Difference> {
protected:
    // Builds a new game for each run, so nothing carries over between the editions. The edition is
    // set before the scene runs because open reads it. Errors are checked here, as a bare Paddock
    // lacks the TearDown of CreatureTest.
    static std::string play(Edition edition) {
        Paddock game;
        game.edition = edition;
        const std::string outcome = GetParam().play(game);
        EXPECT_THAT(game.take_errors(), IsEmpty());
        return outcome;
    }
};

TEST_P(Editions, Differ) {
    EXPECT_EQ(play(Edition::newer), GetParam().newer);
    EXPECT_EQ(play(Edition::older), GetParam().older);
}

// The name of a Difference becomes the name of its test, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Editions, ::testing::ValuesIn(DIFFERENCES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tesselund::testing
