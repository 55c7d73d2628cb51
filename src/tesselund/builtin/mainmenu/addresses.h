// Where the product lives on the web.
#pragma once

#include <string_view>

namespace tesselund::builtin::mainmenu {

inline constexpr std::string_view HOME_PAGE = "https://tesselund.example";
inline constexpr std::string_view DOCUMENTATION_PAGE = "https://tesselund.example/docs";
inline constexpr std::string_view CONTRIBUTORS_PAGE = "https://code.tesselund.example/contributors";

}  // namespace tesselund::builtin::mainmenu
