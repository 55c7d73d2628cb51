/*
 * Checks the storage of values under string keys, where a value is kept as JSON text in a named
 * database. The tests use the kv_ functions for normal access and the underlying store to plant or
 * inspect raw text. They cover restarts, values that cannot be written, renames that fail halfway
 * and the lifetime of values just read.
 */
#include "tesselund/builtin/key_value_storage.h"

#include <cmath>

#include "tesselund/host/engine.h"
#include "tesselund/host/storage/database.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class KeyValueRecords : public GameTest {
    void SetUp() override { start(); }
};

TEST_F(KeyValueRecords, ComeBackEqualAfterARestartEachInItsDatabase) {
    const Value home = Value::record({{"pos", Position{1, 2.5, 3}}, {"tags", Texts{"a", "b"}}});
    EXPECT_TRUE(kv_put(core(), "home", home));
    // The same key in another database is a separate record and must not overwrite the first.
    EXPECT_TRUE(kv_put(core(), "home", 7, "other"));
    restart();

    EXPECT_EQ(kv_get(core(), "home"), home);
    EXPECT_EQ(kv_get(core(), "home", "other"), Value(7));
    EXPECT_TRUE(kv_get(core(), "never written").is_nothing());
}

TEST_F(KeyValueRecords, WhatJsonCannotHoldIsLoggedAndLeavesTheOldValue) {
    kv_put(core(), "depth", 1);
    // JSON has no form for NaN, so the write is refused before the stored 1 is touched.
    EXPECT_FALSE(kv_put(core(), "depth", NAN));
    EXPECT_THAT(take_errors(),
                ElementsAre(StartsWith("kv_put: Error in json serialize key=depth ")));
    EXPECT_EQ(kv_get(core(), "depth"), Value(1));
}

TEST_F(KeyValueRecords, ARenameMovesTheRawTextAndNeverLosesIt) {
    KeyValueStore& store = core().key_value_store;
    // Goes past kv_put to store text that is no JSON. Reading it yields nothing, but a rename must
    // carry it over unparsed.
    store.put("", "old", "{no json");
    EXPECT_TRUE(kv_get(core(), "old").is_nothing());

    kv_rename(core(), "old", "new");
    // With source and target alike, writing the new key and then removing the old one would delete
    // the record. A missing source must leave the target alone too.
    kv_rename(core(), "new", "new");
    kv_rename(core(), "missing", "new");
    EXPECT_THAT(store.keys(""), ElementsAre("new"));
    EXPECT_EQ(store.get("", "new"), "{no json");

    // The text is written under the new key before the old one goes.
    engine().database().execute(
        "CREATE TRIGGER full BEFORE INSERT ON key_values WHEN CAST(NEW.key AS TEXT) = 'newer' "
        "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    // The trigger makes the insert of "newer" fail, so "new" must still be there.
    kv_rename(core(), "new", "newer");
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("could not be written: the disk is full")));
    EXPECT_THAT(store.keys(""), ElementsAre("new"));
}

// What is read is a temporary, and the parts of it that a loop walks must outlive the loop's start
// (the sanitizers' build catches any that do not).
TEST_F(KeyValueRecords, ThePartsOfARecordJustReadLastAsLongAsTheLoopThatWalksThem) {
    const Texts letters = {"a first letter, too long to sit inside its string",
                           "a second letter, too long to sit inside its string"};
    kv_put(core(), "mail", Value::record({{"ann", letters}, {"bob", Texts{}}}));
    Texts read, owners;
    for (const Value& letter : kv_get(core(), "mail")["ann"].items())
        read.push_back(*letter.text());
    for (const Value::Field& owner : kv_get(core(), "mail").fields()) owners.push_back(owner.name);
    EXPECT_EQ(read, letters);
    EXPECT_THAT(owners, ElementsAre("ann", "bob"));
    EXPECT_TRUE(kv_get(core(), "mail")["carl"]["more"].is_nothing());
    // Indexing a temporary must return a value: a reference would point into a record that is
    // destroyed before the loop's first turn.
    static_assert(!std::is_reference_v<decltype(Value()["ann"])>);
    static_assert(!std::is_reference_v<decltype(Value().items())>);
    static_assert(!std::is_reference_v<decltype(Value().fields())>);
}

}  // namespace
}  // namespace tesselund::testing
