/*
 * Refuses a rule that has no action, stamps the others with their origin and appends them to their
 * list in the order of registration.
 */
#include "tesselund/platform/rules.h"

#include "tesselund/platform/error.h"
#include "tesselund/platform/modules.h"

namespace tesselund {

void Rules::register_abm(AbmDefinition rule) {
    if (!rule.action) throw Error(concat("Periodic rule ", quote(rule.label), " has no action"));
    rule.mod_origin = modules_.origin();
    abms_.push_back(std::move(rule));
}

void Rules::register_lbm(LbmDefinition rule) {
    // The checked name replaces the given one before the error below can quote it.
    rule.name = modules_.checked_name(rule.name);
    if (!rule.action) throw Error(concat("Load-time rule ", quote(rule.name), " has no action"));
    rule.mod_origin = modules_.origin();
    lbms_.push_back(std::move(rule));
}

}  // namespace tesselund
