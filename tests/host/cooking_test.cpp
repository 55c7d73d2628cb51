// Cooking and fuel, as a furnace asks for them.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Cooking : public HostTest {
protected:
    void SetUp() override {
        // Sand and log each match two recipes, one by name and one by group, whereas dust and twig
        // match by group alone. The differing results and times tell which recipe was used.
        begin([](Core& core) {
            core.items.register_craftitem("test:sand", {.groups = {{"sandy", 1}}});
            core.items.register_craftitem("test:dust", {.groups = {{"sandy", 1}}});
            core.items.register_craftitem("test:log", {.groups = {{"wood", 1}}});
            core.items.register_craftitem("test:twig", {.groups = {{"wood", 1}}});
            core.crafts.register_cooking("test:lamp", "test:sand", 7);
            core.crafts.register_cooking("test:glass", "group:sandy");
            core.crafts.register_fuel("test:log", 30);
            core.crafts.register_fuel("group:wood", 10);
            // Burning water leaves something behind, which needs the full recipe form with its
            // replacements.
            core.crafts.register_craft({.type = CraftType::fuel,
                                        .recipe = {{"test:water"}},
                                        .burntime = 60,
                                        .replacements = {{"test:water", "test:leaves"}}});
        });
    }
    // The result's item string, its time and what is left of the input; nothing for no recipe.
    std::optional<std::tuple<std::string, double, std::string>> result(CraftMethod method,
                                                                       std::string_view input) {
        // The input is a single slot, which is why only the first remaining stack is read below.
        const std::optional<CraftResult> found =
            core().crafting.get_craft_result(method, {stack(input)});
        if (!found) return std::nullopt;
        return std::tuple(found->item.to_string(), found->time,
                          found->decremented_input.at(0).to_string());
    }
};

TEST_F(Cooking, ANamedItemWinsOverAGroupAndAnUnsetTimeIsTheDefault) {
    using Result = std::tuple<std::string, double, std::string>;
    // One item is used up per result, so 5 leave 4; the named recipe gives the lamp, not the
    // group's glass.
    EXPECT_EQ(result(CraftMethod::cooking, "test:sand 5"), Result("test:lamp", 7, "test:sand 4"));
    EXPECT_EQ(result(CraftMethod::cooking, "test:dust"),
              Result("test:glass", DEFAULT_COOKTIME, ""));
    EXPECT_EQ(result(CraftMethod::fuel, "test:log 2"), Result("", 30, "test:log"));
    EXPECT_EQ(result(CraftMethod::fuel, "test:twig"), Result("", 10, ""));
    // The last water is gone, and the replacement takes its place in the input.
    EXPECT_EQ(result(CraftMethod::fuel, "test:water"), Result("", 60, "test:leaves"));
    // Each method looks at its own recipes only: a log burns but does not cook, and sand cooks but
    // does not burn. An empty input matches nothing.
    for (const auto& [method, input] :
         {std::pair(CraftMethod::cooking, "test:log"), std::pair(CraftMethod::fuel, "test:sand"),
          std::pair(CraftMethod::cooking, "")}) {
        const std::optional<CraftResult> none =
            core().crafting.get_craft_result(method, {stack(input)});
        // No result may come as no value or as an empty item with time 0; both are accepted.
        EXPECT_TRUE(!none || (none->item.is_empty() && none->time == 0)) << input;
    }
}

}  // namespace
}  // namespace tesselund::testing
