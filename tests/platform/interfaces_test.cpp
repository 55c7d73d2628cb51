// An engine calls its own classes as the game calls the interfaces: the short forms of the calls
// with defaults work on a class that implements only the full forms.
#include "tesselund/platform/core.h"

namespace tesselund::testing {
namespace {

// Overrides only the full do_ forms. As these have other names than the calls, they do not hide
// the short forms inherited from World; an override named set_node would hide all its overloads.
// No bodies are needed, since nothing here is ever called.
struct EngineWorld : World {
    bool do_set_node(Cell, NodeRecord, Speed) override;
    bool do_set_node(Cell, std::string_view name, int param2, Speed) override;
    bool do_remove_node(Cell, Speed) override;
    int do_set_node_level(Cell, int level, Compress) override;
    std::optional<int> do_get_node_light(Cell, std::optional<double> time_of_day) override;
    std::optional<Cell> do_find_sight_blocker(Position from, Position to,
                                              double step) const override;
    void do_place_schematic(Cell corner, const std::string& path, Rotation, bool force) override;
    void do_forceload_block(Cell, bool forced) override;
};

// The search hook fills a vector given by reference, while the short call below passes none.
struct EngineObjects : Objects {
    ObjectRef do_add_entity(Position pos, std::string_view name,
                            std::string_view staticdata) override;
    void do_get_objects_inside_radius(Position centre, double radius,
                                      std::vector<ObjectRef>& found) override;
};

struct EngineCrafting : Crafting {
    std::optional<CraftResult> do_get_craft_result(CraftMethod, const ItemList& input,
                                                   int width) override;
};

struct EngineStatistics : Statistics {
    void do_add(std::string_view key, std::string_view player, double amount) override;
};

// The name is optional, so that the call without arguments has something to pass on.
struct EngineServer : Server {
    void do_notify_authentication_modified(std::optional<std::string_view> name) override;
    bool do_kick_player(std::string_view name, std::string_view reason) override;
};

// The calls are compiled but not run. Outside a template a call that does not fit is an error at
// that very line, rather than a requirement that turns out false, so the compiler names the broken
// short form. One call goes through a const world, which holds find_sight_blocker to being const.
static_assert(requires(EngineWorld & world, const EngineWorld& seen, Cell cell, NodeRecord node) {
    world.set_node(cell, node);
    world.set_node(cell, "default:stone");
    world.set_node(cell, "default:stone", 3);
    world.remove_node(cell);
    world.set_node_level(cell, 2);
    world.get_node_light(cell);
    seen.find_sight_blocker(Position{}, Position{1, 0, 0});
    world.place_schematic(cell, "hut.txt", Rotation::none);
    world.forceload_block(cell);
});

// Width, staticdata, amount, name and reason are left out here, so a lost default stops the build.
static_assert(requires(EngineObjects & objects, EngineCrafting& crafting,
                       EngineStatistics& statistics, EngineServer& server) {
    objects.add_entity(Position{}, "mobs:sheep");
    objects.get_objects_inside_radius(Position{}, 2.0);
    crafting.get_craft_result(CraftMethod::normal, ItemList{});
    statistics.add("dig", "ann");
    server.notify_authentication_modified();
    server.kick_player("ann");
});

}  // namespace
}  // namespace tesselund::testing
