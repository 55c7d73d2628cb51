/*
 * Joins the protection check with the bypass privilege, and offers each check in a form that also
 * records the violation.
 */
#include "tesselund/builtin/game/protection.h"

namespace tesselund::builtin {

bool is_barred(Core& core, Position pos, std::string_view name) {
    // The privilege is looked up only once the place has proved to be protected.
    return core.is_protected(pos, name) && !core.auth.has_privilege(name, PROTECTION_BYPASS);
}

bool refuse_if_protected(Core& core, Position pos, std::string_view name) {
    if (!core.is_protected(pos, name)) return false;
    record_protection_violation(core, pos, name);
    return true;
}

bool refuse_if_barred(Core& core, Position pos, std::string_view name) {
    if (!is_barred(core, pos, name)) return false;
    record_protection_violation(core, pos, name);
    return true;
}

}  // namespace tesselund::builtin
