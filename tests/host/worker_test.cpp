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

// A result that fails is the fault of the module that asked for its job, when one was named.
TEST_F(Worker, AFailedResultIsLoggedAsTheModuleThatAskedForTheJob) {
    begin();
    const auto job = [](const Value&) { return Value(); };
    const auto fail = [](const Value&) { throw Error("lost"); };
    core().background.handle_async(job, Value(), fail);
    core().modules.set_running("bell");
    core().background.handle_async(job, Value(), fail);
    step(0.05);
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("job of module ??: lost"),
                                           HasSubstr("job of module bell: lost")));
}

}  // namespace
}  // namespace tesselund::testing
