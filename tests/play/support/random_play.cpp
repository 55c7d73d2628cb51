/*
 * Plays seeded random console lines against a session in this process and reports the first fault
 * found, with a digest of the whole exchange. `play_randomly` builds a `Play`, whose `run` opens
 * the world, learns the names of items, entities and commands, and calls `act` until the actions
 * are used up or a fault is noted. The lines go through `line`, which runs and records them and
 * updates what later draws depend on: who has joined, which objects and forms were seen. One
 * generator feeds the choices, so adding or moving a draw changes the game that a seed gives.
 */
#include "tests/play/support/random_play.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "console/session.h"

namespace tesselund::testing {
namespace {

constexpr int PLAYERS = 4;
// Places far enough apart that the land of one is unloaded while everyone is at another.
constexpr int REGIONS = 3, REGION_SPACING = 400;
// Long enough for idle land to be unloaded.
constexpr const char* UNLOADING_WAIT = "step 31";
// How many lines a fault report quotes. Earlier ones are found only in the transcript, if there is
// one.
constexpr std::size_t LINES_KEPT = 30;

// The name that each kind of control gives its field, by the index of that argument.
const std::map<std::string, std::size_t, std::less<>> FIELD_ARGUMENT = {{"button", 2},
                                                                        {"button_exit", 2},
                                                                        {"image_button", 3},
                                                                        {"image_button_exit", 3},
                                                                        {"item_image_button", 3},
                                                                        {"field", 2},
                                                                        {"pwdfield", 2},
                                                                        {"textarea", 2},
                                                                        {"checkbox", 1},
                                                                        {"dropdown", 2},
                                                                        {"textlist", 2},
                                                                        {"tabheader", 1}};

// The armor is set up a moment after a player joins. When that player has left meanwhile, its rules
// have it log these lines at level "error", and nothing else. They pass here, but only within that
// moment after the join of a player who has left.
constexpr double ARMOR_SETUP_SECONDS = 1;  // ARMOR_INIT_DELAY times ARMOR_INIT_TIMES, by default
const std::set<std::string, std::less<>> ARMOR_MISSING_ITS_PLAYER = {
    "harnock: Player reference is nil [set_player_armor]",
    "harnock: Player reference is nil [update_inventory]"};

// The end of the game, and what would keep a player out for good, which the play takes for a fault.
const std::set<std::string, std::less<>> SPARED_COMMANDS = {"shutdown", "ban", "setpassword",
                                                            "clearpassword"};

// Takes the hash so far, so that calls can be chained over several texts. The cast matters for
// bytes above 127: where char is signed they would be widened with set upper bits and give another
// digest.
std::uint64_t fnv(std::uint64_t hash, std::string_view text) {
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return hash;
}

// One game, for a single call of `run`. It keeps a reference to its settings, which must outlive
// it.
class Play {
public:
    // Empties the folder first, since a world left there by an earlier game would change the
    // answers and so the digest. Whatever else the folder held is lost.
    explicit Play(const RandomPlay& play) : play_(play), random_(play.seed) {
        std::filesystem::remove_all(play.folder);
        std::filesystem::create_directories(play.folder / "user");
        options_.world = play.folder / "world";
        options_.user_dir = play.folder / "user";
        options_.seed = play.seed;
        options_.settings = {{"mg_name", "void"}, {"server_map_save_interval", "20"}};
    }

