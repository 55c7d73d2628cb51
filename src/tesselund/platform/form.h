// Builds the text of a form. Every text put into a form is escaped, so that no name or message can
// break out of its element.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/text.h"

namespace tesselund {

// A submitted form: element name to text.
using Fields = std::map<std::string, std::string, std::less<>>;

std::optional<std::string> field_of(const Fields& fields, std::string_view name);

// Puts a backslash before each of \ [ ] ; and the comma.
std::string formspec_escape(std::string_view text);

// A place or a size on a form.
struct XY {
    double x = 0, y = 0;

    bool operator==(const XY&) const = default;
};

// Form().size({8, 9}).add(theme).label({0, 0}, "Members:").text()
class Form {
public:
    // What stands between two semicolons of an element.
    class Part {
    public:
        Part(std::string_view text);
        Part(const std::string& text) : Part(std::string_view(text)) {}
        Part(const char* text) : Part(std::string_view(text)) {}
        Part(bool flag) : text_(to_text(flag)) {}
        Part(int number) : text_(to_text(number)) {}
        Part(double number) : text_(to_text(number)) {}
        Part(XY pair);
        // Each escaped, and joined by commas.
        Part(const Texts& items);
        // A texture or an inventory's location, in which "[" and commas mean something.
        static Part name(std::string_view name);

    private:
        friend Form;
        std::string text_;
    };

    Form() = default;
    // Form text that the program itself wrote, taken as it stands. Never for a player's text.
    static Form verbatim(std::string_view text);

    // Any element: element("tabheader", {XY{0, 0}, "tabs", Texts{"All", "Nodes"}, 2})
    Form& element(std::string_view type, std::initializer_list<Part> parts);
    Form& add(const Form& other);

    Form& size(XY size);
    Form& label(XY at, std::string_view text);
    Form& image(XY at, XY size, std::string_view texture);
    Form& button(XY at, XY size, std::string_view name, std::string_view label);
    Form& button_exit(XY at, XY size, std::string_view name, std::string_view label);
    Form& checkbox(XY at, std::string_view name, std::string_view label, bool checked);
    Form& field(XY at, XY size, std::string_view name, std::string_view label,
                std::string_view text);
    // The field of a form that holds nothing else.
    Form& field(std::string_view name, std::string_view label, std::string_view text);
    // `first` is the index, from 0, of the first slot shown.
    Form& list(std::string_view location, std::string_view name, XY at, XY size,
               std::optional<int> first = {});
    Form& listring(std::string_view location, std::string_view name);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace tesselund
