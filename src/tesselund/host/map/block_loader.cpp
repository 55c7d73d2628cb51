/*
 * Fetches a block from memory, the database or the generator, in that order, and holds back what
 * its arrival sets off. load queues generated chunks in wanted_ and stored blocks in
 * newly_loaded_; introduce_new_blocks has to follow, to put the chunks into the map, run their
 * generation hooks and then the load-time rules. While hooks run, reach_from_hook shows them
 * blocks of chunks kept aside in unmade_, and hook_writes_ holds their changes until make applies
 * them. A save calls write and, after its success, mark_saved.
 */
#include "tesselund/host/map/block_loader.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/map/search.h"
#include "tesselund/host/storage/block_codec.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/host/storage/world_database.h"

namespace tesselund::host {
namespace {

constexpr Microseconds IDLE_BEFORE_UNLOADING = 30 * SECOND;
// A thin area names few blocks, but each of them brings its whole chunk.
constexpr int MAX_BLOCKS_GENERATED_AT_ONCE = 8 * MAX_BLOCKS_AT_ONCE;
// Sets the hooks' draws apart from those that a module takes from the chunk's seed itself.
constexpr std::uint64_t HOOK_DRAWS = 0x484f4f4b;

// Light, neighbours, times and flags keep their defaults. A uniform layer has no array to hand
// out, so it is copied by its one value.
std::unique_ptr<Block> copy_of(const Block& block) {
    auto copy = std::make_unique<Block>(block.pos);
    block.is_uniform() ? copy->fill(block.id(0)) : copy->assign(block.ids().cells());
    block.param2.is_uniform() ? copy->param2.fill(block.param2[0])
                              : copy->param2.assign(block.param2.cells());
    copy->metadata = block.metadata;
    copy->timers = block.timers;
    copy->sun_above = block.sun_above;
    return copy;
}

}  // namespace

// The hooks of one chunk draw the same numbers whatever was generated or played before, and leave
// the game's own draws as they found them.
class BlockLoader::HookScope {
public:
    HookScope(BlockLoader& loader, const GeneratedChunk& chunk)
        : loader_(loader),
          outside_(std::exchange(loader.core_.random,
                                 Random(std::uint64_t(chunk.seed) << 32 | HOOK_DRAWS))) {
        // A chunk from 0 to 79 on an axis has size 80 and a reach from -80 to 159: its own cells
        // and one chunk to either side.
        const Cell size = chunk.area.max - chunk.area.min + Cell{1, 1, 1};
        loader_.running_ = RunningHook{.reach = {chunk.area.min - size, chunk.area.max + size},
                                       .chunk = chunk.area.min};
    }
    HookScope(const HookScope&) = delete;
    ~HookScope() {
        loader_.running_.reset();
        loader_.core_.random = outside_;
    }

