/*
 * Commands for the menu: one submits typed fields through the session, the other escapes from the
 * menu. Both read the whole line before they act.
 */
#include "console/commands/commands.h"

namespace tesselund::console {
namespace {

void submit(Session& session, Arguments& words, Answer&) {
    session.submit(words.fields());
}

void escape(Session& session, Arguments& words, Answer&) {
    words.finish();
    session.menu().escape();
}

constexpr Command COMMANDS[] = {
    {"submit", "FIELD=VALUE ...", "a button is NAME=, a row NAME=CHG:ROW or NAME=DCL:ROW", submit},
    {"escape", "", "close the dialog, or else the menu", escape},
};

}  // namespace

std::span<const Command> menu_commands() {
    return COMMANDS;
}

}  // namespace tesselund::console
