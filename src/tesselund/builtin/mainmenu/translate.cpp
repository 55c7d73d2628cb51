/*
 * Copies the text and puts arguments in place of their placeholders; inserted text is not scanned
 * again, so a "$1" inside an argument stays.
 */
#include "tesselund/builtin/mainmenu/translate.h"

namespace tesselund::builtin::mainmenu {

std::string translate(std::string_view text, const Texts& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int number =
            text[i] == '$' && i + 1 < text.size() && is_digit(text[i + 1]) ? text[i + 1] - '0' : 0;
        // "$0" and a "$" without a digit give 0 and are copied unchanged.
        if (number >= 1 && number <= std::ssize(arguments)) {
            filled += arguments[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace tesselund::builtin::mainmenu