    PlayReport run() {
        try {
            open();
            const console::Result items = line("show items")["result"],
                                  entities = line("show entities")["result"],
                                  commands = line("show chatcommands")["result"];
            for (const auto& [name, item] : items.items()) {
                // A line is split at blanks, so an empty name would leave "hold  5" without its
                // item.
                if (name.empty()) continue;
                items_.push_back(name);
                if (item["type"] == "node") nodes_.push_back(name);
            }
            for (const auto& [name, entity] : entities.items()) {
                entities_.push_back(name);
            }
            for (const auto& [name, command] : commands.items()) {
                if (!SPARED_COMMANDS.contains(name)) commands_.push_back(name);
            }
            // The floor covers the cells that `cell` can draw at its lowest height: for region 1,
            // x from 391 to 409 and z from -9 to 9, at y -1.
            for (int region = 0; region < REGIONS; ++region) {
                const int x = region * REGION_SPACING;
                line(concat("set ", x - 9, ",-1,-9..", x + 9, ",-1,9 default:stone"));
            }
            while (report_.actions < play_.actions && !report_.failure) act();
            if (!report_.failure && !session_->finish()) fail("the last save failed");
        } catch (const std::exception& error) {
            // Whatever is thrown on the way, by the session or by `line`, becomes a fault with the
            // seed and the last lines. The counts below are filled in either way.
            fail(error.what());
        }
        report_.items = static_cast<int>(items_.size());
        report_.items_held = static_cast<int>(held_.size());
        report_.entities = static_cast<int>(entities_.size());
        report_.entities_spawned = static_cast<int>(spawned_.size());
        report_.forms_seen = static_cast<int>(forms_.size());
        return report_;
    }

private:
    // The standard fixes the numbers of mt19937_64 but not how its distributions use them, so the
    // plain remainder gives the same picks with each library. `count` must not be 0.
    int pick(std::size_t count) { return static_cast<int>(random_() % count); }
    template <class Each>
    const Each& any(const std::vector<Each>& each) {
        // The list must not be empty: the remainder in `pick` is taken before `at` could check
        // anything.
        return each.at(pick(each.size()));
    }
    bool chance(int per_thousand) { return pick(1000) < per_thousand; }

    std::string name(int player) const { return concat("p", player + 1); }
    // A cell near the current player's region, from the floor at y -1 up to y 5. In region 1 the
    // draws 12, 3 and 0 give "403,2,-9".
    std::string cell() {
        // One draw after the other: the order of a call's arguments is not fixed.
        const int x = region_[current_] * REGION_SPACING + pick(19) - 9;
        const int y = pick(7) - 1;
        const int z = pick(19) - 9;
        return concat(x, ",", y, ",", z);
    }
    std::string target() {
        // One target in five is an object from the last "objects" answer. It may be gone by now,
        // and a refusal is no fault.
        if (!objects_.empty() && chance(200)) return concat("#", any(objects_));
        static const std::vector<std::string> faces = {"", " down", " +x", " -x", " +z", " -z"};
        const std::string where = cell();
        return where + any(faces);
    }
    // A third of the draws fall to the main inventory, cases 4 and 5. A cell may have no such
    // list, or no inventory at all; the line is then merely refused.
    std::string slot() {
        const std::string me = name(current_);
        switch (pick(6)) {
            case 0: return concat("me/craft/", 1 + pick(9));
            case 1: return "me/craft_result/1";
            case 2: return concat("detached:", me, "_armor/armor/", 1 + pick(6));
            case 3: {
                static const std::vector<std::string> lists = {"main", "src", "fuel", "dst",
                                                               "books"};
                const std::string where = cell();
                const std::string& list = any(lists);
                return concat(where, "/", list, "/", 1 + pick(8));
            }
            default: return concat("me/main/", 1 + pick(32));
        }
    }
    std::string word() {
        switch (pick(6)) {
            case 0: return name(pick(PLAYERS));
            case 1: return any(items_);
            case 2: return any(entities_);
            case 3: return concat(pick(100));
            case 4: return cell();
            default: return concat(pick(24), ":", pick(6) * 10);
        }
    }
    // Random values for the fields of the form last shown to the player.
    std::string submission() {
        std::vector<std::string> fields;
        const auto form = forms_shown_.find(name(current_));
        if (form != forms_shown_.end()) {
            // Finds each control as its name and the text between the brackets. From
            // "field[1,2;3,1;amount;Label;5]" the pieces are "1,2", "3,1", "amount" and so on, and
            // index 2 in FIELD_ARGUMENT picks "amount".
            static const std::regex element(R"((\w+)\[([^\]]*)\])");
            for (auto found =
                     std::sregex_iterator(form->second.begin(), form->second.end(), element);
                 found != std::sregex_iterator(); ++found) {
                const auto argument = FIELD_ARGUMENT.find((*found)[1].str());
                if (argument == FIELD_ARGUMENT.end()) continue;
                // Empty pieces must stay, or the index of the name would shift.
                const Texts arguments = split((*found)[2].str(), ";", EmptyPieces::keep);
                if (arguments.size() > argument->second)
                    fields.push_back(arguments[argument->second]);
            }
        }
        // Also keeps the list from being empty, which `any` needs, when no form was shown or it
        // has no fields.
        fields.push_back("quit");
        std::string text = "submit";
        for (int count = 1 + pick(2); count > 0; --count) {
            static const std::vector<std::string> values = {
                "", "true", "false", "CHG:1", "DCL:2", "3", "text", "\"two words\""};
            const std::string& field = any(fields);
            text += concat(" ", field, "=", any(values));
        }
        return text;
    }

