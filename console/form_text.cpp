/*
 * Draws the widgets of a form as a page of plain text. form_text goes through them in order, gives
 * each control a mark to type and a face that shows its state, and gathers the lines in a Page.
 * Buttons and tabs share lines, and any other widget ends such a run. Numbers count the controls
 * in the order of the widgets, so whatever maps a typed number back must count the same way.
 */
#include "console/form_text.h"

#include <algorithm>

namespace tesselund::console {
namespace {

using Kind = Widget::Kind;

constexpr std::size_t PAGE_WIDTH = 78;

// The number is used only with Marks::numbers; otherwise the mark is mostly the FIELD=VALUE that
// submit takes.
std::string mark_of(const Widget& control, int number, Marks marks) {
    if (marks == Marks::numbers) return concat("[", number, "]");
    switch (control.kind) {
        case Kind::row: return concat("[", control.name, "=CHG:", control.index, "]");
        case Kind::option: return concat("[", control.name, "=", control.caption, "]");
        case Kind::tab: return concat("[", control.name, "=", control.index, "]");
        // Holds the opposite of the present state, the value that toggles the box.
        case Kind::checkbox: return concat("[", control.name, "=", !control.on, "]");
        default: return control.name.empty() ? "[submit]" : concat("[", control.name, "=]");
    }
}

std::string face_of(const Widget& control) {
    const std::string& caption = control.caption;
    switch (control.kind) {
        case Kind::checkbox: return (control.on ? "[x] " : "[ ] ") + caption;
        case Kind::field:
            return concat(caption, ": ", control.text.empty() ? "____" : control.text);
        // Four stars whatever the length, so the page tells only that something is filled in.
        case Kind::password: return concat(caption, ": ", control.text.empty() ? "____" : "****");
        case Kind::row:
        case Kind::option: return (control.on ? "(*) " : "( ) ") + caption;
        default: return control.on ? concat(">", caption, "<") : caption;
    }
}

// A control's line shows a line break in its texts as "\n", so that no name can make a row.
std::string one_line(std::string_view text) {
    return escape_controls(replace_all(strip_colors(text), "\t", "    "));
}

// Lines of text, on which buttons run on until the page is full.
class Page {
public:
    void add_line(std::string line) {
        lines_.push_back(std::move(line));
        is_open_ = false;
    }
    void run_on(const std::string& piece) {
        constexpr std::string_view GAP = "   ";
        // After a line of 70, a piece of 5 fits, as 70 + 3 + 5 = 78, but a piece of 6 starts a new
        // line. Sizes are in bytes. An open run implies that a last line exists.
        if (is_open_ && lines_.back().size() + GAP.size() + piece.size() <= PAGE_WIDTH) {
            lines_.back() += concat(GAP, piece);
            return;
        }
        // A blank line goes before a new run only; a run that wraps is still open and gets none.
        if (!is_open_ && !lines_.empty()) lines_.emplace_back();
        lines_.push_back(piece);
        is_open_ = true;
    }
    // Parts a run of buttons from what follows it.
    void end_run() {
        // The blank line also closes the run, so a second call adds nothing.
        if (is_open_) add_line("");
    }
    std::string text() const {
        const std::string rule(PAGE_WIDTH, '-');
        // Cleans the page as a whole, because plain captions are added as they come.
        return concat(rule, "\n", printable(join(lines_, "\n")), "\n", rule);
    }

private:
    Texts lines_;
    bool is_open_ = false;
};

void add_slots(Page& page, const Widget& slots, const ShownList& list) {
    // Cut to the stacks that exist: from index 0, 32 slots over a list of 10 end at 10. When
    // nothing is left, only the address is shown.
    const int end = std::min(slots.index + slots.slot_count, int(list.stacks.size()));
    if (end <= slots.index) return page.add_line(list.address);
    const bool is_empty = std::all_of(list.stacks.begin() + slots.index, list.stacks.begin() + end,
                                      [](const ItemStack& stack) { return stack.is_empty(); });
    // Counted from 1 as in a SLOT: index 8 with end 16 shows as "/9..16", and a single slot as
    // "/9".
    page.add_line(concat(list.address, "/", slots.index + 1,
                         end > slots.index + 1 ? concat("..", end) : "",
                         is_empty ? "  (empty)" : ""));
    for (int i = slots.index; i < end; ++i) {
        const ItemStack& stack = list.stacks[i];
        if (!stack.is_empty()) page.add_line(concat("  ", i + 1, ": ", stack.to_string()));
    }
}

}  // namespace

std::string printable(std::string_view text) {
    // Keeps empty pieces, so that blank lines survive the split and the join.
    Texts lines = split(strip_colors(text), "\n", EmptyPieces::keep);
    for (std::string& line : lines) line = escape_controls(replace_all(line, "\t", "    "));
    return join(lines, "\n");
}

std::string form_text(const std::vector<Widget>& widgets, Marks marks,
                      const ListFinder& find_list) {
    Page page;
    int number = 0;
    for (const Widget& widget : widgets) {
        if (widget.kind == Kind::button || widget.kind == Kind::tab) {
            // The number rises for every control in either style of marks, here and in the branch
            // below.
            page.run_on(one_line(concat(mark_of(widget, ++number, marks), " ", face_of(widget))));
            continue;
        }
        page.end_run();
        if (widget.is_control()) {
            page.add_line(concat(
                "  ", one_line(concat(mark_of(widget, ++number, marks), " ", face_of(widget)))));
        } else if (widget.kind == Kind::slots) {
            add_slots(page, widget, find_list(widget));
        } else {
            page.add_line(widget.caption);
        }
    }
    return page.text();
}

}  // namespace tesselund::console
