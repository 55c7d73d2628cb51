/*
 * Turns typed commands into actions of the player whom the session plays at present. Handlers read
 * their words first and then call host::PlayerInput or the world. read_target and read_slot serve
 * several arguments of the same shape: the first also finishes the line, so it must come last,
 * while the second leaves the rest for further words. Slots are typed from 1 and passed on from 0.
 */
#include "console/commands/commands.h"

namespace tesselund::console {
namespace {

constexpr int HIGHEST_NUMBER = std::numeric_limits<int>::max();

PointedThing read_target(OpenWorld& world, Arguments& words) {
    const std::string word = words.word("TARGET");
    if (word.starts_with('#')) {
        // The object is looked up only after the whole line has proved well formed. "#12" means
        // the object numbered 12.
        words.finish();
        const int number = read_whole(word.substr(1), "An object's ID", 1, HIGHEST_NUMBER);
        return PointedThing::object(world.engine.object_by_number(number));
    }
    const Cell under = read_cell(word), face = words.face();
    words.finish();
    // With "1,2,3 +x" the cells are 1,2,3 and its neighbour 2,2,3.
    return PointedThing::node(under, under + face);
}

// From the end, because the name of a detached inventory may hold a slash.
host::InventorySlot read_slot(OpenWorld& world, Arguments& words) {
    // "detached:a/b/main/2" splits into four pieces. The last gives index 1, the one before it the
    // list main, and the rest is joined again to "detached:a/b". At least three pieces are
    // required, so that one is left for WHERE.
    Texts pieces = split(words.word("SLOT"), "/", EmptyPieces::keep);
    if (pieces.size() < 3) throw Error("A SLOT is WHERE/LIST/INDEX, as in me/main/1.");
    const int index = read_whole(pieces.back(), "INDEX", 1, HIGHEST_NUMBER);
    const std::string list = pieces[pieces.size() - 2];
    pieces.resize(pieces.size() - 2);
    return {world.inventory_at(tesselund::join(pieces, "/")), list, index - 1};
}

// For the actions that take no words.
template <void (host::PlayerInput::*action)()>
void plainly(Session& session, Arguments& words, Answer&) {
    // The action is a template argument, so each use makes a plain function that fits
    // Command::run.
    words.finish();
    (session.world().player().*action)();
}

void join(Session& session, Arguments& words, Answer&) {
    const std::string name = words.word("NAME"), password = words.optional_word().value_or("");
    words.finish();
    session.world().join(name, password);
}

void play_as(Session& session, Arguments& words, Answer&) {
    const std::string name = words.word("NAME");
    words.finish();
    session.world().play_as(name);
}

void say(Session& session, Arguments& words, Answer&) {
    // Tested here because rest() gives an empty text instead of an error. Quotes in the line are
    // said as typed.
    if (words.at_end()) throw Error("TEXT is missing.");
    session.world().player().say(words.rest());
}

void go(Session& session, Arguments& words, Answer&) {
    const Position pos = words.position();
    words.finish();
    session.world().player().go(pos);
}

void look(Session& session, Arguments& words, Answer&) {
    // Read as a plain vector, since a direction is not held to the bounds of the map.
    const Vector direction = read_vector(words.word("The direction"));
    words.finish();
    session.world().player().look(direction);
}

void sneak(Session& session, Arguments& words, Answer&) {
    const std::optional<std::string> state = words.optional_word();
    // A missing word equals neither text, so it ends in the same error as a wrong one.
    if (state != "on" && state != "off") throw Error("Expected on or off.");
    words.finish();
    session.world().player().sneak(state == "on");
}

void wield(Session& session, Arguments& words, Answer&) {
    host::PlayerInput player = session.world().player();
    // The upper bound is the present size of the player's main list, so an INDEX past its end is
    // refused before wielding.
    const int index = words.whole("INDEX", 1, player.object().get_inventory().get_size("main"));
    words.finish();
    player.wield(index - 1);
}

void dig(Session& session, Arguments& words, Answer&) {
    const Cell cell = words.cell();
    words.finish();
    session.world().player().dig(cell);
}

void punch(Session& session, Arguments& words, Answer&) {
    const PointedThing target = read_target(session.world(), words);
    session.world().player().punch(target);
}

void place(Session& session, Arguments& words, Answer&) {
    const PointedThing target = read_target(session.world(), words);
    session.world().player().place(target);
    // Reached only when place has not raised an error, and only a node is noted, never an object.
    if (target.is_node()) session.note_clicked_node(target.under);
}

void use(Session& session, Arguments& words, Answer&) {
    // Tests for the end first, because read_target would raise an error for the missing word.
    const PointedThing target =
        words.at_end() ? PointedThing() : read_target(session.world(), words);
    session.world().player().use(target);
}

void move(Session& session, Arguments& words, Answer& answer) {
    OpenWorld& world = session.world();
    // The two are initialized from left to right, so the first SLOT typed is the source.
    const host::InventorySlot from = read_slot(world, words), to = read_slot(world, words);
    // Stays empty when no COUNT is typed, which leaves the amount to move().
    std::optional<int> count;
    if (!words.at_end()) count = words.whole("COUNT", 1, MAX_COUNT);
    words.finish();
    world.player().move(from, to, count);
    // Asked for after the move, and only in a session that marks controls with numbers.
    if (session.marks() == Marks::numbers) answer.note = session.form_text_for(world.player_name());
}

void submit(Session& session, Arguments& words, Answer&) {
    // Needs no finish(), as fields() reads to the end of the line or raises an error.
    session.submit(words.fields());
}

using host::PlayerInput;

constexpr Command COMMANDS[] = {
    {"join", "NAME [PASSWORD]", "enter the game; a new name gets an account", join},
    {"leave", "", "leave the game", plainly<&PlayerInput::leave>},
    {"as", "NAME", "play as another player who has joined", play_as},
    {"respawn", "", "come back after a death", plainly<&PlayerInput::respawn>},
    {"say", "TEXT", "a chat line", say},
    {"go", "POS", "move there", go},
    {"look", "X,Y,Z", "look in that direction", look},
    {"sneak", "on|off", "hold or release the sneak key", sneak},
    {"wield", "INDEX", "take that slot of the main list in hand", wield},
    {"dig", "POS", "dig the node with the wielded item or the hand", dig},
    {"punch", "TARGET", "left click", punch},
    {"place", "TARGET", "right click: place, open or work something", place},
    {"use", "[TARGET]", "use the wielded item", use},
    {"drop", "", "drop the wielded stack", plainly<&PlayerInput::drop>},
    {"move", "SLOT SLOT [COUNT]", "move items; out of me/craft_result/1 it crafts", move},
    {"inventory", "", "show your own form", plainly<&PlayerInput::open_inventory>},
    {"submit", "FIELD=VALUE ...", "submit the form last shown", submit},
};

}  // namespace

std::span<const Command> player_commands() {
    return COMMANDS;
}

}  // namespace tesselund::console