    void act() {
        // Real time goes only to the progress stream, never into the digest or transcript, which
        // must be equal for equal seeds.
        if (++report_.actions % 10'000 == 0 && play_.progress) {
            const auto seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began_);
            *play_.progress << report_.actions << " actions in " << std::lround(seconds.count())
                            << " s" << std::endl;
        }
        // Set by the last answer. No number is drawn here, and the answer to "respawn" sets the
        // flag anew.
        if (must_respawn_) return command("respawn");
        // The limits add up: 200 after 110 means 9 percent for "place". A branch whose condition
        // fails passes its share on: a roll of 215 with no form cells yet ends up at "dig".
        // Changing a limit changes the game of each seed.
        const int roll = pick(1000);
        if (roll < 110) return command(concat("hold ", any(items_), " ", 1 + pick(99)));
        if (roll < 200) return command("place " + target());
        if (roll < 230 && !form_cells_.empty()) {
            const auto cell = std::next(form_cells_.begin(), pick(form_cells_.size()));
            // Goes to `line` directly, so it is not counted as an action of its own in `done`.
            line(chance(300) ? "sneak on" : "sneak off");
            return command("place " + *cell);
        }
        if (roll < 330) return command("dig " + cell());
        if (roll < 390) return command("punch " + target());
        if (roll < 440) return command(chance(300) ? "use" : "use " + target());
        if (roll < 480) return command("drop");
        if (roll < 580) {
            std::string text = "move " + slot();
            // Appended in a second statement because the operands of one sum may be evaluated in
            // either order, which could swap source and target.
            text += " " + slot();
            if (chance(500)) text += concat(" ", 1 + pick(20));
            return command(text);
        }
        if (roll < 650) {
            const std::string where = cell();
            command(concat("set ", where, " ", any(nodes_)));
            // The nodes that keep a form are right-clicked more often than chance would.
            if (line("node " + where)["result"]["meta"].contains("formspec")) {
                // Cells are never taken out again, so one may by now hold another node.
                form_cells_.insert(where);
            }
            return;
        }
        if (roll < 710) return command(submission());
        if (roll < 730) return command("inventory");
        if (roll < 770) {
            std::string text = "/" + any(commands_);
            for (int count = pick(3); count > 0; --count) text += " " + word();
            return command(text);
        }
        if (roll < 790) return command("say hello " + word());
        // From 0.05 to 3 seconds.
        if (roll < 850) return command(concat("step ", 0.05 * (1 + pick(60))));
        if (roll < 870) {
            const std::string entity = any(entities_);
            spawned_.insert(entity);
            return command("/spawnentity " + entity);
        }
        if (roll < 890) return command("objects");
        if (roll < 910) {
            current_ = pick(PLAYERS);
            return command("as " + name(current_));
        }
        if (roll < 930) return command(concat("wield ", 1 + pick(32)));
        if (roll < 950) return command(concat("sneak ", chance(500) ? "on" : "off"));
        if (roll < 960) {
            // `cell` draws around this region from now on, so it has to change together with the
            // place the player is sent to.
            region_[current_] = pick(REGIONS);
            return command(concat("go ", region_[current_] * REGION_SPACING, ",0,0"));
        }
        if (roll < 975) return command("go " + cell());
        if (roll < 982) return command(concat("list ", chance(500) ? "me" : cell()));
        if (roll < 987) return command("leave");
        if (roll < 993) return command("save");
        if (roll < 996) return restart(true);
        if (roll < 998) return restart(false);
        unload();
    }

