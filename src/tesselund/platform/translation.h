// Player-facing texts with numbered placeholders, and the optional package that translates them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tesselund/platform/text.h"

namespace tesselund {

class Modules;

using Translator = std::function<std::string(std::string_view text, const Texts& arguments)>;

// "@1" and "@(1)" become the first argument, and "@@1" becomes "@1". A placeholder without an
// argument stays as written, and so does the whole text when there are no arguments at all.
std::string fill_placeholders(std::string_view text, const Texts& arguments);

// What the outside module "glossel" offers.
struct TranslationPackage {
    std::function<Translator(std::string_view module)> translator_for;
};

// The package's translator for the loading module where it is installed, else the fallback.
Translator choose_translator(const Modules& modules, Translator fallback = fill_placeholders);

}  // namespace tesselund
