/*
 * Writes the help text and finds commands by name. Both go through chapters_of, so help lists just
 * what find_command would find in the session's present state. The tables have static storage,
 * which is why spans and pointers into them may be handed out.
 */
#include "console/commands/commands.h"

namespace tesselund::console {
namespace {

struct Chapter {
    std::string_view title;
    std::span<const Command> commands;
};

std::vector<Chapter> chapters_of(const Session& session) {
    if (session.is_in_menu())
        return {{"In the menu", menu_commands()}, {"Always", general_commands()}};
    return {{"As a player", player_commands()},
            {"As the operator", operator_commands()},
            {"Always", general_commands()}};
}

// The line feed after the opening parenthesis belongs to the text and leaves a blank line below
// the list of commands.
constexpr std::string_view WORLD_WORDS = R"(
POS is X,Y,Z. FACE is up, down, +x, -x, +z or -z. TARGET is POS [FACE] or #ID.
SLOT is WHERE/LIST/INDEX, from 1, as in me/main/1. WHERE is me, a POS or detached:NAME.
A line that begins with a slash is one of the game's own commands: try /help.)";

constexpr std::string_view NUMBERS = R"(
Type the number of a form's button, box or row to work it.)";

void help(Session& session, Arguments& words, Answer& answer) {
    constexpr std::size_t USAGE_WIDTH = 32;
    words.finish();
    std::string text;
    for (const Chapter& chapter : chapters_of(session)) {
        text += concat(chapter.title, ":\n");
        for (const Command& command : chapter.commands) {
            std::string usage = concat("  ", command.name, " ", command.parameters, " ");
            // Pads to a column but never cuts: "  show KIND [NAME] " has 19 characters and gets 13
            // spaces, while a usage beyond 32 would keep its full length.
            usage.resize(std::max(usage.size(), USAGE_WIDTH), ' ');
            text += concat(usage, command.description, "\n");
        }
    }
    if (!session.is_in_menu()) text += WORLD_WORDS;
    if (session.marks() == Marks::numbers) text += NUMBERS;
    answer.result = trim(text);
}

void quit(Session& session, Arguments& words, Answer&) {
    words.finish();
    session.request_end();
}

constexpr Command COMMANDS[] = {
    {"help", "", "this text", help},
    {"quit", "", "save and exit", quit},
};

}  // namespace

std::span<const Command> general_commands() {
    return COMMANDS;
}

const Command* find_command(const Session& session, std::string_view name) {
    for (const Chapter& chapter : chapters_of(session)) {
        for (const Command& command : chapter.commands) {
            // The first match wins, so a name in an earlier chapter would hide the same name under
            // "Always". The pointer outlives the temporary chapters because it leads into a static
            // table.
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

}  // namespace tesselund::console
