/*
 * Keeps ratings in a vector sorted by name, with one entry per name. Entries go in through `set`,
 * which upholds both rules, so equal ratings compare equal in whatever order they were given. For
 * a repeated name the last rating wins.
 */
#include "tesselund/platform/groups.h"

#include <algorithm>

namespace tesselund {

template <class Number>
Ratings<Number>::Ratings(std::initializer_list<Given> entries) {
    for (const Given& entry : entries) set(entry.name, entry.rating);
}

template <class Number>
Number Ratings<Number>::get(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::first);
    return entry == entries_.end() ? 0 : entry->second;
}

template <class Number>
bool Ratings<Number>::has(std::string_view name) const {
    return std::ranges::find(entries_, name, &Entry::first) != entries_.end();
}

template <class Number>
void Ratings<Number>::set(std::string_view name, Number rating) {
    // Stops at the first name not below the new one: with "a" and "c" stored, "b" stops at "c" and
    // goes in before it.
    const auto entry =
        std::ranges::find_if(entries_, [&](const Entry& e) { return e.first >= name; });
    if (entry != entries_.end() && entry->first == name) {
        entry->second = rating;
    } else {
        entries_.emplace(entry, name, rating);
    }
}

template <class Number>
void Ratings<Number>::erase(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == name; });
}

template <class Number>
Ratings<Number> Ratings<Number>::with(const Ratings& more) const {
    Ratings all = *this;
    for (const auto& [name, rating] : more) all.set(name, rating);
    return all;
}

// The member bodies stand only in this file, so another number type needs its own line here to
// link.
template class Ratings<int>;
template class Ratings<double>;

}  // namespace tesselund
