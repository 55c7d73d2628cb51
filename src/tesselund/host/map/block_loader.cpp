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

}  // namespace

EmergeAction BlockLoader::load(Cell block) {
    if (Block* loaded = map_.find(block)) {
        loaded->last_needed = time_.now();
        return EmergeAction::in_memory;
    }
    if (!blocks_of(MAP_AREA).contains(block) || damaged_.contains(block))
        return EmergeAction::failed;
    try {
        if (load_stored(block)) return EmergeAction::loaded;
        generate(block);
        return EmergeAction::generated;
    } catch (const Error& error) {
        core_.log.error("The map block at ", cells_of(block).min,
                        " is damaged and stays unloaded: ", error.what());
        damaged_.insert(block);
        return EmergeAction::failed;
    }
}

void BlockLoader::load_all(Area blocks) {
    blocks.for_each([&](Cell block) { load(block); });
}

bool BlockLoader::is_too_large(Area blocks) const {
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

void BlockLoader::generate(Cell block) {
    Generated made = generator_->generate(block);
    bool is_all_new = true;
    for (std::unique_ptr<Block>& each : made.blocks) {
        if (map_.find(each->pos) || is_stored(each->pos)) {
            is_all_new = false;
            continue;
        }
        each->is_modified = made.chunk.has_value();
        add(std::move(each));
    }
    // A hook that ran on the rest of the chunk before would stock its chests a second time.
    if (made.chunk && is_all_new) newly_generated_.push_back(std::move(*made.chunk));
}

void BlockLoader::add(std::unique_ptr<Block> block) {
    block->last_needed = time_.now();
    light_.block_added(map_.insert(std::move(block)));
}

void BlockLoader::introduce_new_blocks() {
    for (const GeneratedChunk& chunk : std::exchange(newly_generated_, {})) {
        // The hooks of a chunk draw the same numbers whatever was generated or played before, and
        // leave the game's own draws as they found them.
        const Random outside =
            std::exchange(core_.random, Random(std::uint64_t(chunk.seed) << 32 | HOOK_DRAWS));
        ++hooks_running_;
        run_hooks(core_, core_.hooks.on_generated, "a generation hook", chunk);
        --hooks_running_;
        core_.random = outside;
    }
    for (const Cell block : std::exchange(newly_loaded_, {})) run_load_time_rules(block);
}

Block* BlockLoader::reach_while_generating(Cell block) {
    if (!blocks_of(MAP_AREA).contains(block)) return nullptr;
    load(block);
    introduce_new_blocks();
    return map_.find(block);
}

void BlockLoader::run_load_time_rules(Cell block) {
    const auto& rules = core_.rules.registered_lbms();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (i == rule_nodes_.size())
            rule_nodes_.push_back(core_.items.node_set(rules[i].nodenames));
        for (const Cell cell : find_all(map_, cells_of(block), rule_nodes_[i])) {
            const NodeRecord node = core_.world.get_node(cell);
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
    deleted_.insert(block);
}

void BlockLoader::unload_idle_blocks() {
    light_.repair();
    std::vector<Cell> idle;
    for (const auto& [pos, block] : map_.blocks()) {
        if (!block->is_modified && time_.now() - block->last_needed >= IDLE_BEFORE_UNLOADING)
            idle.push_back(pos);
    }
    for (const Cell block : idle) map_.erase(block);
}

void BlockLoader::write() {
    light_.repair();  // The blocks remember where the sun comes in.
    for (const Cell block : deleted_)
        database_.execute("DELETE FROM blocks WHERE block = ?", block_key(block));
    for (const auto& [pos, block] : map_.blocks()) {
        if (!block->is_modified) continue;
        database_.execute("REPLACE INTO blocks VALUES (?, ?)", block_key(pos),
                          compress(encode_block(*block, core_.items)));
    }
}

void BlockLoader::mark_saved() {
    deleted_.clear();
    for (const auto& [pos, block] : map_.blocks()) block->is_modified = false;
}

}  // namespace tesselund::host
