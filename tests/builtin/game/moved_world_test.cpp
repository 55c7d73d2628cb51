// A world's folder that is removed, or put back from a copy, while the server runs: no store writes
// into it, and each act that cannot be kept fails and says why.
#include <filesystem>
#include <functional>

#include "tesselund/builtin/game/auth.h"
#include "tesselund/builtin/game/privileges.h"
#include "tesselund/builtin/key_value_storage.h"
#include "tesselund/host/engine.h"
#include "tesselund/platform/files.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;

class MovedFolder : public GameTest {
protected:
    // The base class is torn down first and the game is then ended by a crash, so nothing writes
    // into the folders while they are removed.
    void TearDown() override {
        GameTest::TearDown();
        crash();
        fs::remove_all(moved());
    }

    std::string moved() const { return world_path() + ".moved"; }

    // Every file of the folder and what it holds; nothing when the folder is gone.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> files;
        // Iterating a missing folder would throw, and a missing folder is a valid state here: it
        // must still be missing at the end.
        if (!fs::exists(world_path())) return files;
        for (const fs::directory_entry& file : fs::directory_iterator(world_path()))
            files[file.path().filename()] = read_file(file.path()).value_or("?");
        return files;
    }
};

class MovedWorld : public MovedFolder, public ::testing::WithParamInterface<const char*> {};

// The parameter is passed on as the auth_kv setting, so each act is tried with both ways of
// storing accounts.
INSTANTIATE_TEST_SUITE_P(AuthKv, MovedWorld, ::testing::Values("false", "true"));

TEST_P(MovedWorld, KeepsEveryStoreOutOfTheFolderInItsPlace) {
    struct Fate {
        const char* name;
        std::function<void(const fs::path& world, const fs::path& moved)> befall;
    };
    // The copy holds the same files as the original, so the stores cannot notice the change from
    // the contents. They have to recognise the folder itself.
    const Fate fates[] = {
        {"removed", [](const fs::path& world, const fs::path&) { fs::remove_all(world); }},
        {"put back from a copy",
         [](const fs::path& world, const fs::path& moved) {
             fs::rename(world, moved);
             fs::copy(moved, world, fs::copy_options::recursive);
         }},
    };
    const Player op(*this, "op");
    // Each fails: it raises an error, or tells the player that it failed.
    const std::pair<const char*, std::function<bool()>> acts[] = {
        {"a new player joins",
         [&] {
             // The refused join must also leave no account behind in memory, or the player would
             // exist until the game ends.
             EXPECT_THROW(join("newbie", "pw"), Error);
             return !core().auth.get_auth_handler().get_auth("newbie");
         }},
        {"/setpassword",
         [&] {
             return op.say("/setpassword ann x")[0].starts_with("Command /setpassword failed");
         }},
        {"/grant",
         [&] { return op.say("/grant ann server")[0].starts_with("Command /grant failed"); }},
        {"/ban", [&] { return op.say("/ban ann")[0].starts_with("Command /ban failed"); }},
        {"a key-value record", [&] { return !builtin::kv_put(core(), "home", 1); }},
        {"a save", [&] { return !engine().save(); }},
    };
    for (const Fate& fate : fates) {
        for (const auto& [act, fails] : acts) {
            // Each pair of fate and act gets a new game in an empty folder, so a failure in one
            // cannot hide or cause one in the next.
            start({}, {{"auth_kv", GetParam()}, {"name", "op"}});
            join("op");
            join("ann");
            // Writes the accounts while the folder is still in place, so that what fails later is
            // the act alone.
            save();
            // A copy of the record, to compare with what the handler returns after the failed act.
            const AuthRecord ann = *core().auth.get_auth_handler().get_auth("ann");
            fate.befall(world_path(), moved());
            // Taken after the folder was removed or replaced: the state to keep is that of the
            // folder now in its place.
            const auto before = files();

            EXPECT_TRUE(fails()) << act << ", " << fate.name;
            // The joining player is told why; the log may not hear of a refused join.
            const Texts errors = take_errors();
            if (act != acts[0].first) {
                EXPECT_THAT(errors, Not(IsEmpty())) << act << ", " << fate.name;
            }
            // An act that could not be stored must not take effect in memory either. Otherwise ann
            // would have the new password, privilege or ban until the restart and lose it then.
            EXPECT_EQ(core().auth.get_auth_handler().get_auth("ann"), ann) << act;
            EXPECT_EQ(core().server.get_ban_description("ann"), "") << act;
            // Nor when the game ends.
            crash();
            EXPECT_EQ(files(), before) << act << ", " << fate.name;
            fs::remove_all(world_path());
            fs::remove_all(moved());
            // The next start expects the world's folder to exist, and the round has just removed
            // it.
            fs::create_directory(world_path());
        }
    }
}

using MovedAccountFile = MovedFolder;

TEST_F(MovedAccountFile, IsReadAgainOnlyFromItsOwnFolder) {
    start({}, {{"name", "op"}});
    join("op");
    builtin::set_player_privs(core(), "ann", {"server"});
    fs::rename(world_path(), moved());
    fs::copy(moved(), world_path(), fs::copy_options::recursive);
    // The copy gets other accounts than the game has in memory: ann without the server privilege,
    // and eve as a new one. If they were read, both would show in the checks below.
    replace_file(world_path() + "/auth.txt", "ann::shout:\neve::server:\n");

    EXPECT_THAT(Player(*this, "op").say("/auth_reload"), ElementsAre("Failed."));
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("The accounts are not read: " + world_path() +
                                                     " was replaced while the game had it open")));
    // Back in its place, the folder gets its own accounts.
    fs::remove_all(world_path());
    fs::rename(moved(), world_path());
    // The join makes the game write its accounts again. The file then has ann with the privilege
    // she holds in memory and the new bob, but not eve.
    join("bob");
    EXPECT_THAT(*read_file(world_path() + "/auth.txt"),
                AllOf(HasSubstr("ann::server:"), HasSubstr("bob:"), Not(HasSubstr("eve:"))));
}

using MovedAccountImport = MovedFolder;

TEST_F(MovedAccountImport, TakesNoAccountsOfAFolderInTheWorldsPlace) {
    const std::string file = world_path() + "/auth.txt";
    // The file has to exist before the start, as it is the source for the import into the
    // key-value store.
    replace_file(file, "ann::fly:\n");
    start({}, {{"auth_kv", "true"}});
    fs::rename(world_path(), moved());
    fs::copy(moved(), world_path(), fs::copy_options::recursive);
    replace_file(file, "eve::server:\n");

    // The import is still pending after the start, and this first join sets it off, after the
    // folder was swapped. It must fail rather than let eve in with the server privilege.
    EXPECT_THROW(join("eve"), Error);
    EXPECT_THAT(take_errors(), Contains(HasSubstr("The accounts are not imported: " + world_path() +
                                                  " was replaced")));
    // The refused import also leaves the foreign file as it was.
    EXPECT_EQ(read_file(file), "eve::server:\n");
    // Back in its place, the folder's own file is imported.
    fs::remove_all(world_path());
    fs::rename(moved(), world_path());
    // The failed attempt must not count as done: this join tries the import again and gets ann's
    // privilege from the original file.
    join("ann");
    EXPECT_EQ(builtin::privs_to_string(core().auth.get_player_privs("ann")), "fly");
    EXPECT_FALSE(core().auth.get_auth_handler().get_auth("eve"));
}

}  // namespace
}  // namespace tesselund::testing
