/*
 * Runs one session from start to end: it reads the settings, opens the menu or a world, and then
 * turns each input line into an answer. A line goes from run through dispatch to a command, and
 * follow_up then acts on what the menu or the game asked for meanwhile; tick does the same after
 * an engine step. Notes, errors and events gather in news_, which take_news hands over and
 * empties. The pointers menu_ and world_ tell which mode the session is in, and finish clears
 * both.
 */
#include "console/session.h"

#include "console/commands/commands.h"
#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/builtin/init.h"
#include "tesselund/builtin/mainmenu/setting_types.h"
#include "tesselund/games5/default/game.h"

namespace tesselund::console {
namespace {

std::string greeting(OpenWorld& world) {
    const std::string name = world.player_name();
    if (name.empty())
        return "The world is open. Enter it with: join NAME. `help` lists the commands.";
    return concat("You are ", name, ", at ", nearest_cell(world.player().object().get_pos()),
                  ".\n`around` shows the land, `inventory` your things and `help` the rest.");
}

// The file that --config names is meant to be read: one that is not there is most likely
// mistyped, and a game on the defaults in its place may let anybody in, or nobody.
std::filesystem::path settings_path(const Options& options) {
    // The default path is not checked, so a first run without a settings file gets past this
    // point.
    if (!options.config) return options.user_dir / "tesselund.conf";
    std::error_code unchecked;  // What cannot be told apart from a missing file is read, and fails.
    if (!std::filesystem::exists(*options.config, unchecked) && !unchecked) {
        throw Error(concat("The settings file ", options.config->string(),
                           " is not there. Make it first; an empty one starts from the defaults."));
    }
    return *options.config;
}

// The one list of the settings, as the host tells what goes against it.
host::DocumentedSettings documented_settings() {
    host::DocumentedSettings documented;
    for (const builtin::mainmenu::SettingTypeEntry& entry : builtin::mainmenu::setting_types()) {
        if (entry.is_category()) continue;
        // A setting counts as one that may be empty exactly when its default is empty.
        host::SettingKind kind = {.type = entry.type,
                                  .values = entry.values.value_or(Texts{}),
                                  .may_be_empty = entry.default_value.empty()};
        if (entry.family_ending) {
            documented.add_family(*entry.family_ending, std::move(kind));
        } else {
            documented.add(entry.name, std::move(kind));
        }
    }
    return documented;
}

// A mistyped command may be one that sets a password.
bool is_safe_chat(const Core& core, std::string_view text) {
    // Plain chat passes. A command passes only when it is found and its call holds no secret, so
    // an unknown one is refused.
    if (!text.starts_with('/')) return true;
    const std::optional<builtin::CommandCall> call = builtin::find_command_call(core, text);
    return call && !call->holds_secret();
}

}  // namespace

// Members are set up in the order of their declaration, so options_ is filled before settings_path
// reads it. The parameter has been moved from by then, and the body must read options_ instead.
Session::Session(Options options, Surroundings surroundings)
    : options_(std::move(options)),
      surroundings_(std::move(surroundings)),
      settings_(settings_path(options_), host::default_settings(), documented_settings()) {
    for (const auto& [key, value] : options_.settings) settings_.set_for_this_run(key, value);
    // An unknown folder, or two that exclude each other, stops the start before a world is made.
    game_default::select_modules({.enable = options_.enable, .disable = options_.disable});
    if (options_.world) {
        open_world(options_);
        news_.note = greeting(*world_);
    } else {
        open_menu(std::nullopt);
        news_.note = marks() == Marks::numbers
                         ? "Type a number to work a button, box or row. `escape` goes back."
                         : "Work the form with `submit FIELD=VALUE ...`. `escape` goes back.";
    }
    follow_up();
}

void Session::open_menu(std::optional<std::string> error_message) {
    // The world may still be there when a chosen game opened but the join failed, so it has to go
    // here.
    world_.reset();
    menu_ =
        std::make_unique<host::MenuHost>(journal_, settings_,
                                         host::MenuOptions{.user_path = options_.user_dir,
                                                           .share_path = game_default::game_path(),
                                                           .games = {game_default::game_spec()},
                                                           .seed = options_.seed});
    menu_->environment().gamedata.errormessage = std::move(error_message);
    builtin::start(menu_->environment(), "mainmenu");
}

void Session::open_world(const Options& options) {
    // The menu goes only once the world stands: if the constructor throws, menu_ is still set.
    world_ = std::make_unique<OpenWorld>(journal_, settings_, options);
    menu_.reset();
}

// What cannot be started comes back to the menu, as its error message.
void Session::start_chosen_game() try {
    // This is a copy, because open_world destroys the menu it came from and the join below still
    // needs the name and password.
    const host::GameStart start = menu_->game_start();
    // Changing a copy keeps options_ as given, for the next game chosen from the menu.
    Options options = options_;
    options.world = start.world_path;
    options.singleplayer = start.singleplayer;
    open_world(options);
    if (!start.singleplayer && !start.playername.empty())
        world_->join_as_host(start.playername, start.password);
    news_.note = greeting(*world_);
} catch (const std::exception& error) {
    open_menu(error.what());
}

// Does what the menu or the game has asked for meanwhile.
void Session::follow_up() {
    using State = host::MenuHost::State;
    // The order matters. A successful start removes the menu, so the tests of menu_ below are
    // skipped; a failed one puts a new menu there, which gets its first poll at once if it is
    // open.
    if (menu_ && menu_->state() == State::started) start_chosen_game();
    if (menu_ && menu_->state() == State::open) menu_->poll();
    if (is_end_requested_ || (menu_ && menu_->state() == State::closed) ||
        (world_ && world_->engine.is_shutdown_requested())) {
        finish();
    }
}

void Session::collect_events() {
    for (host::Event& event : journal_.take_events()) {
        if (const auto* form = std::get_if<host::FormEvent>(&event)) {
            forms_[form->to].view.show(form->text);
            // A new form belongs to no node until note_clicked_node gives it one.
            forms_[form->to].node.reset();
        }
        // The form points into the event, so the move comes after its last use.
        news_.events.push_back(std::move(event));
    }
}

Answer Session::take_news() {
    collect_events();
    return std::exchange(news_, {});
}

void Session::tick() {
    try {
        // If the step throws, follow_up is left out of this tick, and a requested shutdown waits
        // for the next call of it.
        if (world_) world_->engine.step();
        follow_up();
    } catch (const std::exception& error) {
        journal_.error("Error in a server step: ", error.what());
    }
}

std::string Session::end_cause() const {
    if (is_end_requested_) return "the command quit";
    if (world_ && world_->engine.is_shutdown_requested()) return "the command /shutdown";
    return surroundings_.stop_cause().value_or("the end of input");
}

bool Session::finish() {
    // The flag is set before anything can fail, so a second call saves nothing again and repeats
    // the first result.
    if (std::exchange(is_over_, true)) return is_saved_;
    try {
        // From the menu only the settings are saved; with a world, the result of its shutdown
        // decides. Both pointers must last until here, since end_cause asks the world.
        if (menu_) settings_.save();
        if (world_) is_saved_ = world_->engine.shutdown(end_cause());
    } catch (const std::exception& error) {
        journal_.error("The last save failed: ", error.what());
        is_saved_ = false;
    }
    world_.reset();
    menu_.reset();
    return is_saved_;
}

std::optional<Answer> Session::run(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // While a field waits for its text, a blank line or one that starts with # is that text and
    // must not be skipped.
    if (!awaited_ && (trim(line).empty() || trim(line).starts_with('#'))) return std::nullopt;
    try {
        dispatch(line, news_);
        follow_up();
    } catch (const std::exception& error) {
        news_.error = error.what();
    }
    // This replaces any other error, and every later line gets it too, as nothing sets is_saved_
    // back to true.
    if (!is_saved_) news_.error = "The last save failed; the log says why.";
    return take_news();
}

void Session::dispatch(std::string_view line, Answer& answer) {
    if (is_over_) throw Error("The session is over.");
    if (line.size() > LONGEST_LINE)
        throw Error(concat("A line holds at most ", LONGEST_LINE, " bytes."));
    // A line that is too long has thrown above and leaves the field waiting. Here the wait ends
    // before enter runs, so the next line is a command again even if enter throws.
    if (const std::optional<Widget> field = std::exchange(awaited_, {})) {
        return enter(*field, line, answer);
    }
    Arguments words(line);
    if (world_ && trim(line).starts_with('/')) return world_->player().say(words.rest());

    const std::string name = words.word("The command");
    if (const Command* command = find_command(*this, name))
        return command->run(*this, words, answer);
    // Command names are tried first, so a number reaches a control only when no command is called
    // that.
    if (const auto number = to_number(name); number && marks() == Marks::numbers) {
        return work_control(floor_to_int(*number), words.rest(), answer);
    }
    throw Error(
        concat("There is no such command", menu_ ? " in the menu" : "", "; `help` lists them."));
}

std::string Session::prompt() {
    if (awaited_) return awaited_->caption + ": ";
    // Gives "menu> ", "ann> " for the player ann, or a bare "> " in a world that nobody has
    // joined.
    return concat(menu_ ? "menu" : reader(), "> ");
}

bool Session::may_remember(std::string_view line) try {
    const std::string text = lower(trim(line));
    if (awaited_ || is_over_) return false;
    if (text.starts_with('/')) return world_ && is_safe_chat(world_->engine.core(), text);

    Arguments words(text);
    const std::string name = words.word("The command");
    if (!find_command(*this, name)) return false;
    if (name == "say") return is_safe_chat(world_->engine.core(), words.rest());
    // One word is only a name: "join ann" may be kept, but a second word may be a password.
    if (name == "join" || name == "as") return !contains(trim(words.rest()), " ");
    if (name != "submit") return true;
    // A mistyped submission may be one of a password.
    while (!words.at_end()) {
        if (!contains(words.word("FIELD=VALUE"), "=")) return false;
    }
    // With a password field on show, even a well-formed submission is refused, whichever fields it
    // names.
    const std::vector<Widget> widgets = forms_[reader()].view.widgets();
    return std::ranges::count(widgets, Widget::Kind::password, &Widget::kind) == 0;
} catch (const Error&) {
    return false;
}

}  // namespace tesselund::console
