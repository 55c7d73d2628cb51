// The program killed at random moments while items go between chests, players, bones and the
// ground, and a disk that fills up: the world always opens as it was last saved.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "tesselund/platform/text.h"
#include "tests/play/play_test.h"

namespace tesselund::testing {
namespace {

using Counts = std::map<std::string, int>;

// The items that are counted, and how many there are of each in the whole world.
const Counts OWNED = {{"default:apple", 20},
                      {"default:mese_crystal", 7},
                      {"default:diamond", 5},
                      {"default:gold_ingot", 3},
                      {"default:steel_ingot", 11}};
const char* const PLAYERS[] = {"ann", "bob", "cid"};
const char* const CHESTS[] = {"0,0,5", "2,0,5", "4,0,5"};

// Players 0, 1 and 2 stand at x 0, 2 and 4, each three cells from the chest of the same index.
std::string stand(int player) {
    return concat(player * 2, ",0,2");
}

class Crashes : public PlayTest {
protected:
    // Accounts in the file, or in the database.
    std::vector<std::string> world() const {
        // The flag is part of the world's name, so the two kinds of accounts do not share a world.
        // The short save interval lets kills fall close to saves or into them.
        return {"--world", concat("w-", accounts_in_database),
                "--seed",  "3",
                "--set",   "mg_name=void",
                "--set",   "server_map_save_interval=0.5",
                "--set",   concat("auth_kv=", accounts_in_database)};
    }
    // world() reads this, so it must be set before start(world()).
    bool accounts_in_database = false;

    // Adds the counted items of an item string.
    static void add(Counts& counts, const std::string& itemstring) {
        if (itemstring.empty()) return;
        std::istringstream words(itemstring);
        std::string name;
        // An item string without a number means one item: the name then reaches the end of the
        // text, and the failed read leaves the 1 as it was.
        int count = 1;
        words >> name >> count;
        // Cobble, chests and whatever else is picked up along the way are not counted, so the sum
        // can be compared with OWNED as a whole.
        if (OWNED.contains(name)) counts[name] += count;
    }
    static void add_lists(Counts& counts, const JsonValue& lists, std::ostream& where,
                          const std::string& place) {
        for (const auto& [list, stacks] : lists.items()) {
            for (const JsonValue& stack : stacks) {
                add(counts, stack);
                // Counting alone would say that something is missing but not where, so each filled
                // slot is also noted for the failure message.
                if (!stack.get<std::string>().empty())
                    where << place << "/" << list << ": " << stack << "\n";
            }
        }
    }

    // Every player joins with the right password after a wrong one is refused; their things,
    // the chests', the bones' and those on the ground are counted.
    Counts open_and_count(std::ostream& where) {
        Counts counts;
        for (const char* chest : CHESTS)
            add_lists(counts, run(concat("list ", chest)), where, chest);
        for (int player = 0; player < 3; ++player) {
            const std::string name = PLAYERS[player];
            // The refusal is checked first: an account damaged so that it takes any password would
            // pass the right one as well.
            if (answer(concat("join ", name, " wrong"))["ok"] != false) {
                ADD_FAILURE() << name << " joins with a wrong password";
            }
            run(concat("join ", name, " pw-", name));
            run("/privs");
            // The privileges come as a chat line, so the last chat event after /privs is searched.
            if (events("chat").empty() ||
                events("chat").back().find("interact") == std::string::npos) {
                ADD_FAILURE() << name << " has lost privileges: " << last;
            }
            // The kill may have come while the player was dead, and the respawn must precede the
            // walk to the usual place.
            if (run("player")["hp"] == 0) run("respawn");
            run("go " + stand(player));
            add_lists(counts, run("list me"), where, name);
        }
        for (const std::string& cell : find_bones({-20, -4, -20}, {20, 4, 20})) {
            add_lists(counts, run("node " + cell)["lists"], where, cell);
        }
        for (const JsonValue& object : run("objects")) {
            if (object["name"] != "__builtin:item") continue;
            add(counts, object["state"]["itemstring"]);
            where << "ground: " << object["state"]["itemstring"] << "\n";
        }
        // Bones in the larger box but not in the searched one would make their items look lost, so
        // a differing count is told as a fault of the test's own bounds.
        EXPECT_EQ(run("count -30,-10,-30..30,10,30").value("bones:bones", 0),
                  run("count -20,-4,-20..20,4,20").value("bones:bones", 0))
            << "bones out of the counted place";
        return counts;
    }

