/*
 * Checks the list of declared settings and the two documents made from it, an example
 * configuration and a stub for translators. A small sample pins the exact text and the behaviour
 * when a file cannot be written. The real list is then compared with the checked-in example, with
 * the host's defaults and with the keys found in the source text, so a setting added in one place
 * and forgotten in another makes a test fail.
 */
#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "tesselund/builtin/mainmenu/setting_types.h"
#include "tesselund/host/mapgen/generator.h"
#include "tests/builtin/mainmenu/menu_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin::mainmenu;
namespace fs = std::filesystem;

// The source tree itself: some tests below read its files, so they need it at hand when they run.
const fs::path SOURCE = TESSELUND_SOURCE_PATH;

// Gathers what is hard to write out: quotes, a line break in a name, a backslash followed by n
// that is not a line break, an empty line in a comment, and an entry without a default, a readable
// name or a comment.
const SettingTypes SAMPLE = {
    {.type = "category", .name = "Top \"one\""},
    {.type = "category", .name = "Deep\ner", .level = 2},
    {.type = "int",
     .name = "size",
     .readable_name = "Size",
     .comment = "In C:\\n\n\n\"units\"",
     .default_value = "3",
     .min = "1",
     .max = "9"},
    {.type = "flags", .name = "bare", .values = Texts{"a", "b"}, .possible = "x,y,z"},
};

// A key declared twice fails the test that calls this, and the first default is kept.
std::map<std::string, std::string> declared_defaults() {
    std::map<std::string, std::string> defaults;
    for (const SettingTypeEntry& entry : setting_types()) {
        if (entry.is_category()) continue;
        EXPECT_TRUE(defaults.emplace(entry.name, entry.default_value).second) << entry.name;
    }
    return defaults;
}

TEST(SettingsDocumentation, WritesTheExample) {
    // With no entries only the header is left, so the text expected below can be the header
    // followed by the entries alone.
    const std::string header = example_configuration({});
    EXPECT_EQ(std::ranges::count(header, '\n'), 14);
    // A default is written as a comment, "# size = 3", so the example sets nothing by itself. An
    // empty comment line keeps its mark and indent, and an empty default leaves no blank after the
    // equals sign.
    EXPECT_EQ(
        example_configuration(SAMPLE),
        header +
            "#\n# Top \"one\"\n#\n\n"
            "### Deep\ner\n\n"
            "#    In C:\\n\n#    \n#    \"units\"\n#    type: int min: 1 max: 9\n# size = 3\n\n"
            "#    type: flags values: a, b possible values: x, y, z\n# bare =\n\n");
}

TEST(SettingsDocumentation, WritesTheStubWithSoundLiterals) {
    // Inside C literals a quote and a backslash need a backslash of their own. A line break in a
    // name becomes a backslash at the end of the line, one in a comment becomes \n. The entry
    // "bare" has nothing to translate and gives no line.
    EXPECT_THAT(translation_stub(SAMPLE), ::testing::EndsWith("\n\nfake_function() {\n"
                                                              "\tgettext(\"Top \\\"one\\\"\");\n"
                                                              "\tgettext(\"Deep\\\ner\");\n"
                                                              "\tgettext(\"Size\");\n"
                                                              "\t"
                                                              R"(gettext("In C:\\n\n\n\"units\"");)"
                                                              "\n}\n"));
}

TEST(SettingsDocumentation, AFailedWriteIsAnErrorThatNamesTheFile) {
    const ScratchFolder folder;
    // The scratch folder has no "src" for the stub to go into. The example is written before it,
    // and so is there in full despite the error.
    EXPECT_THAT([&] { generate_from_settingtypes(SAMPLE, folder.path()); },
                ::testing::ThrowsMessage<Error>(HasSubstr("settings_translation_file")));
    EXPECT_EQ(read_file(folder.path() / EXAMPLE_CONFIGURATION_FILE), example_configuration(SAMPLE));
}

TEST(SettingsDocumentation, AWriteThatFailsAfterOpeningIsAnError) {
    const ScratchFolder folder;
    fs::create_directory(folder.path() / "src");
    rlimit usual{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    rlimit small = usual;
    small.rlim_cur = 64;  // Less than the header: the disk is as good as full.
    // Going past the limit sends SIGXFSZ, which would end the test program; once ignored, the
    // write itself fails and the error can be seen.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto generate = [&] { generate_from_settingtypes(SAMPLE, folder.path()); };
    // An expectation and not an assertion, as the limit and the signal handler must be restored
    // even when it fails.
    EXPECT_THAT(generate, ::testing::ThrowsMessage<Error>(HasSubstr(EXAMPLE_CONFIGURATION_FILE)));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);
    // Neither a half-written document nor a temporary file may stay behind, in the folder or in
    // "src".
    EXPECT_THAT(host::list_folder(folder.path(), false), ElementsAre("src"));
    EXPECT_THAT(host::list_folder(folder.path() / "src", false), IsEmpty());
}

// Compares the whole text, so even a reworded comment in the list calls for a new example file.
TEST(SettingsList, TheExampleConfigurationIsUpToDate) {
    EXPECT_EQ(read_file(SOURCE / EXAMPLE_CONFIGURATION_FILE),
              example_configuration(setting_types()))
        << "Run ./run --document-settings in the project's root.";
}

TEST(SettingsList, HasTheHostsDefaults) {
    const auto declared = declared_defaults();
    // Goes one way only: each default of the host must be declared with the same value, while the
    // list may declare more.
    for (const auto& [key, value] : host::default_settings()) {
        EXPECT_THAT(declared, Contains(Pair(key, value)));
    }
    const SettingTypes entries = setting_types();
    const auto mg_name = std::ranges::find(entries, "mg_name", &SettingTypeEntry::name);
    // Ends the test when the entry is missing, since the next line reads through the iterator.
    ASSERT_NE(mg_name, entries.end());
    EXPECT_EQ(mg_name->values, host::generator_names());
}

// Searches the source as text, so it sees only keys written as literals right at the call, such as
// "port" in settings.get("port"). A key put together at run time escapes it.
TEST(SettingsList, DeclaresEveryKeyThatTheSourceNames) {
    // Group 1 is the key. Besides the calls on a settings object it covers two helpers that take a
    // key and the tables that pair a "cb_" box with its setting.
    const std::regex use(
        R"re((?:settings_?\s*(?:\.|->)\s*(?:get\w*|is_on|set\w*)\(|setting_text\(|row_in_setting\([\w.]+,|\{"cb_\w+",)\s*"([^"]+)")re");
    const auto declared = declared_defaults();
    std::set<std::string> named;
    for (const char* layer : {"src/tesselund", "console"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(SOURCE / layer)) {
            if (file.extension() != ".cpp" && file.extension() != ".h") continue;
            const std::string text = read_file(file).value();
            if (!contains(text, "setting")) continue;
            for (std::sregex_iterator match(text.begin(), text.end(), use), end; match != end;
                 ++match) {
                named.insert(match->str(1));
                EXPECT_TRUE(declared.contains(match->str(1))) << match->str(1) << " in " << file;
            }
        }
    }
    // Guards the search itself: if the pattern or the folders no longer fitted, no key would be
    // found and the check above would pass without having checked a thing.
    EXPECT_THAT(named, ::testing::IsSupersetOf({"auth_kv", "bones_mode", "farmesh", "time_speed"}));
}

}  // namespace
}  // namespace tesselund::testing
