/*
 * Changes a block's ids and keeps a count for each content beside them, so that holds_any can
 * answer without a scan of 4096 cells. Each change of ids_ has to be matched in holdings_, whose
 * counts add up to the volume.
 */
#include "tesselund/host/map/block.h"

namespace tesselund::host {
namespace {

void count_in(std::vector<Block::Holding>& holdings, ContentId id, int count) {
    auto holding = std::ranges::find(holdings, id, &Block::Holding::id);
    if (holding == holdings.end()) holding = holdings.insert(holding, {id, 0});
    holding->count = std::uint16_t(holding->count + count);
    if (holding->count == 0) holdings.erase(holding);
}

}  // namespace

void Block::set_id(int index, ContentId id) {
    if (ids_[index] == id) return;
    count_in(holdings_, ids_[index], -1);
    count_in(holdings_, id, 1);
    // One holding left means that all cells are equal, so the array can go: 4095 cells of air and
    // one of stone, set to air, become a single value again.
    holdings_.size() == 1 ? ids_.fill(id) : ids_.set(index, id);
}

void Block::fill(ContentId id) {
    ids_.fill(id);
    holdings_ = {{id, BLOCK_VOLUME}};
}

void Block::assign(const Layer<ContentId>::Cells& ids) {
    ids_.assign(ids);
    holdings_.clear();
    for (auto run = ids.begin(); run != ids.end();) {
        const auto end =
            std::find_if(run, ids.end(), [id = *run](ContentId other) { return other != id; });
        // A run of equal ids costs one search of the holdings, not one for each cell.
        count_in(holdings_, *run, int(end - run));
        run = end;
    }
}

std::size_t Block::memory_use() const {
    const auto array_of = [](const auto& layer) {
        return layer.is_uniform() ? 0 : sizeof layer.cells();
    };
    return sizeof *this + holdings_.capacity() * sizeof(Holding) + array_of(ids_) +
           array_of(param2) + array_of(light);
}

}  // namespace tesselund::host
