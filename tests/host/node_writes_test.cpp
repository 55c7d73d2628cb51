// The three ways of writing a node, and what each keeps.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

using NodeWrites = HostTest;

TEST_F(NodeWrites, ASwapKeepsMetadataAndTimerAndARemovalDropsThem) {
    Texts calls;
    begin([&](Core& core) {
        for (const char* name : {"test:plain", "test:loud"}) {
            core.items.register_node(
                name,
                {.on_construct = [&calls, name](Cell) { calls.push_back(concat(name, " built")); },
                 .on_destruct = [&calls, name](Cell) { calls.push_back(concat(name, " gone")); }});
        }
    });
    set({}, "test:plain");
    meta({}).set_string("note", "kept");
    world().start_timer({}, 30);
    // Placing the first node ran its on_construct, so that entry is cleared before the swap is
    // watched.
    calls.clear();
    // param2 comes with the node handed in, while the metadata and the timer stay with the cell.
    // Neither node's callbacks run.
    EXPECT_TRUE(world().swap_node({}, core().items.node("test:loud").with_param2(5)));
    EXPECT_EQ(std::tuple(node_at({}), int(node({}).param2), meta({}).get_string("note")),
              std::tuple("test:loud", 5, std::string("kept")));
    EXPECT_EQ(world().get_timer({}), 30);
    EXPECT_THAT(calls, IsEmpty());

    EXPECT_TRUE(world().remove_node({}));
    EXPECT_EQ(node_at({}), "air");
    EXPECT_EQ(std::pair(meta({}).get_string("note"), world().get_timer({})),
              std::pair(std::string(), std::optional<double>()));
    // Only the node that stands there at the removal is told; the plain one that was swapped out
    // never gets its on_destruct.
    EXPECT_THAT(calls, ElementsAre("test:loud gone"));
    // No node can be read at this cell, so there is nothing to swap and the call returns false.
    EXPECT_FALSE(world().swap_node({2000, 0, 0}, core().items.node("test:loud")));
    EXPECT_EQ(world().get_node_or_nil({2000, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace tesselund::testing
