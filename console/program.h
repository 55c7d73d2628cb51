// The program `tesselund`: a session between standard input and standard output.
#pragma once

#include "tesselund/platform/text.h"

namespace tesselund::console {

// Gives the exit status.
int run_program(const Texts& arguments);

}  // namespace tesselund::console
