// Brings blocks into memory, from the database or the generator, and takes them out again.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "tesselund/host/map/light.h"
#include "tesselund/host/map/map.h"
#include "tesselund/host/mapgen/generator.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/host/storage/hook_writes.h"
#include "tesselund/host/timekeeper.h"

namespace tesselund::host {

// The most blocks that one request may name.
inline constexpr int MAX_BLOCKS_AT_ONCE = 4096;

class BlockLoader {
public:
    enum class Reach { read, write };
    struct Reached {
        Block* block = nullptr;
        // Otherwise it belongs to a chunk that is not yet made.
        bool is_in_map = false;
    };

    // The log comes apart from `core`, which is made after the loader.
    BlockLoader(Core& core, Log& log, Database& database, Map& map, Light& light,
                const Timekeeper& time)
        : core_(core),
          database_(database),
          map_(map),
          light_(light),
          time_(time),
          hook_writes_(database, core.items, log) {}

    void use(const Generator& generator) { generator_ = &generator; }

    // A damaged block is reported once, stays unloaded and is never written over.
    EmergeAction load(Cell block);
    // Puts the chunks that `load` generated into the map, one by one and each with its
    // generation hooks, and then runs the load-time rules of what `load` brought in.
    void introduce_new_blocks();
    // While generation hooks run, what they reach of a block that is not in the map. A stored one
    // is loaded. One of a chunk not yet made is as the seed alone makes it, with what hooks wrote
    // there since; what they write there waits, and lands once that chunk is made and its own
    // hooks have run. So no hook makes a chunk, and what one writes past its chunk lands after
    // the hooks of the chunk there, whichever of the two was visited first. Beyond the chunks
    // beside the hook's own nothing more is brought in, and the log tells so.
    Reached reach_from_hook(Cell cell, Reach reach);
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
    // A chunk that the generator has made, and whose blocks are not yet in the map.
    struct Unmade {
        GeneratedChunk chunk;
        std::map<Cell, std::unique_ptr<Block>> blocks;
        // Otherwise it stands only for what hooks see of it.
        bool is_wanted = false;
    };
    struct RunningHook {
        // The hook's own chunk and those beside it.
        Area reach;
        Cell chunk;
        std::string_view origin;
        bool is_told = false;
    };
    class HookScope;

    bool is_stored(Cell block);
    bool load_stored(Cell block);
    // A chunk of which no block is in the map or the database yet is kept aside; a wanted one
    // is made at the next `introduce_new_blocks`.
    void generate(Cell block, bool is_wanted);
    Cell chunk_key(Cell block) const { return generator_->made_with({block, block}).min; }
    Unmade* find_unmade(Cell block);
    void add(std::unique_ptr<Block> block);
    void make(Unmade& unmade);
    void apply(HookWrites::Written& written);
    void run_load_time_rules(Cell block);
    Reached reach_aside(Cell block, CellIndex index, Reach reach);

    Core& core_;
    Database& database_;
    Map& map_;
    Light& light_;
    const Timekeeper& time_;
    const Generator* generator_ = nullptr;
    // The rows of deleted blocks stay in the database until the next save.
    std::set<Cell> damaged_, deleted_;
    std::vector<Cell> newly_loaded_;
    // By the first block of each chunk; those wanted in the order in which they were generated.
    std::map<Cell, Unmade> unmade_;
    std::deque<Cell> wanted_;
    HookWrites hook_writes_;
    std::vector<NodeSet> rule_nodes_;
    std::optional<RunningHook> running_;
};

}  // namespace tesselund::host
