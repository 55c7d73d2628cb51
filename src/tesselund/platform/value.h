// Plain data: what is saved as text, sent as JSON or read from a configuration.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tesselund/platform/position.h"

namespace tesselund {

// Nothing, a flag, a number, a text or a table. A table has a list of items and named fields.
// Reading never fails: what is missing or of another kind reads as nothing.
class Value {
public:
    enum class Kind { nothing, flag, number, text, table };
    struct Field;

    Value();
    Value(std::nullopt_t);
    Value(bool flag);
    Value(double number);
    template <std::integral Whole>
    Value(Whole number) : Value(double(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    // {x = , y = , z = }
    Value(Position pos);
    // A list of the six numbers.
    Value(const Box& box);
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    template <class T>
    Value(const std::vector<T>& items) : Value(list()) {
        for (const T& item : items) push(Value(item));
    }
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // The two differ while empty only in JSON, as [] and {}.
    static Value list(std::initializer_list<Value> items = {});
    static Value record(std::initializer_list<Field> fields = {});

    Kind kind() const { return kind_; }
    bool is_nothing() const { return kind_ == Kind::nothing; }
    bool is_table() const { return kind_ == Kind::table; }
    // A table without fields that has items or was made as a list.
    bool is_list() const;

    std::optional<bool> flag() const;
    std::optional<double> number() const;
    // A number, rounded down.
    std::optional<int> whole() const;
    std::optional<std::string> text() const;
    std::optional<Position> position() const;
    std::optional<Box> box() const;
    // A list whose items are all texts.
    std::optional<std::vector<std::string>> texts() const;

    // Of a temporary, such as a record just read, these give what they reach by value, so that
    // `for (const Value& item : read()["list"].items())` outlives nothing that it walks.
    const std::vector<Value>& items() const& { return items_; }
    std::vector<Value> items() && { return std::move(items_); }
    // Sorted by name.
    const std::vector<Field>& fields() const& { return fields_; }
    std::vector<Field> fields() &&;
    const Value& operator[](std::string_view name) const&;
    Value operator[](std::string_view name) &&;

    // Both turn any other value into a table. Setting a field to nothing removes it.
    void set(std::string_view name, Value value);
    void push(Value item);

    bool operator==(const Value&) const;

private:
    Kind kind_ = Kind::nothing;
    bool flag_ = false;  // Of a table: it was made as a list.
    double number_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Field> fields_;
};

struct Value::Field {
    std::string name;
    Value value;

    bool operator==(const Field&) const = default;
};

// Readers refuse tables that are nested deeper than this.
inline constexpr int MAX_VALUE_DEPTH = 64;

}  // namespace tesselund
