// The base of every test that plays the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/game.h"

namespace tesselund {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << pos_to_string(cell);
}
inline void PrintTo(Position pos, std::ostream* out) {
    *out << pos_to_string(pos);
}
inline void PrintTo(const ItemStack& stack, std::ostream* out) {
    *out << quote(stack.to_string());
}

namespace testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// A line logged at "error" fails the test, unless the test took it with `take_errors`.
class GameTest : public ::testing::Test, public Game {
protected:
    void TearDown() override { EXPECT_THAT(take_errors(), IsEmpty()); }
};

}  // namespace testing
}  // namespace tesselund
