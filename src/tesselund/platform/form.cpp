/*
 * Builds form text by appending elements to one string. Escaping happens while a Part is made, so
 * `element` joins the parts as they are and nothing is escaped twice. Methods such as `label` only
 * arrange their arguments for `element`, and they return the form itself so that calls can be
 * chained.
 */
#include "tesselund/platform/form.h"

namespace tesselund {
namespace {

std::string escape(std::string_view text, std::string_view marks) {
    std::string escaped;
    for (const char c : text) {
        // One pass over the source text, so a backslash added here is not itself escaped again.
        if (marks.find(c) != marks.npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::optional<std::string> field_of(const Fields& fields, std::string_view name) {
    const auto field = fields.find(name);
    // A field that was submitted empty gives an empty text, and only a missing one gives nothing.
    return field == fields.end() ? std::nullopt : std::optional(field->second);
}

std::string formspec_escape(std::string_view text) {
    return escape(text, "\\[];,");
}

Form::Part::Part(std::string_view text) : text_(formspec_escape(text)) {}

// The comma between the numbers is a separator and must stay bare, so the pair does not go through
// `formspec_escape`.
Form::Part::Part(XY pair) : text_(concat(pair.x, ",", pair.y)) {}

Form::Part::Part(const Texts& items) {
    Texts escaped;
    // Escaping before the join keeps the two kinds of comma apart: the items "a,b" and "c" become
    // a\,b,c.
    for (const std::string& item : items) escaped.push_back(formspec_escape(item));
    text_ = join(escaped, ",");
}

Form::Part Form::Part::name(std::string_view name) {
    Part part("");
    // Set directly, because the constructor would also escape "[" and the commas.
    part.text_ = escape(name, "\\];");
    return part;
}

Form Form::verbatim(std::string_view text) {
    Form form;
    form.text_ = text;
    return form;
}

Form& Form::element(std::string_view type, std::initializer_list<Part> parts) {
    text_ += type;
    text_ += '[';
    const char* separator = "";
    // The exchange yields "" for the first part and ";" from then on, so {XY{0, 0}, "Hi"} under
    // "label" gives label[0,0;Hi].
    for (const Part& part : parts) text_.append(std::exchange(separator, ";")).append(part.text_);
    text_ += ']';
    return *this;
}

Form& Form::add(const Form& other) {
    text_ += other.text_;
    return *this;
}

Form& Form::size(XY size) {
    return element("size", {size});
}

Form& Form::label(XY at, std::string_view text) {
    return element("label", {at, text});
}

Form& Form::image(XY at, XY size, std::string_view texture) {
    return element("image", {at, size, Part::name(texture)});
}

Form& Form::button(XY at, XY size, std::string_view name, std::string_view label) {
    return element("button", {at, size, name, label});
}

Form& Form::button_exit(XY at, XY size, std::string_view name, std::string_view label) {
    return element("button_exit", {at, size, name, label});
}

Form& Form::checkbox(XY at, std::string_view name, std::string_view label, bool checked) {
    return element("checkbox", {at, name, label, checked});
}

Form& Form::field(XY at, XY size, std::string_view name, std::string_view label,
                  std::string_view text) {
    return element("field", {at, size, name, label, text});
}

Form& Form::field(std::string_view name, std::string_view label, std::string_view text) {
    return element("field", {name, label, text});
}

Form& Form::list(std::string_view location, std::string_view name, XY at, XY size,
                 std::optional<int> first) {
    // Without `first` the last part is still there but empty, so the element ends in ";]".
    return element("list", {Part::name(location), name, at, size, first ? Part(*first) : Part("")});
}

Form& Form::listring(std::string_view location, std::string_view name) {
    return element("listring", {Part::name(location), name});
}

}  // namespace tesselund
