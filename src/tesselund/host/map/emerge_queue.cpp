/*
 * Queues areas as lists of blocks and loads up to 32 blocks per step, finishing one request before
 * the next. After each block the callback learns how many of its request are left, down to 0.
 */
#include "tesselund/host/map/emerge_queue.h"

#include "tesselund/host/callback.h"

namespace tesselund::host {
namespace {

constexpr int BLOCKS_PER_STEP = 32;

}  // namespace

bool EmergeQueue::add(Area blocks, EmergeCallback callback) {
    // An empty request must not be queued, as step takes a block from the first request without a
    // check.
    if (blocks.is_empty() || loader_.is_too_large(blocks)) return false;
    Request& request = requests_.emplace_back(Request{.callback = std::move(callback)});
    blocks.for_each([&](Cell block) { request.blocks.push_back(block); });
    // step takes blocks from the back, which is cheap for a vector, so reversing keeps the area's
    // own order.
    std::ranges::reverse(request.blocks);
    return true;
}

void EmergeQueue::step() {
    for (int done = 0; done < BLOCKS_PER_STEP && !requests_.empty(); ++done) {
        Request& request = requests_.front();
        const Cell block = request.blocks.back();
        request.blocks.pop_back();
        const EmergeAction action = loader_.load(block);
        loader_.introduce_new_blocks();
        if (request.callback) {
            run_callback(core_, "??", "an emerge callback",
                         [&] { request.callback(block, action, int(request.blocks.size())); });
        }
        if (request.blocks.empty()) requests_.pop_front();
    }
}

}  // namespace tesselund::host