    // The cells of the bones in the box, found by halving it where `count` finds some.
    std::vector<std::string> find_bones(std::array<int, 3> low, std::array<int, 3> high) {
        const std::string box =
            concat(low[0], ",", low[1], ",", low[2], "..", high[0], ",", high[1], ",", high[2]);
        // A box without bones is dropped with one question, which keeps the search short when
        // bones are few.
        if (run("count " + box).value("bones:bones", 0) == 0) return {};
        int widest = 0;
        for (int axis = 1; axis < 3; ++axis) {
            if (high[axis] - low[axis] > high[widest] - low[widest]) widest = axis;
        }
        // When the widest side is a single cell, the whole box is one cell, and it is known to
        // hold bones.
        if (low[widest] == high[widest]) return {concat(low[0], ",", low[1], ",", low[2])};
        std::array<int, 3> middle_low = low, middle_high = high;
        // Division cuts toward zero, so an odd negative sum needs one less to round down. For
        // -1..0 the sum is -1 and -1 / 2 is 0; uncorrected, the lower half would be the whole box
        // again and the search would not end. With the correction it is -1..-1 and 0..0.
        middle_high[widest] = (low[widest] + high[widest]) / 2 -
                              (low[widest] + high[widest] < 0 && (low[widest] + high[widest]) % 2);
        // The halves share no cell, so no bones are found and counted twice.
        middle_low[widest] = middle_high[widest] + 1;
        std::vector<std::string> found = find_bones(low, middle_high);
        for (std::string& cell : find_bones(middle_low, high)) found.push_back(std::move(cell));
        return found;
    }

    // A random line that moves the counted items about.
    std::string shuffle(std::mt19937& random, std::vector<int>& objects) {
        // Gives 0 to count - 1, so count must not be 0; the list of objects is checked for that
        // before it is drawn from.
        const auto pick = [&](int count) { return static_cast<int>(random() % count); };
        const std::string chest = CHESTS[pick(3)];
        // Twelve equal chances, of which moves from a chest and moves into one have two each. Many
        // lines cannot succeed, such as a move from an empty slot. That is fine, for the caller
        // looks only at logged errors.
        switch (pick(12)) {
            case 0: return concat("as ", PLAYERS[pick(3)]);
            case 1:
            case 2: {
                const int from = 1 + pick(8), to = 1 + pick(8);
                return concat("move ", chest, "/main/", from, " me/main/", to, " ", 1 + pick(10));
            }
            case 3:
            case 4: {
                const int from = 1 + pick(8), to = 1 + pick(8);
                return concat("move me/main/", from, " ", chest, "/main/", to);
            }
            case 5: {
                const int from = 1 + pick(8);
                return concat("move me/main/", from, " me/main/", 1 + pick(8), " ", 1 + pick(5));
            }
            case 6: return concat("wield ", 1 + pick(8));
            case 7: return "drop";
            case 8:
                // The ids are from the last look, so the object may be gone by now.
                return objects.empty() ? "objects"
                                       : concat("punch #", objects[pick(objects.size())]);
            case 9: return pick(4) == 0 ? "/die" : "respawn";
            case 10: {
                // x runs from -2 to 6 and z from 0 to 4, which covers the ground where the players
                // stand but not the row of chests at z 5.
                const int x = pick(9) - 2, z = pick(5);
                return concat(pick(2) ? "dig " : "list ", x, ",", pick(2), ",", z);
            }
            // Time passes in steps of 0.1 to 1 second, so the timed save comes due after a few of
            // them; an explicit save is the rarer choice here.
            default: return pick(3) == 0 ? "save" : concat("step ", 0.1 * (1 + pick(10)));
        }
    }

    // Plays until the program is killed, at a moment chosen by the clock rather than the seed.
    // Gives how many lines were answered before the kill.
    int play_until_killed(std::mt19937& random, std::ostream& lines) {
        // Set by the killer thread and read by the loop, hence atomic. It is set just before the
        // signal, so the loop may also stop without meeting a dead program.
        std::atomic<bool> killed = false;
        const int delay_ms = 5 + static_cast<int>(random() % 400);
        // Copied before the thread starts, so that the thread does not touch `program` while the
        // loop uses it.
        const pid_t pid = program->pid();
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
            killed = true;
            ::kill(pid, SIGKILL);
        });
        std::vector<int> objects;
        int done = 0;
        try {
            // The bound ends the loop even if the kill is slow to come; the join below then waits
            // for it.
            for (; done < 2000 && !killed; ++done) {
                const std::string line = shuffle(random, objects);
                // Noted before it is run, so the line that the kill cuts short is in the record
                // too.
                lines << line << "\n";
                const JsonValue answer = program->run(line);
                for (const JsonValue& event : answer["events"]) {
                    if (event["type"] == "log" && event["level"] == "error") {
                        ADD_FAILURE() << line << " logs the error " << event["text"];
                    }
                }
                // Dropping and punching change what lies on the ground, so the ids are asked for
                // anew, and every tenth line in any case.
                if (line.starts_with("drop") || line.starts_with("punch") || done % 10 == 0) {
                    objects.clear();
                    // Held in a variable of its own: a loop straight over a part of the temporary
                    // answer could go on reading after the answer is destroyed.
                    const JsonValue seen = program->run("objects")["result"];
                    for (const JsonValue& object : seen) {
                        objects.push_back(object["id"]);
                    }
                }
            }
        } catch (const std::exception&) {
            // The kill ends the run in the middle of a line.
        }
        // The thread must have sent its signal to this process before the program is let go, and a
        // std::thread destroyed without a join ends the test run.
        killer.join();
        EXPECT_THAT(program->errors(), IsEmpty());
        program->kill();
        program.reset();
        return done;
    }
};

