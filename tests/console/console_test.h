// A console session on the whole game, fed lines as a script would feed them.
#pragma once

#include "console/session.h"
#include "tests/support/game_test.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {

using JsonValue = nlohmann::json;

class ConsoleTest : public ::testing::Test {
protected:
    void open_menu(console::Marks marks = console::Marks::names) {
        session.reset();
        options.user_dir = folder.path();
        options.seed = 1;
        options.settings.try_emplace("mg_name", "void");
        session.emplace(options, console::Surroundings{marks});
        last = JsonValue::parse(json_line(session->take_news()));
    }
    void open_world(console::Marks marks = console::Marks::names) {
        options.world = folder.path() / "world";
        open_menu(marks);
    }

    // The answer, as a script reads it.
    const JsonValue& answer(std::string_view line) {
        return last = JsonValue::parse(json_line(session->run(line).value()));
    }
    // The result of the last of these lines, none of which may fail or log an error.
    JsonValue run(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            EXPECT_EQ(answer(line)["ok"], true) << line << ": " << last;
            EXPECT_THAT(last["events"].dump(), Not(HasSubstr(R"("level":"error")")));
        }
        return last["result"];
    }
    JsonValue run(std::string_view line) { return run({line}); }
    // One field of each of the last answer's events of that type.
    Texts events(std::string_view type, const char* field = "text") const {
        Texts texts;
        for (const JsonValue& event : last["events"]) {
            if (event["type"] == type) texts.push_back(event[field]);
        }
        return texts;
    }

    ScratchFolder folder;
    console::Options options;
    std::optional<console::Session> session;
    JsonValue last;
};

}  // namespace tesselund::testing
