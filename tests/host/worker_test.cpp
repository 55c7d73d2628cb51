#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

using Worker = HostTest;

// The job sees only a copy of its parameter, and its result reaches the game in the next step.
TEST_F(Worker, AJobGetsACopyAndAnswersInTheNextStep) {
    begin();
    Value parameter = Value::record({{"count", 2}});
    std::vector<Value> results;
    const auto remember = [&](const Value& result) { results.push_back(result); };
    core().background.handle_async(
        [](const Value& given) { return Value(given["count"].number().value_or(0) * 10); },
        parameter, remember);
    core().background.handle_async([](const Value& given) { return given; }, Value(), remember);
    parameter = Value::record({{"count", 5}});
    EXPECT_THAT(results, IsEmpty());
    step(0.05);
    EXPECT_THAT(results, ElementsAre(Value(20), Value()));
}

TEST_F(Worker, AFailedJobIsLoggedAndAnswersNothing) {
    begin();
    std::optional<Value> result;
    core().background.handle_async([](const Value&) -> Value { throw Error("out of luck"); },
                                   Value(1), [&](const Value& given) { result = given; });
    step(0.05);
    EXPECT_EQ(result, Value());
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("out of luck")));
}

}  // namespace
}  // namespace tesselund::testing
