/*
 * Records the node changes of a named actor and undoes them on request. A change waits in memory,
 * with the node's old state, until a save writes it to the database; searches read both places.
 * set_actor has to come before the changes, since nothing is recorded without an actor, and
 * node_changing before the node is altered, since the old state is read from the world. Once the
 * save has succeeded, mark_saved must follow write, or the next save would write the same changes
 * again.
 */
#include "tesselund/host/server/rollback_record.h"

#include "tesselund/host/storage/bytes.h"

namespace tesselund::host {
namespace {

bool holds_items(const Metadata& metadata) {
    return std::ranges::any_of(metadata.inventory, [](const auto& list) {
        return !std::ranges::all_of(list.second, &ItemStack::is_empty);
    });
}

}  // namespace

void RollbackRecord::set_actor(std::string actor) {
    // The setting is looked at here and not at each change, so switching it takes effect with the
    // next actor set.
    actor_ = !actor.empty() && is_recording() ? std::move(actor) : "";
}

void RollbackRecord::record(Cell cell, ContentId id, int param2) {
    const NodeRecord old_node = core_.world.get_node(cell);
    // Setting a node to what it already is leaves no entry; a new param2 alone does.
    if (old_node.id() == id && old_node.param2 == param2) return;
    // Its items went to somebody when the node did, so only their empty slots come back.
    Metadata metadata = core_.world.get_meta(cell).to_table();
    for (auto& [name, list] : metadata.inventory) list = ItemList(list.size());
    ByteWriter writer;
    writer.put_metadata(metadata);
    unsaved_.push_back(
        {{cell, actor_, core_.clock.now(), old_node.name(), core_.items.content(id).name},
         old_node.param2,
         writer.bytes()});
}

std::vector<RollbackRecord::Change> RollbackRecord::newest_first(
    double seconds, const std::function<bool(const RollbackAction&)>& is_wanted) {
    // At time 1000 with 60 seconds asked for, changes from 940 on count, 940 included.
    const double since = double(core_.clock.now()) - seconds;
    std::vector<Change> changes;
    Rows row = database_.query(
        "SELECT x, y, z, actor, time, old_node, new_node, old_param2, old_metadata FROM "
        "node_changes WHERE time >= ? ORDER BY id",
        since);
    while (row.next()) {
        const Cell cell = nearest_cell({row.number(0), row.number(1), row.number(2)});
        RollbackAction action = {cell, row.bytes(3), row.whole(4), row.bytes(5), row.bytes(6)};
        if (is_wanted(action))
            changes.push_back({std::move(action), int(row.whole(7)), row.bytes(8)});
    }
    // These are later than the saved rows, so they go behind them: saved A, B and unsaved C give
    // A, B, C, and the reversal C, B, A. Times are whole seconds and may tie, which is why the
    // order rests on the id and the place in the list.
    for (const Change& change : unsaved_) {
        if (double(change.action.time) >= since && is_wanted(change.action))
            changes.push_back(change);
    }
    std::ranges::reverse(changes);
    return changes;
}

std::optional<std::vector<RollbackAction>> RollbackRecord::get_node_actions(Cell centre, int range,
                                                                            double seconds,
                                                                            int limit) {
    // No value means that the recording is off; an empty list means that nothing was found.
    if (!is_recording()) return {};
    const Area area = Area::around(centre, std::clamp(range, 0, 2 * MAP_LIMIT));
    std::vector<RollbackAction> actions;
    for (Change& change : newest_first(
             seconds, [&](const RollbackAction& action) { return area.contains(action.cell); })) {
        // The newest come first, so the limit drops the oldest. The signed size makes a limit of 0
        // or less give an empty list.
        if (std::ssize(actions) < limit) actions.push_back(std::move(change.action));
    }
    return actions;
}

RollbackOutcome RollbackRecord::revert_actions_by(std::string_view actor, double seconds) {
    // Were the way back from one's own changes recorded, each repetition would double the record.
    const std::string caller = actor_;
    if (caller == actor) actor_.clear();
    RollbackOutcome outcome = {.success = true};
    // The order matters: if the actor made a into b and then b into c, undoing the later change
    // puts b back, which the earlier one must find there. The list is a copy, so whatever joins
    // unsaved_ meanwhile does not disturb the loop.
    for (const Change& change : newest_first(
             seconds, [&](const RollbackAction& action) { return action.actor == actor; })) {
        const RollbackAction& action = change.action;
        const std::optional<std::string> obstacle = revert(change);
        const std::string deed = concat(action.cell, " ", action.old_node, " -> ", action.new_node);
        outcome.log.push_back(obstacle ? concat("Could not revert ", deed, ": ", *obstacle)
                                       : "Reverted " + deed);
        // One obstacle makes the whole outcome a failure, but the remaining changes are still
        // tried.
        outcome.success &= !obstacle;
    }
    actor_ = caller;
    if (outcome.log.empty()) outcome.log.emplace_back("Nothing to revert.");
    return outcome;
}

// Gives what stands in the way, if anything.
std::optional<std::string> RollbackRecord::revert(const Change& change) {
    const RollbackAction& action = change.action;
    loader_.load(block_of(action.cell));
    const NodeRecord node = core_.world.get_node(action.cell);
    const MetadataRef meta = core_.world.get_meta(action.cell);
    // The recorded name may have become an alias since, so it is resolved before it is compared.
    if (node.name() != core_.items.resolve_alias(action.new_node))
        return concat("it is now ", node.name());
    if (holds_items(meta.to_table())) return "it holds items";
    // Without callbacks: what they did the first time has entries of its own.
    VoxelBuffer buffer = core_.world.read_voxels({action.cell, action.cell});
    buffer.set(action.cell, core_.items.content_id(action.old_node), change.old_param2);
    core_.world.write_voxels(buffer);
    Metadata metadata = ByteReader(change.old_metadata).get_metadata(core_.items);
    if (metadata != Metadata()) meta.from_table(std::move(metadata));
    return {};
}

// Rows go in as the changes happened, with NULL for the id so that the database numbers them;
// newest_first sorts by that number. The list is kept here, so a failed save can be made again.
void RollbackRecord::write() {
    for (const auto& [action, old_param2, old_metadata] : unsaved_) {
        database_.execute("INSERT INTO node_changes VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          action.time, action.actor, action.cell.x, action.cell.y, action.cell.z,
                          action.old_node, old_param2, old_metadata, action.new_node);
    }
}

}  // namespace tesselund::host
