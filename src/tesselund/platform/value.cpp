/*
 * Implements a value whose kind_ says which of the other members counts. Items and fields are
 * filled only in tables, so lookups by name need no check of the kind. Fields stay sorted by name,
 * without duplicates and without any that hold nothing; set keeps them so, and both subscripts
 * rely on it for their binary search through place_of.
 */
#include "tesselund/platform/value.h"

#include <algorithm>

namespace tesselund {
namespace {

// Gives the field of that name or, if there is none, the place where inserting it keeps the order.
// Callers must therefore check for the end and then compare the name.
auto place_of(auto& fields, std::string_view name) {
    return std::lower_bound(fields.begin(), fields.end(), name,
                            [](const Value::Field& field, std::string_view wanted) {
                                return field.name.compare(wanted) < 0;
                            });
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullopt_t) {}
Value::Value(bool flag) : kind_(Kind::flag), flag_(flag) {}
Value::Value(double number) : kind_(Kind::number), number_(number) {}
Value::Value(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Position pos) : Value(record({{"x", pos.x}, {"y", pos.y}, {"z", pos.z}})) {}
Value::Value(const Box& box) : Value(list({box.x1, box.y1, box.z1, box.x2, box.y2, box.z2})) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::list(std::initializer_list<Value> items) {
    Value table;
    table.kind_ = Kind::table;
    table.flag_ = true;
    table.items_ = items;
    return table;
}

Value Value::record(std::initializer_list<Field> fields) {
    Value table;
    table.kind_ = Kind::table;
    table.fields_.reserve(fields.size());
    // Going through set sorts the fields, lets a later duplicate replace an earlier one and leaves
    // out those that are nothing.
    for (const Field& field : fields) table.set(field.name, field.value);
    return table;
}

// The answer follows the content: pushing an item makes an empty record a list, while setting a
// field on a list ends that until the field is removed.
bool Value::is_list() const {
    return is_table() && fields_.empty() && (flag_ || !items_.empty());
}

std::optional<bool> Value::flag() const {
    return kind_ == Kind::flag ? std::optional(flag_) : std::nullopt;
}

std::optional<double> Value::number() const {
    return kind_ == Kind::number ? std::optional(number_) : std::nullopt;
}

std::optional<int> Value::whole() const {
    // The range is checked before the conversion, which is undefined for a double that does not
    // fit an int. NaN fails both comparisons. -2.5 gives -3, and 2147483647.5 still fits, as it is
    // floored first.
    const bool fits = kind_ == Kind::number && number_ >= -0x1p31 && number_ < 0x1p31;
    return fits ? std::optional(int(std::floor(number_))) : std::nullopt;
}

std::optional<std::string> Value::text() const {
    return kind_ == Kind::text ? std::optional(text_) : std::nullopt;
}

std::optional<Position> Value::position() const {
    const auto x = (*this)["x"].number(), y = (*this)["y"].number(), z = (*this)["z"].number();
    if (!x || !y || !z) return {};
    return Position{*x, *y, *z};
}

std::optional<Box> Value::box() const {
    // A value that is no table has no items and fails on the size. Only after this check may
    // number_ be read directly below.
    if (items_.size() != 6 ||
        !std::ranges::all_of(items_, [](const Value& v) { return bool(v.number()); })) {
        return {};
    }
    const auto at = [&](int index) { return items_[index].number_; };
    return Box{at(0), at(1), at(2), at(3), at(4), at(5)};
}

// A single item of another kind refuses the whole table. A table without items gives an empty
// vector, not nothing.
std::optional<std::vector<std::string>> Value::texts() const {
    if (!is_table()) return {};
    std::vector<std::string> texts;
    for (const Value& item : items_) {
        if (item.kind_ != Kind::text) return {};
        texts.push_back(item.text_);
    }
    return texts;
}

// A missing name gives a reference to one shared empty value, so lookups can be chained:
// v["a"]["b"] is nothing when "a" is absent. A reference to a found field lasts only until the
// table's fields change.
const Value& Value::operator[](std::string_view name) const& {
    static const Value nothing;
    const auto field = place_of(fields_, name);
    return field != fields_.end() && field->name == name ? field->value : nothing;
}

std::vector<Value::Field> Value::fields() && {
    return std::move(fields_);
}

Value Value::operator[](std::string_view name) && {
    const auto field = place_of(fields_, name);
    return field != fields_.end() && field->name == name ? std::move(field->value) : Value();
}

void Value::set(std::string_view name, Value value) {
    // This comes before the look at the value, so setting a field to nothing still turns a number
    // into an empty record. The value is a copy of its own, so a value can be stored in a field of
    // itself.
    if (!is_table()) *this = record();
    const auto field = place_of(fields_, name);
    if (field == fields_.end() || field->name != name) {
        if (!value.is_nothing()) fields_.insert(field, {std::string(name), std::move(value)});
    } else if (value.is_nothing()) {
        fields_.erase(field);
    } else {
        field->value = std::move(value);
    }
}

void Value::push(Value item) {
    if (!is_table()) *this = list();
    items_.push_back(std::move(item));
}

// Compares flag() and not flag_, because in a table flag_ only tells how it was made: an empty
// list equals an empty record.
bool Value::operator==(const Value& other) const {
    return kind_ == other.kind_ && flag() == other.flag() && number_ == other.number_ &&
           text_ == other.text_ && items_ == other.items_ && fields_ == other.fields_;
}

}  // namespace tesselund
