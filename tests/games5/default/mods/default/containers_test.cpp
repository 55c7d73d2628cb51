/*
 * Plays through the nodes that keep things: chests, locked chests, bookshelves and signs. Players
 * place, fill, empty and dig them, and the tests read the node's list, its metadata, the opened
 * form and the action log. The fixture puts stone at GROUND, so that a node placed on it stands at
 * SPOT. Access is tested by letting a second player try the same moves as the owner.
 */
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

class Containers : public BaseGame {
protected:
    void SetUp() override {
        begin();
        set(GROUND, "default:stone");
    }

    // The background, its image and the slot colours are joined in the order in which the forms
    // carry them, because the forms are compared as whole texts.
    static std::string theme() {
        return default_::gui_bg().add(default_::gui_bg_img()).add(default_::gui_slots()).text();
    }
};

TEST_F(Containers, AChestIsOpenToAllLogsItsUseAndIsDugOnlyWhenEmpty) {
    const Player ann = join("ann"), bob = join("bob");
    ann.place("default:chest", GROUND);
    // Placing the chest may leave events behind, and the log is compared as a complete list below.
    forget_events();
    ann.hold("default:cobble 9");
    ann.move(ann.slot(0), slot_at(SPOT, "main"));
    // Slot 31 is the last of the chest's 8 by 4 slots.
    bob.move(slot_at(SPOT, "main"), slot_at(SPOT, "main", 31));
    // This dig has to fail, since the chest still holds the cobble. The next move, which takes the
    // cobble out of slot 31, proves that the chest is still there.
    bob.dig(SPOT);
    bob.move(slot_at(SPOT, "main", 31), bob.slot(1));
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann moves default:cobble to chest at (8,1,8)",
                            "bob moves stuff in chest at (8,1,8)",
                            "bob takes default:cobble from chest at (8,1,8)"));
    bob.dig(SPOT);
    EXPECT_EQ(bob.count("default:chest"), 1);
}

TEST_F(Containers, ALockedChestServesOnlyItsOwnerAndThoseWhoBypassProtection) {
    const Player ann = join("ann"), bob = join("bob");
    ann.place("default:chest_locked", GROUND);
    EXPECT_EQ(meta(SPOT).get_string("infotext"), "Locked Chest (owned by ann)");
    // The chest is empty here, so ownership alone must stop bob. That ann can fill it afterwards
    // shows that it did.
    bob.dig(SPOT);
    ann.hold("default:diamond");
    ann.move(ann.slot(0), slot_at(SPOT, "main"));
    EXPECT_THAT(log(LogLevel::action),
                Contains("ann moves default:diamond to locked chest at (8,1,8)"));
    // Even the owner cannot dig it while the diamond is inside.
    ann.dig(SPOT);

    // The list is noted before bob places against, puts into, rearranges and takes from the chest,
    // and before a blast. It must be the same after all of these.
    const Texts before = list_at(SPOT);
    bob.place("default:cobble", SPOT);
    bob.move(bob.slot(0), slot_at(SPOT, "main", 1));
    bob.move(slot_at(SPOT, "main"), slot_at(SPOT, "main", 2));
    bob.move(slot_at(SPOT, "main"), bob.slot(1));
    EXPECT_FALSE(bob.form());
    EXPECT_EQ(bob.wielded(), "default:cobble");
    EXPECT_THAT(blast(SPOT), IsEmpty());
    EXPECT_EQ(list_at(SPOT), before);

    bob.grant({"protection_bypass"});
    // The diamond has to come out first, because the privilege passes the owner check but a full
    // chest still cannot be dug.
    bob.move(slot_at(SPOT, "main"), bob.slot(1));
    bob.dig(SPOT);
    EXPECT_EQ(bob.count("default:diamond"), 1);
    EXPECT_EQ(bob.count("default:chest_locked"), 1);
}

TEST_F(Containers, ALockedChestThatNobodyPlacedOpensForNobody) {
    const Player ann = join("ann");
    set(SPOT, "default:chest_locked");
    // The node was set directly and not placed by a player, so it has no owner, and a click opens
    // no form.
    ann.place(SPOT);
    EXPECT_FALSE(ann.form());
}

