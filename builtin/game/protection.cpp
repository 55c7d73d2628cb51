/*
 * Bars a name where protection holds, unless it has the bypass privilege.
 */
#include "builtin/game/protection.h"

namespace tesselund::builtin {

bool is_barred(Core& core, Position pos, std::string_view name) {
    return core.is_protected(pos, name) && !core.auth.has_privilege(name, PROTECTION_BYPASS);
}

}  // namespace tesselund::builtin
