// A form reaches its node only from the player who was shown it, while it is that node's form.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Forms : public HostTest {
protected:
    void SetUp() override {
        begin([this](Core& core) {
            for (const char* name : {"test:sign", "test:board"}) {
                core.items.register_node(
                    name, {.on_receive_fields = [this, name](Cell, std::string_view,
                                                             const Fields& fields, ObjectRef who) {
                        received.push_back(
                            concat(name, " from ", who.get_player_name(), ": ", fields.at("text")));
                    }});
            }
        });
    }
    void put(std::string_view node) {
        set({}, node);
        meta({}).set_string("formspec", "field[text;${missing};${text}]");
        meta({}).set_string("text", "x;y[z]\\");
    }

    Texts received;
};

TEST_F(Forms, FillInTheirKeysEscapedAndGoOnlyWhereTheyWereShown) {
    const Player ann = join("ann"), bob = join("bob");
    put("test:sign");
    ann.place({});
    EXPECT_EQ(ann.form()->text, "field[text;;x\\;y\\[z\\]\\\\]");
    EXPECT_THROW(bob.submit({{"text", "bob's"}}), Error);
    ann.submit({{"text", "one"}});

    // The same cell now holds another node, which never showed its form: whether the host refuses
    // the submission or drops it, the board hears nothing of it.
    put("test:board");
    try {
        ann.submit({{"text", "to the board"}});
    } catch (const Error&) {
    }
    ann.place({});
    ann.leave();
    join("ann");
    EXPECT_THROW(ann.submit({{"text", "after leaving"}}), Error);
    EXPECT_THAT(received, ElementsAre("test:sign from ann: one"));
}

}  // namespace
}  // namespace tesselund::testing
