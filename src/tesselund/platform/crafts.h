// Recipes, and the host's service that matches them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/item_stack.h"
#include "tesselund/platform/text.h"

namespace tesselund {

class Modules;

// As a default argument, the place of the call.
struct SourcePlace {
    const char* file;
    int line;

    static SourcePlace here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

enum class CraftType { shaped, shapeless, cooking, fuel, toolrepair };

// An item that is used up leaves another in its place.
struct Replacement {
    std::string used, left;
};

inline constexpr double DEFAULT_COOKTIME = 3;

struct CraftRecipe {
    CraftType type = CraftType::shaped;
    // An item string; "" for fuel and tool repair.
    std::string output;
    // Rows of names, "group:" names and "" for gaps. A shapeless recipe is one row, and cooking
    // and fuel one row of one name.
    std::vector<Texts> recipe;
    std::optional<double> cooktime, burntime;
    std::vector<Replacement> replacements;
    // A fraction of the full wear that tool repair adds.
    std::optional<double> additional_wear;

    // Set by the registration: the module, and the file and line.
    std::string mod_origin, from;
};

class Crafts {
public:
    explicit Crafts(const Modules& modules) : modules_(modules) {}

    void register_craft(CraftRecipe recipe, SourcePlace = SourcePlace::here());
    // Short forms of the above.
    void register_shaped(std::string_view output, std::vector<Texts> rows,
                         SourcePlace = SourcePlace::here());
    void register_shapeless(std::string_view output, Texts items,
                            SourcePlace = SourcePlace::here());
    void register_cooking(std::string_view output, std::string_view input,
                          std::optional<double> cooktime = {}, SourcePlace = SourcePlace::here());
    void register_fuel(std::string_view input, double burntime, SourcePlace = SourcePlace::here());

    const std::vector<CraftRecipe>& registered_crafts() const { return recipes_; }

private:
    const Modules& modules_;
    std::vector<CraftRecipe> recipes_;
};

enum class CraftMethod { normal, cooking, fuel };

struct CraftResult {
    // Empty for fuel.
    ItemStack item;
    // Seconds of cooking or of burning.
    double time = 0;
    // The input after one use. A replacement takes the slot of its item where that ran out.
    ItemList decremented_input;
    // The other replacements, which the caller must put somewhere.
    ItemList replacements;
};

class Crafting {
public:
    virtual ~Crafting() = default;

    // `input` is a grid of that width, row by row. A recipe that names its items wins over one
    // that names groups, and of equals the last registered.
    std::optional<CraftResult> get_craft_result(CraftMethod method, const ItemList& input,
                                                int width = 1) {
        return do_get_craft_result(method, input, width);
    }

protected:
    virtual std::optional<CraftResult> do_get_craft_result(CraftMethod, const ItemList& input,
                                                           int width) = 0;
};

}  // namespace tesselund
