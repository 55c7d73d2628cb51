// A list with a filtered and sorted view of it. A raw index is a place in the list as it was
// fetched, a row a place in the view; both count from 1.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tesselund/builtin/mainmenu/rows.h"

namespace tesselund::builtin::mainmenu {

// Keeps the items as fetched next to a view that is rebuilt from them after each refresh, change
// of criterion or change of sort mode. The rules given at construction say how to fetch, compare
// and test items. Callers hold on to raw indices, which filtering and sorting leave alone, and
// translate them to rows for display. The view stays empty until the first refresh.
template <class Item>
class FilterList {
public:
    using Comparison = std::function<bool(const Item&, const Item&)>;
    using Test = std::function<bool(const Item&, std::string_view)>;

    // The view holds copies, so `same` is what links an item in one list to its place in the
    // other.
    struct Rules {
        std::function<std::vector<Item>()> fetch;
        Comparison same;
        // has_key finds an item by its key, and passes tests it against the criterion.
        Test has_key, passes;
    };

    explicit FilterList(Rules rules) : rules_(std::move(rules)) {}

    void add_sort_mode(const std::string& name, Comparison before) {
        sort_modes_[name] = std::move(before);
    }
    void set_sort_mode(const std::string& name) {
        // An unknown name makes at() throw std::out_of_range, and the former order stays.
        before_ = sort_modes_.at(name);
        arrange();
    }
    // Without a criterion every item passes.
    void set_criterion(std::optional<std::string> criterion) {
        criterion_ = std::move(criterion);
        arrange();
    }
    void refresh() {
        raw_ = rules_.fetch();
        arrange();
    }

    // Both lists are handed out by reference, and a refresh replaces their contents, so pointers
    // to items do not outlast it.
    const std::vector<Item>& raw() const { return raw_; }
    const std::vector<Item>& view() const { return view_; }

    // With raw items "b", "c", "a" sorted by name, row 1 is "a", whose raw index is 3.
    std::optional<int> raw_index_of_row(std::optional<int> row) const {
        return find_in(raw_, at_row(view_, row));
    }
    // No row when the criterion hides the item.
    std::optional<int> row_of_raw_index(std::optional<int> raw_index) const {
        return find_in(view_, at_row(raw_, raw_index));
    }
    std::optional<int> raw_index_of_key(std::string_view key) const {
        return find_row(raw_, [&](const Item& item) { return rules_.has_key(item, key); });
    }

private:
    std::optional<int> find_in(const std::vector<Item>& list, const Item* wanted) const {
        if (!wanted) return std::nullopt;
        return find_row(list, [&](const Item& item) { return rules_.same(item, *wanted); });
    }

    void arrange() {
        // Starts from the raw list each time, so items that an earlier criterion removed come
        // back.
        view_ = raw_;
        if (criterion_) {
            std::erase_if(view_,
                          [&](const Item& item) { return !rules_.passes(item, *criterion_); });
        }
        // Stable, so items that compare equal keep the order in which they were fetched.
        if (before_) std::stable_sort(view_.begin(), view_.end(), before_);
    }

    Rules rules_;
    std::map<std::string, Comparison> sort_modes_;
    Comparison before_;
    std::optional<std::string> criterion_;
    std::vector<Item> raw_, view_;
};

}  // namespace tesselund::builtin::mainmenu
