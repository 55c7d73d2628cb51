// The host's counters of what players do, as a form and as a log of each visit.
#pragma once

#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// "1.234 M". A value below 1000 in magnitude is rounded up to a whole number instead.
std::string number_to_si(double value, int precision = 3);

std::string stat_formspec(Core& core, std::string_view name);

void load_stat(Core& core);

}  // namespace tesselund::builtin
