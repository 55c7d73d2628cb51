/*
 * Checks the plain functions that turn numbers, positions, templates and forms into text and back.
 * They share no state, so each case stands alone. The form cases build text with Form and take it
 * apart again with read_form, so that escaping and reading are tested against each other.
 */
#include "tesselund/platform/form_reader.h"
#include "tesselund/platform/translation.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

TEST(Text, NumbersTakeTheirShortestFormOfFourteenDigits) {
    // Fourteen digits hide the rounding error of sums such as 0.1 + 0.2, and negative zero loses
    // its sign.
    const std::pair<double, const char*> cases[] = {{0.1 + 0.2, "0.3"},
                                                    {-0.0, "0"},
                                                    {62 * 1.1, "68.2"},
                                                    {315360000, "315360000"},
                                                    {1.0 / 3, "0.33333333333333"},
                                                    {1e20, "1e+20"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number_to_text(number), text);
}

TEST(Text, OnlyAWholeFiniteNumberIsRead) {
    EXPECT_EQ(to_number(" -1.5e2\r"), -150);
    EXPECT_EQ(to_number("+.5"), 0.5);
    EXPECT_EQ(to_number("0x1F"), 31);
    // 1e999 is well formed but too large for a double, so it is refused like the words nan and
    // inf.
    for (const char* text : {"", "-", "--1", "1x", "1 2", "nan", "inf", "1e999", "0x"})
        EXPECT_EQ(to_number(text), std::nullopt) << text;
}

TEST(Text, PositionsAreReadInTheFormsThatPlayersType) {
    for (const char* text : {"(1,-2.5,3)", "1, -2.5, 3", " 1 -2.5 3 "})
        EXPECT_EQ(string_to_pos(text), (Position{1, -2.5, 3})) << text;
    for (const char* text : {"1,2", "1,2,3,4", "(1,2,nan)", "(1,2,3"})
        EXPECT_EQ(string_to_pos(text), std::nullopt) << text;
    EXPECT_EQ(string_to_area("(1,2,3) (4,5,6)")->second, (Position{4, 5, 6}));
    EXPECT_FALSE(string_to_area("(1,2,3)"));
    // Halves go up: -0.5 becomes 0 and 0.5 becomes 1, while -0.51 becomes -1.
    EXPECT_EQ(nearest_cell({-0.5, 0.5, -0.51}), (Cell{0, 1, -1}));
    // Converting NaN to an integer has no defined result in C++, so it needs an answer of its own:
    // a cell outside the map.
    EXPECT_FALSE(is_in_map(nearest_cell({NAN, 0, 0})));
}

TEST(Text, PlaceholdersAreFilledFromLeftToRight) {
    // A value that is filled in is not searched again, so the "@2" put in for @1 stays. Numbers
    // without a value stay as written, and @12 is not taken for @1 followed by a 2.
    const std::pair<const char*, const char*> cases[] = {
        {"@1 at full health (@2)", "@2 at full health (b)"},
        {"@(2)!", "b!"},
        {"@2)", "b)"},
        {"@@1 @@(1)", "@1 @(1)"},
        {"@3 @12 @0 @ @x", "@3 @12 @0 @ @x"}};
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(fill_placeholders(text, {"@2", "b"}), filled);
    // Without any values even the doubled sign is left alone.
    EXPECT_EQ(fill_placeholders("@@1", {}), "@@1");
}

TEST(Forms, NoTextBreaksOutOfItsElement) {
    // Holds the signs that separate elements, fields and items, and ends in a backslash that would
    // swallow the separator after it if it were not escaped.
    const std::string hostile = "a]button[0,0;1,1;x;y\\";
    const auto elements = read_form(Form()
                                        .label({1, 2.5}, hostile)
                                        .element("textlist", {Texts{hostile, "b,c"}})
                                        .image({}, {}, hostile)
                                        .text());
    // An unescaped bracket would have let the button in as a further element.
    ASSERT_THAT(elements, SizeIs(3));
    EXPECT_THAT(elements[0].items(0), ElementsAre("1", "2.5"));
    EXPECT_EQ(elements[0].text(1), hostile);
    EXPECT_THAT(elements[1].items(0), ElementsAre(hostile, "b,c"));
    EXPECT_EQ(elements[2].text(2), hostile);
    EXPECT_EQ(Form().list("nodemeta:1,2,3", "main", {0, 0.3}, {8, 4}).text(),
              "list[nodemeta:1,2,3;main;0,0.3;8,4;]");
}

TEST(Forms, AListEventNamesARow) {
    EXPECT_EQ(read_list_event("DCL:12:3")->row, 12);
    // Rows count from 1, so 0 is refused, and the last number does not fit an int.
    for (const char* text : {"", "CHG:", "CHG:0", "CHG:-1", "CHG:1x", "INV:1", "CHG:99999999999"})
        EXPECT_FALSE(read_list_event(text)) << text;
}

}  // namespace
}  // namespace tesselund::testing
