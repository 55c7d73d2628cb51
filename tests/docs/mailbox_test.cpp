/*
 * Plays the mailbox with its owner and a stranger. `Mailbox` starts the game with a stone floor;
 * ann places the box on it, after which both players try to move letters and to open the form, and
 * ann burns what is left.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::mailbox {
Module module();
}

namespace tesselund::testing {
namespace {

class Mailbox : public GameTest {
protected:
    void SetUp() override {
        start({default_::module(), mailbox::module()});
        set(floor, "default:stone");
    }

    const Cell floor = {0, -1, 0}, box = {0, 0, 0};
    // Names a place and not its contents, so it can be made before the box stands.
    const Slot letter = {InventoryLocation::node(box), "letters", 0};
};

TEST_F(Mailbox, OnlyItsOwnerPutsInTakesOutAndBurns) {
    const Player ann = join("ann"), bob = join("bob");
    ann.place("mailbox:mailbox", floor);
    ASSERT_EQ(node_at(box), "mailbox:mailbox");
    bob.give("default:paper 3");
    bob.move(bob.slot(0), letter);
    EXPECT_EQ(list_at(box, "letters")[0], "");

    ann.give("default:paper 3");
    ann.move(ann.slot(0), letter, 2);
    EXPECT_EQ(list_at(box, "letters")[0], "default:paper 2");
    bob.move(letter, bob.slot(1));
    // His own three sheets are what he still has: neither his put nor his take moved one.
    EXPECT_EQ(bob.count("default:paper"), 3);

    // The owner's form names the list by its cell; the fields come back through the hook.
    bob.place(box);
    EXPECT_FALSE(bob.form());
    ann.place(box);
    ASSERT_TRUE(ann.form());
    EXPECT_EQ(ann.form()->name, "mailbox:mailbox");
    EXPECT_THAT(ann.form()->text, HasSubstr("list[nodemeta:0,0,0;letters;"));
    ann.submit({{"burn", "Burn the letters"}});
    EXPECT_EQ(list_at(box, "letters")[0], "");
}

}  // namespace
}  // namespace tesselund::testing
