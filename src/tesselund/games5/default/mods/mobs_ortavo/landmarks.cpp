/*
 * Looks up nodes, groups and node sets by name once, so that later tests can compare ids. The
 * constructor does this from its parameter, as items_ is declared late and is not yet set at that
 * point. Only the fence table grows afterwards, inside is_fence.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/landmarks.h"

namespace tesselund::mobs {

Landmarks::Landmarks(Items& items)
    : air(items.node("air")),
      dirt(items.node("default:dirt")),
      snow(items.node("default:snow")),
      flame(items.node("fire:basic_flame")),
      flammable(items.group("flammable")),
      unbreakable(items.group("unbreakable")),
      liquid(items.node_set({"group:liquid"})),
      water(items.node_set({"group:water"})),
      lava_or_fire(items.node_set({"group:lava", "fire:basic_flame", "fire:permanent_flame"})),
      blast_proof(items.node_set(
          {"air", "ignore", "default:obsidian", "default:obsidianbrick", "default:chest_locked"})),
      chests(items.node_set({"default:chest", "3dchest:chest", "bones:bones"})),
      items_(items) {}

bool Landmarks::is_fence(NodeRecord node) {
    // Names keep coming after the framework has loaded, so the table catches up when it must.
    if (node.id() >= fences_.size()) {
        // Starting at the current size keeps each index equal to its id. With 100 entries and 130
        // contents, a query for id 120 adds 100 to 129.
        for (std::size_t id = fences_.size(); id < items_.content_count(); ++id) {
            const std::string& name = items_.content(ContentId(id)).name;
            fences_.push_back(contains(name, "fence") || contains(name, "gate"));
        }
    }
    return fences_[node.id()];
}

}  // namespace tesselund::mobs
