#include "tesselund/games5/default/mods/beds/internal.h"

namespace tesselund::beds {
namespace {

void load(Core& core) {
    auto& beds = core.modules.emplace<Beds>(core);
    load_bed(beds);
    load_sleep(beds);
    load_spawns(beds);
}

}  // namespace

Module module() {
    return {.name = "beds", .depends = {"default"}, .optional_depends = {"wool"}, .load = load};
}

}  // namespace tesselund::beds
