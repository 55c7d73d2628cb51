/*
 * Checks that values survive being written as text and read back, that schematics and
 * configurations are read with the right line numbers, and that files are replaced whole or not at
 * all. The file cases each work in a ScratchFolder of their own and go through replace_file and
 * read_file. Several then list the folder with names_in, where a temporary file left behind would
 * show as an extra name. Some depend on the state of the whole process, such as its umask, its
 * user or a forked child.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tesselund/platform/files.h"
#include "tesselund/platform/serialize.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_test.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {
namespace {

// Sorted, because a directory iterator gives its entries in no set order and the callers compare
// with ElementsAre. Links are listed under their own names and subfolders are not entered.
Texts names_in(const std::filesystem::path& folder) {
    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(Serialize, EveryValueComesBackAsItWas) {
    std::string every_byte;
    // The digit after each byte catches a numeric escape written too short: byte 1 as \1 before
    // the 7 would read back as \17. The counter is an int because a char could not reach 256 to
    // end the loop.
    for (int byte = 0; byte < 256; ++byte) every_byte += {char(byte), '7'};
    Value mixed = Value::list({1, "two", false});
    // A list that also has a named key must keep both parts. The sum is 0.30000000000000004, so a
    // writer that rounds to fewer than 17 digits would bring back another number.
    mixed.set("nil", 0.1 + 0.2);
    const Value value = Value::record(
        {{"text", every_byte}, {every_byte, -1e-300}, {"mixed", mixed}, {"empty", Value::list()}});
    EXPECT_EQ(deserialize(serialize(value)), value);
    // Keys come out in sorted order, not in the order given, and a key whose value is nullopt is
    // left out altogether.
    EXPECT_EQ(serialize(Value::record({{"b", true}, {"a", Texts{"x"}}, {"gone", std::nullopt}})),
              R"(return {a = {"x"}, b = true})");
}

TEST(Serialize, WhatIsNoPlainDataReadsAsNothing) {
    // A reader that recursed for each brace without a limit would run out of stack here instead of
    // giving nothing.
    const std::string deep = "return " + std::string(100'000, '{');
    // The texts lack the return, break off, go on after the value, or hold a call, a sum or a
    // table as key. All must give a nothing value, without an exception and without running
    // anything.
    for (const std::string& text :
         Texts{"", "{}", "return", "return {a = }", "return {1, 2", "return {} {}",
               "return os.exit()", "return {a = 1 + 1}", "return \"open", "return {[{}] = 1}",
               "return nan", deep}) {
        EXPECT_TRUE(deserialize(text).is_nothing()) << text.substr(0, 40);
    }
}

TEST(Serialize, AConfigurationIsAssignmentsAndNothingElse) {
    const auto assignments =
        read_assignments("-- note\nA = -1.5 --[[ two\nlines ]]\nB = {x = 'y'; {1}};", "c.conf");
    ASSERT_THAT(assignments, SizeIs(2));
    EXPECT_EQ(assignments[0].value.number(), -1.5);
    EXPECT_EQ(assignments[1].value["x"].text(), "y");
    EXPECT_EQ(assignments[1].line, 4);
    EXPECT_THAT([] { read_assignments("A = 1\n\nprint('x')", "c.conf"); },
                ::testing::ThrowsMessage<Error>(StartsWith("c.conf:3: ")));
}

TEST(Schematics, LayersRiseAndRowsRunAlongZ) {
    const Schematic read = read_schematic(
        "size 2 2 2\nkey T a:b force param2=3\nlayer\n..\n..\n# top\nlayer\n.T\n..\n", "t");
    // The second layer is y 1, its first row is z 0, and T is the second sign of that row, x 1.
    // Hence the cell {1, 1, 0}; the "# top" line takes up no row.
    const SchematicCell& cell = read.data.at(Area{{}, {1, 1, 1}}.index({1, 1, 0}));
    EXPECT_EQ(std::tuple(cell.name, cell.param2, cell.force_place), std::tuple("a:b", 3, true));
    // Of the 2 * 2 * 2 = 8 cells only T has a prob other than 0; the seven dots have 0.
    EXPECT_EQ(std::ranges::count(read.data, 0, &SchematicCell::prob), 7);
}

TEST(Schematics, AFaultIsToldWithItsLine) {
    // A fault is told at the line where it shows. A missing second layer is noticed only at the
    // end of the text, so it gets the last line, 3, while a layer too many gets its own line, 4.
    const std::pair<const char*, const char*> cases[] = {{"layer", "t:1: "},
                                                         {"size 1 1 9999", "t:1: "},
                                                         {"size 1 1 1\nlayer\nx", "t:3: "},
                                                         {"size 1 1 1\nlayer\n..", "t:3: "},
                                                         {"size 1 1 1\nkey a b prob=256", "t:2: "},
                                                         {"size 1 2 1\nlayer\n.", "t:3: "},
                                                         {"size 1 1 1\nlayer\n.\nlayer", "t:4: "}};
    for (const auto& each : cases) {
        EXPECT_THAT([&] { read_schematic(each.first, "t"); },
                    ::testing::ThrowsMessage<Error>(StartsWith(each.second)))
            << each.first;
    }
}

TEST(Files, AFailedWriteLeavesTheOldFileAndOnlyAMissingOneReadsAsNothing) {
    const ScratchFolder folder;
    const std::filesystem::path path = folder.path() / "file";
    EXPECT_EQ(read_file(path), std::nullopt);
    replace_file(path, "old", Readers::owner);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    {
        // The three bytes of "new" do not fit within the limit of 2, so the write fails midway.
        // The block ends the limit's life before the files are looked at.
        const FileSizeLimit full_disk(2);
        EXPECT_THROW(replace_file(path, "new"), Error);
    }
    EXPECT_EQ(read_file(path), "old");
    EXPECT_THAT(names_in(folder.path()), ElementsAre("file"));
    // A folder is there but cannot be read, so it must throw; nullopt is kept for a path where
    // nothing exists.
    EXPECT_THROW(read_file(folder.path()), Error);
}

// A file that is there keeps who may read it, and one for its owner alone gains nobody.
TEST(Files, AReplacedFileKeepsItsModeAndOwner) {
    const ScratchFolder folder;
    const auto mode_of = [](const std::filesystem::path& path) {
        struct stat status = {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // The mask drops the file type bits of st_mode and keeps the permissions with the setuid,
        // setgid and sticky bits.
        return status.st_mode & 07777;
    };
    // The umask can only be learnt by setting another, so it is put back at once. The last case
    // needs it: a mask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // Without an old mode there is no file beforehand, and the readers and the umask decide. With
    // one, the old mode holds for everyone, but owner narrows it: 0640 becomes 0600.
    const struct {
        std::optional<mode_t> old;
        Readers readers;
        mode_t kept;
    } cases[] = {{0600, Readers::everyone, 0600},
                 {0640, Readers::owner, 0600},
                 {0604, Readers::everyone, 0604},
                 {std::nullopt, Readers::owner, 0600},
                 {std::nullopt, Readers::everyone, 0666 & ~mask}};
    int number = 0;
    for (const auto& each : cases) {
        const std::filesystem::path path = folder.path() / concat("file", ++number);
        if (each.old) {
            replace_file(path, "old");
            // Set by chmod after the file exists, since a mode given at creation would be cut by
            // the umask.
            ASSERT_EQ(::chmod(path.c_str(), *each.old), 0);
        }
        replace_file(path, "new", each.readers);
        EXPECT_EQ(mode_of(path), each.kept) << number;
    }
    // Only root may give a file to another user, so for others the test ends here.
    if (::geteuid() != 0) return;
    const std::filesystem::path path = folder.path() / "theirs";
    replace_file(path, "old");
    // No account needs to have these numbers. They differ from each other, so that a swapped owner
    // and group would show.
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    replace_file(path, "new");
    struct stat status = {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(1234u, 5678u));
}

// Two programs that share a settings file, and two threads of one.
TEST(Files, WritersOfOneFileNeverTakeEachOthersTemporaryFile) {
    const ScratchFolder folder;
    const std::filesystem::path path = folder.path() / "shared.conf";
    constexpr int WRITES = 1000;
    // Failures are counted and not thrown on, because an exception that leaves a thread's function
    // would end the whole process.
    const auto failures = [&](std::string_view content) {
        int failed = 0;
        for (int write = 0; write < WRITES; ++write) {
            try {
                replace_file(path, content);
            } catch (const Error&) {
                ++failed;
            }
        }
        return failed;
    };
    // The child's byte holds the parent back until the child runs, so that their writes overlap.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    // Forked before the thread starts: a child has only the thread that forked, and a lock held by
    // another one would stay locked in it.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // The child leaves by _exit, so the copied test's destructors and exit handlers do not run a
    // second time. An exit status holds eight bits, so the count is capped at 255; 256 failures
    // would otherwise read as 0.
    if (other == 0) {
        [[maybe_unused]] const ssize_t told = ::write(started[1], "!", 1);
        ::_exit(std::min(failures("theirs\n"), 255));
    }
    char ready = 0;
    ASSERT_EQ(::read(started[0], &ready, 1), 1);
    ::close(started[0]);
    ::close(started[1]);
    int ours = 0;
    // Only this thread writes the variable, and it is read after the join, so it needs no lock.
    std::thread beside([&] { ours = failures("ours\n"); });
    EXPECT_EQ(failures("mine\n"), 0);
    beside.join();
    EXPECT_EQ(ours, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Whoever wrote last wins, but the content must be whole and from one writer.
    EXPECT_THAT(read_file(path).value(), ::testing::AnyOf("mine\n", "ours\n", "theirs\n"));
    EXPECT_THAT(names_in(folder.path()), ElementsAre("shared.conf"));
}

// A pipe that nobody writes would keep a reader waiting for good, and a device may never end.
TEST(Files, OnlyPlainFilesAreReadAndAPipeIsRefusedAtOnce) {
    const ScratchFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe", plain = folder.path() / "plain";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    replace_file(plain, "four");
    // Makes a link named after its target, which need not exist: the link to "missing" dangles and
    // must read like a missing file.
    const auto link_to = [&](const std::filesystem::path& target) {
        const std::filesystem::path link =
            folder.path() / concat("to-", target.filename().string());
        std::filesystem::create_symlink(target, link);
        return link;
    };
    EXPECT_EQ(read_file(link_to(plain)), "four");
    EXPECT_EQ(read_file(link_to(folder.path() / "missing")), std::nullopt);
    for (const std::filesystem::path& path :
         {pipe, link_to(pipe), std::filesystem::path("/dev/zero"), folder.path()}) {
        EXPECT_THAT([&] { read_file(path); },
                    ::testing::ThrowsMessage<Error>(HasSubstr("could not be read: it is no plain")))
            << path;
    }
    // The limit is inclusive: the four bytes of "four" are refused at 3 and read at 4.
    EXPECT_THAT([&] { read_file(plain, 3); },
                ::testing::ThrowsMessage<Error>(HasSubstr("larger than 3 bytes")));
    EXPECT_EQ(read_file(plain, 4), "four");
}

TEST(Files, AReplacedLinkStaysALinkAndItsFileIsReplacedBesideItself) {
    const ScratchFolder folder;
    const std::filesystem::path real = folder.path() / "kept/real";
    std::filesystem::create_directory(real.parent_path());
    replace_file(real, "old", Readers::owner);
    // A relative target counts from the folder of the link, not from the working directory.
    // "second" leads to the file through two links, and "ahead" points to a file that the write
    // has yet to create.
    std::filesystem::create_symlink("kept/real", folder.path() / "first");
    std::filesystem::create_symlink(folder.path() / "first", folder.path() / "second");
    std::filesystem::create_symlink("kept/new", folder.path() / "ahead");
    replace_file(folder.path() / "second", "new", Readers::owner);
    replace_file(folder.path() / "ahead", "made");

    EXPECT_EQ(read_file(real), "new");
    EXPECT_EQ(read_file(folder.path() / "kept/new"), "made");
    for (const char* link : {"first", "second", "ahead"})
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / link)) << link;
    // A temporary file left beside the links or beside the real file would show in one of these
    // two lists.
    EXPECT_THAT(names_in(folder.path()), ElementsAre("ahead", "first", "kept", "second"));
    EXPECT_THAT(names_in(real.parent_path()), ElementsAre("new", "real"));
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0600));

    const std::filesystem::path pipe = folder.path() / "kept/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, folder.path() / "to-pipe");
    // Putting a plain file in the pipe's place would succeed unnoticed, so the pipe itself is
    // looked at afterwards.
    EXPECT_THROW(replace_file(folder.path() / "to-pipe", "lost"), Error);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace tesselund::testing
