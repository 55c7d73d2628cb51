/*
 * Builds small forms that callers join into larger ones, and reads back what check boxes and lists
 * submit. Readers look a field up by the name that was given to its element.
 */
#include "tesselund/builtin/mainmenu/widgets.h"

#include "tesselund/builtin/mainmenu/translate.h"

namespace tesselund::builtin::mainmenu {

Form fixed_size_form(XY size) {
    return Form().element("size", {Texts{to_text(size.x), to_text(size.y), "true"}});
}

Form error_box(std::string_view message) {
    // The button's name is the one on which `button_handler` clears the error.
    return fixed_size_form({12, 5.2})
        .add(read_only_text({1, 1}, {10, 3}, concat("ERROR: ", message)))
        .button({4.75, 4.3}, BUTTON_SIZE, "btn_error_confirm", translate("Ok"));
}

Form text_list(XY at, XY size, std::string_view name, const Texts& rows,
               std::optional<int> selected, bool transparent) {
    // No selection is written as row 0, as rows count from 1.
    return Form().element("textlist", {at, size, name, rows, selected.value_or(0), transparent});
}

Form text2textlist(XY at, XY size, std::string_view name, std::size_t line_width,
                   std::string_view text, bool transparent) {
    Texts rows = wrap_text(text, line_width);
    // Text with Windows line ends would otherwise keep a carriage return in its rows.
    for (std::string& row : rows) std::erase(row, '\r');
    rows.emplace_back();
    return text_list(at, size, name, rows, std::nullopt, transparent);
}

Form read_only_text(XY at, XY size, std::string_view text) {
    return Form().element("textarea", {at, size, "", "", text});
}

Form password_field(XY at, XY size, std::string_view name, std::string_view label) {
    return Form().element("pwdfield", {at, size, name, label});
}

std::optional<bool> checkbox_state(const Fields& fields, std::string_view name) {
    const std::optional<std::string> text = field_of(fields, name);
    // An absent field equals neither word, so it too ends here.
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

std::optional<ListEvent> list_event(const Fields& fields, std::string_view name) {
    // An absent field is read as an empty text, leaving one path for both cases.
    return read_list_event(field_of(fields, name).value_or(""));
}

}  // namespace tesselund::builtin::mainmenu