    // Everyone goes to one place and waits there until the land of the others is unloaded.
    void unload() {
        ++report_.done["unload"];
        const int region = pick(REGIONS);
        for (int player = 0; player < PLAYERS; ++player) {
            if (!joined_.contains(player)) continue;
            region_[player] = region;
            line("as " + name(player));
            line(concat("go ", region * REGION_SPACING, ",0,0"));
        }
        line(UNLOADING_WAIT);
        rejoin();
    }

    // Ends the session, saving or as a crash would, and opens the world again.
    void restart(bool saving) {
        ++report_.done[saving ? "restart" : "crash"];
        // Without `finish` the session is simply dropped by the reset in `open`.
        if (saving && !session_->finish()) fail("a save at the end failed");
        open();
    }

    void open() {
        session_.reset();
        session_.emplace(options_);
        // "(start)" stands in for a line, so that what the start reports enters the digest too.
        record("(start)", console::json_line(session_->take_news()));
        // Object ids and shown forms belong to the old session. Regions, form cells and the game
        // time carry over, as the world does.
        joined_.clear();
        objects_.clear();
        forms_shown_.clear();
        for (int player = 0; player < PLAYERS; ++player) {
            // Each player keeps one password, "pw0" for p1, so a refusal after a restart means
            // that the account was not kept as it was.
            if (line(concat("join ", name(player), " pw", player))["ok"] != true) {
                fail(concat(name(player), " may not join again"));
            }
            joined_.insert(player);
        }
        current_ = PLAYERS - 1;
    }
    void rejoin() {
        for (int player = 0; player < PLAYERS; ++player) {
            if (!joined_.contains(player)) line(concat("join ", name(player), " pw", player));
        }
    }

    void command(const std::string& text) {
        // Counts the item as held once asked for, whatever the answer. "hold default:dirt 5" adds
        // "default:dirt".
        if (text.starts_with("hold ")) held_.insert(split(text, " ").at(1));
        // Counts by the first word: "/time 5" under "/time", and "drop", which has no blank, as a
        // whole.
        ++report_.done[text.substr(0, text.find(' '))];
        line(text);
    }

    // Runs the line and follows what it did.
    console::Result line(const std::string& text) {
        if (text == "leave") joined_.erase(current_);
        if (text.starts_with("join ")) {
            // Undoes `name`: "join p3 pw2" gives player 2.
            const int player = std::stoi(split(text, " ").at(1).substr(1)) - 1;
            joined_.insert(player);
            current_ = player;
        }
        const std::optional<console::Answer> answer = session_->run(text);
        if (!answer) throw std::runtime_error("no answer");
        // Recorded before the answer is judged, so that the line whose answer shows a fault stands
        // last in the report.
        record(text, console::json_line(*answer));
        must_respawn_ = answer->error && answer->error->find("must respawn") != std::string::npos;
        if (answer->error && text.starts_with("join ")) joined_.erase(current_);
        for (const host::Event& event : answer->events) {
            if (const auto* log = std::get_if<host::LogEvent>(&event)) follow(*log);
            if (const auto* form = std::get_if<host::FormEvent>(&event)) {
                forms_shown_[form->to] = form->text;
                // A node's form has no name: its first controls tell it apart well enough.
                forms_.insert(form->name.empty() ? form->text.substr(0, form->text.find(']', 40))
                                                 : form->name);
            }
        }
        if (text == "objects") {
            objects_.clear();
            for (const console::Result& object : answer->result) objects_.push_back(object["id"]);
        }
        // Added only after the events were followed, so whatever a step logs is dated by the start
        // of that step.
        if (text.starts_with("step ")) game_time_ += std::stod(text.substr(5));
        if (session_->is_over()) throw std::runtime_error("the session ended");
        console::Result outcome;
        outcome["ok"] = !answer->error;
        outcome["result"] = answer->result;
        return outcome;
    }

