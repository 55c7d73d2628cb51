// Form text as the console and the menu read it, and a player's text inside a form.
#include "console/form_text.h"

#include "fuzz/targets.h"
#include "tesselund/host/menu/form_state.h"
#include "tesselund/platform/form_reader.h"

namespace tesselund::fuzz {
namespace {

using namespace console;

// The text is put both in a part of its own and in a list, before a second item. A separator that
// got through unescaped would change the number of parts or shift "last".
void check_stays_in_its_element(const std::string& text) {
    const Texts items = {text, "last"};
    const auto elements = read_form(Form().element("one", {text, items}).text());
    require(elements.size() == 1 && elements[0].parts.size() == 2 && elements[0].text(0) == text &&
                elements[0].items(1) == items,
            "a text reads back from the place where it was put");
}

// Draws the form with both kinds of marks, then works its controls on a view and on the host's
// state of the same form, which must take what each click sends.
void show_and_click(std::string_view form) {
    constexpr int MOST_CLICKS = 8;
    FormView view;
    view.show(form);
    const std::vector<Widget> widgets = view.widgets();
    for (const Marks marks : {Marks::names, Marks::numbers}) {
        const std::string page = console::form_text(widgets, marks, [](const Widget& slots) {
            // Each list is shown with three empty slots, since no inventory stands behind the form
            // here.
            return ShownList{slots.name, ItemList(3)};
        });
        require(std::ranges::none_of(page, [](char c) { return is_control(c) && c != '\n'; }),
                "no text can steer the terminal");
    }
    host::FormState state(form);
    const auto controls = std::ranges::count_if(widgets, &Widget::is_control);
    // Controls are numbered from 1. A form with 20 of them has 1 to 8 clicked, which bounds the
    // time for one input.
    for (int number = 1; number <= controls && number <= MOST_CLICKS; ++number) {
        const Widget control = view.control(number);
        // The control's own caption is entered as its value, so text from the input also travels
        // back with the click.
        view.enter(control.name, control.caption);
        state.complete(view.click(control));
    }
}

void read(std::string_view text) {
    check_stays_in_its_element(std::string(text));
    show_and_click(text);
    // The result is not used: the reader only has to get through any text without raising
    // anything.
    read_list_event(text);
}

}  // namespace

Target form_text() {
    return read;
}

}  // namespace tesselund::fuzz