// CRASH_KILLS chooses how many times for each place of the accounts, and CRASH_SEED the lines.
TEST_F(Crashes, AfterEachKillEveryItemIsThereExactlyOnceAndEveryAccountIsWhole) {
    const char* const kills = std::getenv("CRASH_KILLS");
    const char* const seed_text = std::getenv("CRASH_SEED");
    // The same seed starts the same sequence of draws, but a kill at another moment still gives
    // another outcome.
    const unsigned seed = seed_text ? std::stoul(seed_text) : 2026;
    std::mt19937 random(seed);
    const int rounds = kills ? std::atoi(kills) : 3;
    int answered = 0;

    for (const bool in_database : {false, true}) {
        SCOPED_TRACE(in_database ? "accounts in the database" : "accounts in their file");
        accounts_in_database = in_database;
        start(world());
        for (const char* player : PLAYERS) run(concat("join ", player, " pw-", player));
        // A floor one cell below the players and chests, wide enough for the places they use.
        run_all({"set -12,-1,-12..16,-1,16 default:stone"});
        for (const char* chest : CHESTS) run(concat("set ", chest, " default:chest"));
        // Each kind passes through the player's first slot into the next slot of the first chest,
        // so the five kinds lie in slots 1 to 5.
        int slot = 1;
        for (const auto& [name, count] : OWNED) {
            run(concat("hold ", name, " ", count));
            run(concat("move me/main/1 0,0,5/main/", slot++));
        }
        finish();

        std::ostringstream kept;
        // Round 0 counts after a regular end, which shows that the setup itself is right. The last
        // round only counts, so that the last kill is checked as well.
        for (int round = 0; round <= rounds; ++round) {
            start(world());
            std::ostringstream where;
            const Counts counts = open_and_count(where);
            ASSERT_EQ(counts, OWNED) << "after kill " << round << " with CRASH_SEED=" << seed
                                     << "; the last lines played:\n"
                                     << kept.str() << "\nwhere the items are now:\n"
                                     << where.str();
            // Emptied after each good count, so that a failure shows only the lines since the
            // world was last known to be whole.
            kept.str("");
            if (round < rounds) answered += play_until_killed(random, kept);
        }
        finish();
    }
    std::cout << 2 * rounds << " kills, after " << answered << " lines answered in all\n";
}

// A disk that fills up: the save that fails says why, and the world opens as last saved.
TEST_F(Crashes, AFullDiskIsAClearErrorAndLeavesTheLastSave) {
    const std::filesystem::path disk = folder.path() / "disk";
    std::filesystem::create_directories(disk);
    const std::string mounted = concat("'", disk.string(), "'");
    // Mounting needs rights that a test run often lacks, so a refusal skips the test instead of
    // failing it.
    if (std::system(
            concat("mount -t tmpfs -o size=4m tesselund ", mounted, " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "a small disk needs the right to mount one";
    }
    // Undone by a destructor, so it also happens when an assertion leaves the test early. It runs
    // before the fixture and its folder go, and the lazy unmount works even while a file on the
    // disk is open.
    struct Unmount {
        std::string mounted;
        ~Unmount() { EXPECT_EQ(std::system(concat("umount -l ", mounted).c_str()), 0); }
    } unmount{mounted};
    // With so long an interval no timed save gets in between, and what is on the disk comes from
    // the explicit ones.
    const std::vector<std::string> options = {
        "--world", "disk/w",       "--seed", "3",
        "--set",   "mg_name=void", "--set",  "server_map_save_interval=1e9"};
    start(options);
    run_all({"join ann pw", "set 0,0,5 default:chest", "hold default:apple 7",
             "move me/main/1 0,0,5/main/1", "save"});
    const std::string saved = run("list 0,0,5").dump();

    // The rest of the disk is taken.
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(65536, 'x');
        // The write itself is the test: the stream turns false once the disk takes no more.
        while (filler.write(block.data(), block.size())) {
        }
    }
    // The box is 31 * 21 * 31 = 20181 nodes, so the save needs fresh room that the disk no longer
    // has. The diamonds go into the very chest whose saved list is compared later.
    run_all({"set 10,-10,10..40,10,40 default:cobble", "hold default:diamond 3",
             "move me/main/1 0,0,5/main/2"});
    EXPECT_EQ(program->run("save")["error"], "The world could not be saved; the log says why.");
    EXPECT_THAT(program->errors(),
                Contains("error: The world could not be saved: database or disk is full"));
    // The world still cannot be saved at the regular end, and the exit status must tell so.
    EXPECT_EQ(program->finish(), 1);
    program.reset();

    // Room is made before the restart, so that the opening is judged by the saved world and not by
    // the full disk.
    std::filesystem::remove(disk / "filler");
    start(options);
    run("join ann pw");
    EXPECT_EQ(run("list 0,0,5").dump(), saved);
    // This cell lies inside the cobble box. Air here and the old list in the chest show that no
    // part of the failed save was kept.
    EXPECT_EQ(run("node 30,0,30")["name"], "air");
    finish();
}

}  // namespace
}  // namespace tesselund::testing
