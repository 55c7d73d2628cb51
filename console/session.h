// One run of the program, without its input and output: the main menu and then the game that it
// starts, or a world at once. Lines go in, and answers come out.
//
//     Session session({.world = folder, .user_dir = home, .seed = 1});
//     session.run("join ann");
//     std::string json = json_line(*session.run("player"));
//     session.finish();
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "console/answer.h"
#include "console/form_text.h"
#include "console/open_world.h"
#include "console/options.h"
#include "tesselund/host/menu/menu_host.h"

namespace tesselund::console {

struct Surroundings {
    // With numbers, a line that begins with one works that control of the form on show.
    Marks marks = Marks::names;
    // What has come from outside to end the session, in the log's words; asked between the server
    // steps of one command, and at the end.
    std::function<std::optional<std::string>()> stop_cause = [] { return std::nullopt; };
};

// Destroying it before `finish` loses what happened since the last save, as a crash would.
class Session {
public:
    static constexpr std::size_t LONGEST_LINE = 65536;

    // A start that fails raises an error.
    explicit Session(Options options, Surroundings surroundings = {});

    // Nothing for a comment or an empty line. It raises no error: the answer carries it.
    std::optional<Answer> run(std::string_view line);
    // Lets the time of one server step pass.
    void tick();
    // What happened outside any line: at the start, in ticks and at the finish.
    Answer take_news();

    bool is_over() const { return is_over_; }
    // Ends the session, unless it has ended. False when the last save failed.
    bool finish();

    // For a line editor, about the next line.
    std::string prompt();
    bool awaits_secret() const { return awaited_ && awaited_->kind == Widget::Kind::password; }
    // False for a line that may hold a password.
    bool may_remember(std::string_view line);

    // The form last shown to that player, as it stands now; the menu's for "".
    std::string form_text_for(const std::string& reader);

    // For the commands.
    bool is_in_menu() const { return menu_ != nullptr; }
    host::MenuHost& menu() { return *menu_; }
    OpenWorld& world() { return *world_; }
    Marks marks() const { return surroundings_.marks; }
    bool is_interrupted() const { return surroundings_.stop_cause().has_value(); }
    void request_end() { is_end_requested_ = true; }
    void submit(Fields fields);
    // A form that this click showed is the node's own.
    void note_clicked_node(Cell cell);

private:
    struct ShownForm {
        FormView view;
        std::optional<Cell> node;
    };

    void open_menu(std::optional<std::string> error_message);
    void open_world(const Options& options);
    void start_chosen_game();
    void follow_up();
    void collect_events();
    // What ends it, for the log.
    std::string end_cause() const;

    void dispatch(std::string_view line, Answer& answer);
    void work_control(int number, std::string_view text, Answer& answer);
    void enter(const Widget& control, std::string_view text, Answer& answer);
    std::string reader();
    ShownList find_list(const std::string& reader, const Widget& slots);

    Options options_;
    Surroundings surroundings_;
    host::Journal journal_;
    host::SettingsFile settings_;
    // Until the end, exactly one of the two is there.
    std::unique_ptr<host::MenuHost> menu_;
    std::unique_ptr<OpenWorld> world_;

    Answer news_;
    std::map<std::string, ShownForm> forms_;
    // The field whose text the next line is.
    std::optional<Widget> awaited_;
    bool is_end_requested_ = false, is_over_ = false, is_saved_ = true;
};

}  // namespace tesselund::console
