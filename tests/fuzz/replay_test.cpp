// The fuzz targets' seeds, and every input that once found a fault.
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "tesselund/platform/files.h"

namespace tesselund::fuzz {
namespace {

// Each key is both the name of a target and the name of the directory that holds its inputs. The
// values are functions, so a target is made only when a file needs it.
const std::map<std::string, Target (*)()> TARGETS = {
    {"account_file", account_file},
    {"configured_game", configured_game},
    {"console_lines", console_lines},
    {"entities", entities},
    {"form_text", form_text},
    {"item_string", item_string},
    {"json_text", json_text},
    {"saved_text", saved_text},
    {"schematic", schematic},
    {"server_list", server_list},
    {"settings_file", settings_file},
    {"stored_block", stored_block},
    {"stored_hook_writes", stored_hook_writes},
    {"stored_player", stored_player},
};

TEST(FuzzInputs, FindNoFault) {
    namespace fs = std::filesystem;
    std::set<std::string> replayed;
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(TESSELUND_FUZZ_INPUTS)) {
        if (file.is_directory()) continue;
        // The directory directly around a file picks its target: json_text/a goes to json_text. An
        // unknown directory makes at() throw, which fails the test instead of skipping the file.
        const std::string name = file.path().parent_path().filename();
        const Target target = TARGETS.at(name)();
        EXPECT_NO_THROW(target(read_file(file).value())) << file.path();
        replayed.insert(name);
    }
    // Only known names get past at(), so equal sizes mean that every target had at least one file.
    // A target added without inputs fails here.
    EXPECT_EQ(replayed.size(), TARGETS.size());
}

}  // namespace
}  // namespace tesselund::fuzz
