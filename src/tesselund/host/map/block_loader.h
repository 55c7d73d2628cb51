// Brings blocks into memory, from the database or the generator, and takes them out again.
#pragma once

#include <deque>
#include <set>

#include "tesselund/host/map/light.h"
#include "tesselund/host/map/map.h"
#include "tesselund/host/mapgen/generator.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/host/timekeeper.h"

namespace tesselund::host {

// The most blocks that one request may name.
inline constexpr int MAX_BLOCKS_AT_ONCE = 4096;

class BlockLoader {
public:
    BlockLoader(Core& core, Database& database, Map& map, Light& light, const Timekeeper& time)
        : core_(core), database_(database), map_(map), light_(light), time_(time) {}

    void use(const Generator& generator) { generator_ = &generator; }

    // A damaged block is reported once, stays unloaded and is never written over.
    EmergeAction load(Cell block);
    // Runs the generation hooks and load-time rules of what `load` brought in. They wait for this
    // call so that they find the blocks around theirs loaded too.
    void introduce_new_blocks();
    // While generation hooks run, what they reach of a chunk not yet made is made first, hooks and
    // all. So a hook reads and writes past its chunk as it would have had that chunk been made
    // before its own, and one seed gives one world whatever the order of visits. Null when no hook
    // runs, when the hooks of too many chunks made so already run, or when the block cannot be had.
    Block* reach_from_hook(Cell block) {
        return hooks_running_ > 0 && hooks_running_ <= MAX_CHUNKS_MADE_FOR_HOOKS
                   ? reach_while_generating(block)
                   : nullptr;
    }
    void load_all(Area blocks);
    // Whether one request for these blocks would take too long, or too much memory.
    bool is_too_large(Area blocks) const;

    void delete_block(Cell block);
    // Unloads the saved blocks that nobody has needed for a while.
    void unload_idle_blocks();

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved();

private:
    bool is_stored(Cell block);
    bool load_stored(Cell block);
    void generate(Cell block);
    void add(std::unique_ptr<Block> block);
    void run_load_time_rules(Cell block);
    Block* reach_while_generating(Cell block);

    Core& core_;
    Database& database_;
    Map& map_;
    Light& light_;
    const Timekeeper& time_;
    const Generator* generator_ = nullptr;
    // The rows of deleted blocks stay in the database until the next save.
    std::set<Cell> damaged_, deleted_;
    std::vector<Cell> newly_loaded_;
    std::vector<GeneratedChunk> newly_generated_;
    std::vector<NodeSet> rule_nodes_;
    // Only a hook that reaches past every chunk that it is run for could go on further.
    static constexpr int MAX_CHUNKS_MADE_FOR_HOOKS = 8;
    // For how many chunks at once, each made for the hooks of the one before.
    int hooks_running_ = 0;
};

}  // namespace tesselund::host