    void enter(std::string_view origin) {
        loader_.running_->origin = origin;
        loader_.running_->is_told = false;
    }

private:
    BlockLoader& loader_;
    const Random outside_;
};

EmergeAction BlockLoader::load(Cell block) {
    if (Block* loaded = map_.find(block)) {
        loaded->last_needed = time_.now();
        return EmergeAction::in_memory;
    }
    if (!blocks_of(MAP_AREA).contains(block) || damaged_.contains(block))
        return EmergeAction::failed;
    // The chunk was generated before but waits outside the map. The first call that wants it
    // queues it and reports it as generated; a repeated call must not queue it twice.
    if (Unmade* unmade = find_unmade(block)) {
        if (unmade->is_wanted) return EmergeAction::in_memory;
        unmade->is_wanted = true;
        wanted_.push_back(chunk_key(block));
        return EmergeAction::generated;
    }
    try {
        if (load_stored(block)) return EmergeAction::loaded;
        generate(block, true);
        return EmergeAction::generated;
    } catch (const Error& error) {
        core_.log.error("The map block at ", cells_of(block).min,
                        " is damaged and stays unloaded: ", error.what());
        // Later calls now fail before they get to the generator, so no new terrain replaces the
        // stored row.
        damaged_.insert(block);
        return EmergeAction::failed;
    }
}

void BlockLoader::load_all(Area blocks) {
    blocks.for_each([&](Cell block) { load(block); });
}

bool BlockLoader::is_too_large(Area blocks) const {
    // Generation works by whole chunks, so all blocks of the chunks touched count here, up to
    // 32768 against the 4096 that may be named.
    return blocks.volume() > MAX_BLOCKS_AT_ONCE ||
           (generator_ && generator_->made_with(blocks).volume() > MAX_BLOCKS_GENERATED_AT_ONCE);
}

bool BlockLoader::is_stored(Cell block) {
    return !deleted_.contains(block) &&
           database_.query("SELECT 1 FROM blocks WHERE block = ?", block_key(block)).next();
}

bool BlockLoader::load_stored(Cell block) {
    if (deleted_.contains(block)) return false;
    Rows row = database_.query("SELECT data FROM blocks WHERE block = ?", block_key(block));
    if (!row.next()) return false;
    add(decode_block(decompress(row.bytes(0)), block, core_.items));
    newly_loaded_.push_back(block);
    return true;
}

void BlockLoader::generate(Cell block, bool is_wanted) {
    Generated made = generator_->generate(block);
    const auto is_there = [&](const std::unique_ptr<Block>& each) {
        return map_.find(each->pos) || is_stored(each->pos);
    };
    // A hook that ran on the rest of the chunk before would stock its chests a second time.
    if (!made.chunk || std::ranges::any_of(made.blocks, is_there)) {
        // These blocks enter the map at once and without hooks, and those already in memory or
        // stored are kept as they are. Only blocks that come with a chunk are marked for saving.
        for (std::unique_ptr<Block>& each : made.blocks) {
            if (is_there(each)) continue;
            each->is_modified = made.chunk.has_value();
            add(std::move(each));
        }
        return;
    }
    const Cell key = chunk_key(block);
    Unmade& unmade = unmade_[key];
    unmade.chunk = std::move(*made.chunk);
    for (std::unique_ptr<Block>& each : made.blocks) {
        const Cell pos = each->pos;
        unmade.blocks.emplace(pos, std::move(each));
    }
    unmade.is_wanted = is_wanted;
    if (is_wanted) wanted_.push_back(key);
}

BlockLoader::Unmade* BlockLoader::find_unmade(Cell block) {
    if (unmade_.empty()) return nullptr;
    const auto found = unmade_.find(chunk_key(block));
    return found == unmade_.end() ? nullptr : &found->second;
}

void BlockLoader::add(std::unique_ptr<Block> block) {
    block->last_needed = time_.now();
    light_.block_added(map_.insert(std::move(block)));
}

void BlockLoader::introduce_new_blocks() {
    // What a hook reaches waits until all the hooks have run.
    if (running_) return;
    // What load adds to wanted_ while hooks run is taken by this same loop, since a nested call
    // returns above.
    while (!wanted_.empty()) {
        auto unmade = unmade_.extract(wanted_.front());
        wanted_.pop_front();
        if (!unmade.empty()) make(unmade.mapped());
    }
    // The rest was only seen by hooks.
    unmade_.clear();
    // The list is emptied before the rules run, so a call from within a rule does not run them
    // again on the same blocks.
    for (const Cell block : std::exchange(newly_loaded_, {})) run_load_time_rules(block);
}

void BlockLoader::make(Unmade& unmade) {
    // All blocks of the chunk are in the map before its first hook runs. The moves leave null
    // pointers behind, but the last loop needs only the keys.
    for (auto& [pos, block] : unmade.blocks) {
        block->is_modified = true;
        add(std::move(block));
    }
    {
        HookScope scope(*this, unmade.chunk);
        for (const auto& hook : core_.hooks.on_generated) {
            scope.enter(hook.mod_origin);
            run_callback(core_, hook.mod_origin, "a generation hook",
                         [&] { hook.call(unmade.chunk); });
        }
    }
    // The other chunks' hooks come after the chunk's own, as they would have, had they run later.
    for (const auto& [pos, block] : unmade.blocks) {
        if (std::optional<HookWrites::Written> written = hook_writes_.take(pos)) apply(*written);
    }
}

void BlockLoader::apply(HookWrites::Written& written) {
    Block* block = map_.find(written.block->pos);
    if (!block) return;
    for (const CellIndex index : written.cells) {
        core_.world.swap_node(
            block->cell_at(index),
            {&core_.items.content(written.block->id(index)), 0, written.block->param2[index]});
        // Inserting an extracted node does not replace an existing key, so the old metadata and
        // timer have to go first. A marked cell that was written without either ends up with none.
        block->metadata.erase(index);
        block->timers.erase(index);
        if (auto metadata = written.block->metadata.extract(index))
            block->metadata.insert(std::move(metadata));
        if (auto timer = written.block->timers.extract(index))
            block->timers.insert(std::move(timer));
    }
    block->is_modified = true;
}

BlockLoader::Reached BlockLoader::reach_from_hook(Cell cell, Reach reach) {
    if (!running_ || !MAP_AREA.contains(cell)) return {};
    const Cell block = block_of(cell);
    if (Block* loaded = map_.find(block)) return {loaded, true};
    if (!running_->reach.contains(cell)) {
        if (!std::exchange(running_->is_told, true)) {
            core_.log.warning("The generation hook of module ", running_->origin,
                              " for the chunk at ", running_->chunk, " reaches ", cell,
                              ", past the chunks beside it: there it reads \"ignore\" and "
                              "writes nothing");
        }
        return {};
    }
    if (damaged_.contains(block)) return {};
    try {
        return reach_aside(block, index_in_block(cell), reach);
    } catch (const Error& error) {
        core_.log.error("The map block at ", cells_of(block).min,
                        " is damaged and stays unloaded: ", error.what());
        damaged_.insert(block);
        return {};
    }
}

BlockLoader::Reached BlockLoader::reach_aside(Cell block, CellIndex index, Reach reach) {
    Unmade* unmade = find_unmade(block);
    if (!unmade) {
        if (load_stored(block)) return {map_.find(block), true};
        if (!hook_writes_.find(block)) {
            // Passing false keeps the chunk out of wanted_, so introduce_new_blocks drops it
            // unless load asks for it in the meantime.
            generate(block, false);
            // Its chunk was made before, and only this block was missing.
            if (Block* made = map_.find(block)) return {made, true};
            unmade = find_unmade(block);
            if (!unmade) return {};
        }
    }
    HookWrites::Written* written = hook_writes_.find(block);
    if (!written) {
        const auto terrain = unmade->blocks.find(block);
        if (terrain == unmade->blocks.end()) return {};
        // A read shares the terrain, while the first write copies it. So make puts the blocks into
        // the map as they were generated, and apply then changes only the marked cells.
        if (reach == Reach::read) return {terrain->second.get(), false};
        written = &hook_writes_.add(copy_of(*terrain->second));
    }
    if (reach == Reach::write) hook_writes_.mark_written(*written, index);
    return {written->block.get(), false};
}

void BlockLoader::run_load_time_rules(Cell block) {
    const auto& rules = core_.rules.registered_lbms();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // The names of each rule are resolved once, on first need, and kept under the rule's
        // index, so registered rules have to keep their places.
        if (i == rule_nodes_.size())
            rule_nodes_.push_back(core_.items.node_set(rules[i].nodenames));
        for (const Cell cell : find_all(map_, cells_of(block), rule_nodes_[i])) {
            const NodeRecord node = core_.world.get_node(cell);
            // An earlier action may have changed this cell since the search.
            if (!rule_nodes_[i].contains(node)) continue;
            run_callback(core_, rules[i].mod_origin, rules[i].name,
                         [&] { rules[i].action(cell, node); });
        }
    }
}

