// Named ratings: the groups of an item, and the damage and armour groups of a fight.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesselund {

// Sorted by name. A rating of 0 is kept, and differs from none only for `has`.
template <class Number>
class Ratings {
public:
    using Entry = std::pair<std::string, Number>;
    struct Given {
        std::string_view name;
        Number rating;
    };

    Ratings() = default;
    Ratings(std::initializer_list<Given> entries);

    Number get(std::string_view name) const;
    bool has(std::string_view name) const;
    void set(std::string_view name, Number rating);
    void erase(std::string_view name);
    // A copy with these ratings added or replaced.
    Ratings with(const Ratings& more) const;

    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const Ratings&) const = default;

private:
    std::vector<Entry> entries_;
};

extern template class Ratings<int>;
extern template class Ratings<double>;

using Groups = Ratings<int>;
// The damage of a full punch, by damage group.
using DamageGroups = Ratings<double>;
// The percentage of each damage group that an object takes. With "immortal" the host deals none.
using ArmorGroups = Ratings<double>;

}  // namespace tesselund
