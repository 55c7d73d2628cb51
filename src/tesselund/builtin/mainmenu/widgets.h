// The form elements that only menus use, and what they submit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/form.h"
#include "tesselund/platform/form_reader.h"

namespace tesselund::builtin::mainmenu {

// A text list draws a row that begins with a colour in that colour.
inline constexpr std::string_view qv_color_grey = "#AAAAAA";
inline constexpr std::string_view qv_color_blue = "#0000DD";
inline constexpr std::string_view qv_color_green = "#00DD00";
inline constexpr std::string_view qv_color_dark_green = "#003300";

inline constexpr XY BUTTON_SIZE = {2.5, 0.5};

Form fixed_size_form(XY size);
Form error_box(std::string_view message);

// A list without a name is read-only: it submits nothing.
Form text_list(XY at, XY size, std::string_view name, const Texts& rows,
               std::optional<int> selected = {}, bool transparent = false);
// The text wrapped into the rows of a list, and one empty row after them.
Form text2textlist(XY at, XY size, std::string_view name, std::size_t line_width,
                   std::string_view text, bool transparent);
Form read_only_text(XY at, XY size, std::string_view text);
// Always starts empty, so that no password ever stands in a form's text.
Form password_field(XY at, XY size, std::string_view name, std::string_view label);

// Both give nothing when the element submitted nothing, or nothing that it could have.
std::optional<bool> checkbox_state(const Fields& fields, std::string_view name);
std::optional<ListEvent> list_event(const Fields& fields, std::string_view name);

}  // namespace tesselund::builtin::mainmenu