void BlockLoader::delete_block(Cell block) {
    light_.repair();
    map_.erase(block);
    damaged_.erase(block);
    // is_stored and load_stored now pass over the old row, and with the damage forgotten the block
    // can be generated anew.
    deleted_.insert(block);
}

void BlockLoader::unload_idle_blocks() {
    light_.repair();
    std::vector<Cell> idle;
    // Erasing here would disturb the iteration, so the positions are gathered first. A modified
    // block stays however long it idles, since its changes are not yet saved.
    for (const auto& [pos, block] : map_.blocks()) {
        if (!block->is_modified && time_.now() - block->last_needed >= IDLE_BEFORE_UNLOADING)
            idle.push_back(pos);
    }
    for (const Cell block : idle) map_.erase(block);
}

void BlockLoader::write() {
    light_.repair();  // The blocks remember where the sun comes in.
    // Deletions go before replacements: a block deleted and generated again since the last save
    // would otherwise lose its new row.
    for (const Cell block : deleted_)
        database_.execute("DELETE FROM blocks WHERE block = ?", block_key(block));
    for (const auto& [pos, block] : map_.blocks()) {
        if (!block->is_modified) continue;
        database_.execute("REPLACE INTO blocks VALUES (?, ?)", block_key(pos),
                          compress(encode_block(*block, core_.items)));
    }
    hook_writes_.write();
}

void BlockLoader::mark_saved() {
    // The marks are cleared here and not in write, so that after a failed transaction the next
    // save covers the same blocks and deletions again.
    deleted_.clear();
    for (const auto& [pos, block] : map_.blocks()) block->is_modified = false;
    hook_writes_.mark_saved();
}

}  // namespace tesselund::host
