// The error that the game raises, and the other names of the game's namespace.
#pragma once

#include <stdexcept>

namespace tesselund {

// While modules load it stops the start. While the game runs the host catches it at the callback,
// logs it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tesselund

namespace quarvell = tesselund;
namespace sobrevanto = tesselund;
