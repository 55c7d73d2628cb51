/*
 * Gives other_engine a platform_name of its own, a fixed string.
 */
#include "platform/core.h"

namespace other_engine {

std::string_view platform_name() {
    return "other engine";
}

}  // namespace other_engine
