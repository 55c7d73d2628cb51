/*
 * Registers a few recipes, some with ingredients that nothing can supply, and checks which errors
 * appear with mod_debugging on and that none appear without it.
 */
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using RecipeChecker = GameTest;

void register_recipes(Core& core) {
    core.items.register_craftitem("test:plank", {.groups = {{"wood", 1}, {"flat", 1}}});
    core.items.register_craftitem("test:rock", {.groups = {{"hard", 1}}});
    core.items.register_alias("board", "test:plank");
    core.items.register_alias("ghost", "test:gone");
    // No error comes from this recipe: board is an alias of the plank, and the plank has both
    // groups, wood and flat.
    core.crafts.register_shaped("test:plank 4", {{"", "board"}, {":test:rock", "group:wood,flat"}});
    // No single item is in both wood and hard, and ghost leads to an item that is not registered.
    // With the unregistered result, that makes three errors.
    core.crafts.register_shapeless("test:table 2", {"group:wood,hard", "ghost"});
    core.crafts.register_fuel("test:coal", 5);
}

TEST_F(RecipeChecker, ReportsMissingItemsOnceWithWhereTheRecipeIsFrom) {
    start({test_module(register_recipes)}, {{"mod_debugging", "true"}});
    step(1);
    EXPECT_THAT(take_errors(), ElementsAre("missing item test:table in recipe for test:table",
                                           "missing item group:wood,hard in recipe for test:table",
                                           "missing item test:gone in recipe for test:table"));
    EXPECT_THAT(console(), Contains(HasSubstr("mod_debugging_test.cpp:")).Times(3));
}

TEST_F(RecipeChecker, IsOffByDefault) {
    start({test_module(register_recipes)});
    step();
    EXPECT_THAT(take_errors(), IsEmpty());
}

}  // namespace
}  // namespace tesselund::testing