    // Expects joins and leaves as "p1 joins game". A player who joined at 10.0 and left at 10.4 is
    // noted as a short stay, which excuses the armor errors of lines that start no later than
    // 11.0.
    void follow(const host::LogEvent& log) {
        if (log.level == LogLevel::action) {
            const Texts words = split(log.text, " ");
            if (words.size() < 3 || words[2] != "game") return;
            if (words[1] == "joins") joined_at_[words[0]] = game_time_;
            const auto joined = joined_at_.find(words[0]);
            if (words[1] == "leaves" && joined != joined_at_.end() &&
                game_time_ - joined->second < ARMOR_SETUP_SECONDS) {
                short_stays_.push_back(joined->second);
            }
        }
        if (log.level != LogLevel::error) return;
        // The steps of this line started at `game_time_`.
        std::erase_if(short_stays_,
                      [&](double joined) { return joined + ARMOR_SETUP_SECONDS < game_time_; });
        // The whole text must match. Accepted errors are still counted, and printed with the
        // report.
        if (!short_stays_.empty() && ARMOR_MISSING_ITS_PLAYER.contains(log.text)) {
            ++report_.accepted_errors[log.text];
        } else {
            fail("an error was logged: " + log.text);
        }
    }

    void record(const std::string& text, const std::string& answer) {
        report_.digest = fnv(fnv(report_.digest, text), answer);
        if (play_.transcript) *play_.transcript << text << "\n" << answer << "\n";
        recent_.push_back(text);
        if (recent_.size() > LINES_KEPT) recent_.pop_front();
    }

    // Keeps only the first fault and does not throw: the current action runs to its end, and then
    // the loop in `run` stops.
    void fail(const std::string& what) {
        if (report_.failure) return;
        std::ostringstream text;
        text << "random play with seed " << play_.seed << " failed at action " << report_.actions
             << ": " << what << "\nThe last lines were:\n";
        for (const std::string& line : recent_) text << "    " << line << "\n";
        report_.failure = text.str();
    }

    const RandomPlay& play_;
    const std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    std::mt19937_64 random_;
    console::Options options_;
    std::optional<console::Session> session_;
    PlayReport report_;

    std::vector<std::string> items_, nodes_, entities_, commands_;
    std::set<std::string> held_, spawned_, forms_, form_cells_;
    std::set<int> joined_;
    int current_ = 0;
    // By player, an index below REGIONS. All start in region 0.
    int region_[PLAYERS] = {};
    std::vector<int> objects_;
    std::map<std::string, std::string> forms_shown_;
    bool must_respawn_ = false;
    // In seconds, as the steps have made it pass.
    double game_time_ = 0;
    // The latest join by player name, in game time; joining again overwrites it.
    std::map<std::string, double> joined_at_;
    // When those joined who left before their armor was set up.
    std::vector<double> short_stays_;
    std::deque<std::string> recent_;
};

}  // namespace

PlayReport play_randomly(const RandomPlay& play) {
    return Play(play).run();
}

std::ostream& operator<<(std::ostream& out, const PlayReport& report) {
    // std::hex stays set on the stream, so std::dec has to follow or the counts after it would be
    // printed in hex.
    out << report.actions << " actions; digest " << std::hex << report.digest << std::dec << "\n"
        << "held " << report.items_held << " of " << report.items << " items, spawned "
        << report.entities_spawned << " of " << report.entities << " creatures and other entities, "
        << "saw " << report.forms_seen << " different forms\n";
    for (const auto& [what, count] : report.done) out << "  " << what << ": " << count << "\n";
    for (const auto& [line, count] : report.accepted_errors) {
        out << "logged " << count << " times, by a player who left at once: " << line << "\n";
    }
    if (report.failure) out << *report.failure;
    return out;
}

}  // namespace tesselund::testing