TEST_F(Containers, FormsShowTheNodesListAboveThePlayers) {
    const Player ann = join("ann");
    // A negative coordinate shows that the position is written correctly into the form's list
    // names.
    const Cell floor = {-3, 0, 12};
    set(floor, "default:stone");
    ann.place("default:chest_locked", floor);
    ann.place(floor.above());
    EXPECT_EQ(ann.form().value().name, "default:chest_locked");
    // The player's 32 slots are drawn in two parts: a row of 8 from index 0, and three rows that
    // start at index 8.
    EXPECT_EQ(ann.form().value().text,
              "size[8,9]" + theme() +
                  "list[nodemeta:-3,1,12;main;0,0.3;8,4;]list[current_player;main;0,4.85;8,1;]"
                  "list[current_player;main;0,6.08;8,3;8]listring[nodemeta:-3,1,12;main]"
                  "listring[current_player;main]" +
                  default_::get_hotbar_bg(0, 4.85).text());

    set(SPOT, "default:bookshelf");
    // The bookshelf keeps its form in the node's metadata and can say "context", whereas the
    // chest's form is shown by name and has to spell out its position.
    EXPECT_EQ(meta(SPOT).get_string("formspec"),
              "size[8,7;]" + theme() +
                  "list[context;books;0,0.3;8,2;]list[current_player;main;0,2.85;8,1;]"
                  "list[current_player;main;0,4.08;8,3;8]listring[context;books]"
                  "listring[current_player;main]" +
                  default_::get_hotbar_bg(0, 2.85).text());
}

TEST_F(Containers, ABookshelfTakesOnlyBooks) {
    const Player ann = join("ann");
    set(SPOT, "default:bookshelf");
    forget_events();
    for (const char* item : {"default:paper", "default:book 3"}) {
        ann.hold(item);
        // Both items go for slot 15, the last of 16. The paper must be refused, or the slot would
        // not be free for the books.
        ann.move(ann.slot(0), slot_at(SPOT, "books", 15));
    }
    EXPECT_EQ(list_at(SPOT, "books").back(), "default:book 3");
    EXPECT_THAT(log(LogLevel::action), ElementsAre("ann moves stuff to bookshelf at (8,1,8)"));
}

TEST_F(Containers, ABlastSpillsAChestWithTheWearOfItsTools) {
    set(SPOT, "default:chest");
    // Slots 0 and 4 leave a gap, which must not become a drop. The axe has count 1 and wear 500,
    // and the wear has to survive.
    meta(SPOT).inventory().set_stack("main", 0, core().items.stack("default:apple 7"));
    meta(SPOT).inventory().set_stack("main", 4, core().items.stack("default:axe_wood 1 500"));
    EXPECT_THAT(blast(SPOT),
                ElementsAre("default:apple 7", "default:axe_wood 1 500", "default:chest"));
    EXPECT_EQ(node_at(SPOT), "air");
}

TEST_F(Containers, ASignKeepsWhatIsWrittenOutsideProtectedLand) {
    const Player ann = join("ann");
    ann.place("default:sign_wall_wood", GROUND);
    EXPECT_EQ(meta(SPOT).get_string("formspec"), "field[text;;${text}]");
    const auto submit = [&](const Fields& fields) {
        // Clicking the sign opens its form, and the fields are then sent as the answer to it.
        ann.place(SPOT);
        ann.submit(fields);
    };
    submit({{"text", "Mind the [gap]"}});
    // Closing the form sends no text, which must not wipe what was written.
    submit({{"quit", "true"}});
    EXPECT_EQ(meta(SPOT).get_string("infotext"), "\"Mind the [gap]\"");
    EXPECT_THAT(log(LogLevel::action), Contains("ann wrote \"Mind the [gap]\" to sign at (8,1,8)"));

    protect({SPOT, SPOT});
    submit({{"text", "scrawl"}});
    submit({{"quit", "true"}});
    EXPECT_EQ(meta(SPOT).get_string("text"), "Mind the [gap]");
    // Closing the form counts as a violation too, so protection is checked before it matters
    // whether a text was sent.
    EXPECT_THAT(violations, SizeIs(2));
}

}  // namespace
}  // namespace tesselund::testing
