// Games played on the built program, which check each answer on the way.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/play/support/running_program.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PlayTest : public ::testing::Test {
protected:
    void start(std::vector<std::string> options) {
        program.reset();
        program.emplace(folder.path(), std::move(options));
    }
    // Saves and ends the run; the log may hold no error.
    void finish() {
        EXPECT_EQ(program->finish(), 0);
        EXPECT_THAT(program->errors(), IsEmpty());
        program.reset();
    }
    void TearDown() override {
        if (program) finish();
    }

    // The whole answer to a line that may fail, though never with an "error" log line.
    const JsonValue& answer(const std::string& line) {
        last = program->run(line);
        for (const JsonValue& event : last["events"]) {
            if (event["type"] == "log" && event["level"] == "error") {
                ADD_FAILURE() << line << " logs the error " << event["text"];
            }
        }
        return last;
    }
    // The result of a line that must work.
    JsonValue run(const std::string& line) {
        if (answer(line)["ok"] != true) ADD_FAILURE() << line << ": " << last["error"];
        return last["result"];
    }
    void run_all(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) run(line);
    }
    // One field of each of the last answer's events of that type.
    std::vector<std::string> events(const std::string& type, const char* field = "text") const {
        std::vector<std::string> texts;
        for (const JsonValue& event : last["events"]) {
            if (event["type"] == type) texts.push_back(event[field]);
        }
        return texts;
    }

    ScratchFolder folder;
    std::optional<RunningProgram> program;
    JsonValue last;
};

}  // namespace tesselund::testing
