/*
 * Registers the cat and rainbow nodes and connects their placement to the rest of the game. Nodes
 * come first, then a hook that sows trails in each generated chunk, and the same functions are
 * lent to the default mod for its own callers.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/nyancat/nyancat.h"

namespace tesselund::nyancat {
namespace {

// Fills in what both nodes share. For the word "nyancat" the node is "nyancat:nyancat", and the
// names "default:nyancat" and plain "nyancat" lead to it as aliases.
void register_part(Core& core, std::string_view word, NodeDefinition node) {
    const std::string name = concat("nyancat:", word);
    node.paramtype2 = ParamType2::facedir;
    node.is_ground_content = false;
    node.groups = {{"cracky", 2}};
    node.sounds = default_::node_sound_defaults();
    core.items.register_node(name, std::move(node));
    core.crafts.register_fuel(name, 1);
    core.items.register_alias(concat("default:", word), name);
    core.items.register_alias(word, name);
}

void load_nodes(Core& core) {
    const Tile side = "nyancat_side.png";
    register_part(core, "nyancat",
                  {.description = "Nyan Cat",
                   .tiles = {side, side, side, side, "nyancat_back.png", "nyancat_front.png"},
                   .legacy_facedir_simple = true});
    const Tile lengthwise = "nyancat_rainbow.png^[transformR90";
    register_part(core, "nyancat_rainbow",
                  {.description = "Nyan Cat Rainbow",
                   .tiles = {lengthwise, lengthwise, "nyancat_rainbow.png"}});
}

void load_generation(Core& core) {
    core.hooks.on_generated.add([&core](const GeneratedChunk& chunk) {
        generate(core, chunk.area.min, chunk.area.max, chunk.seed);
    });
    auto& base = core.modules.get<default_::Default>();
    // Both bound functions hold a reference to the core, not a copy, so it must outlive them.
    base.make_nyancat = std::bind_front(place, std::ref(core));
    base.generate_nyancats = std::bind_front(generate, std::ref(core));
}

void load(Core& core) {
    load_nodes(core);
    load_generation(core);
}

}  // namespace

Module module() {
    // The dependency has default loaded first, which load_generation needs when it fetches that
    // module.
    return {.name = "nyancat", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::nyancat
