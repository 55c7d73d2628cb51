// The armour's tuning, which "armor.conf" in the module's folder and in the world's may change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::harnock {

inline constexpr const char* ARMOR_MOD_NAME = "harnock";

struct HotNode {
    std::string name;
    // The fire protection that makes it harmless.
    double protection = 0;
    double damage_per_second = 0;
};

// Named as in the file. Times are in seconds.
struct ArmorSettings {
    // After a join the totals are worked out so often, though at most 100 times, at this interval.
    double ARMOR_INIT_DELAY = 1;
    double ARMOR_INIT_TIMES = 1;
    // From a death until the pieces go into the bones.
    double ARMOR_BONES_DELAY = 1;
    // The period of the fire and water check.
    double ARMOR_UPDATE_TIME = 1;
    // At death the pieces leave the player, or are gone for good. The first is on by default where
    // the module "bones" is installed.
    bool ARMOR_DROP = false;
    bool ARMOR_DESTROY = false;
    double ARMOR_LEVEL_MULTIPLIER = 1;
    double ARMOR_HEAL_MULTIPLIER = 1;
    double ARMOR_RADIATION_MULTIPLIER = 1;
    // The ingredient of each material's pieces.
    std::map<std::string, std::string, std::less<>> ARMOR_MATERIALS = {
        {"wood", "group:wood"},
        {"cactus", "default:cactus"},
        {"steel", "default:steel_ingot"},
        {"bronze", "default:bronze_ingot"},
        {"diamond", "default:diamond"},
        {"gold", "default:gold_ingot"},
        {"mithril", "moreores:mithril_ingot"},
        {"crystal", "ethereal:crystal_ingot"},
    };
    // Whether the armour, in place of the host, deals the damage of the hot nodes. On by default
    // where the module "ethereal" is installed.
    bool ARMOR_FIRE_PROTECT = false;
    std::vector<HotNode> ARMOR_FIRE_NODES = {
        {"default:lava_source", 5, 8},    {"default:lava_flowing", 5, 8},
        {"fire:basic_flame", 3, 4},       {"fire:permanent_flame", 3, 4},
        {"ethereal:crystal_spike", 2, 1}, {"ethereal:fire_flower", 2, 1},
        {"default:torch", 1, 1},
    };
};

// A faulty file raises an error that begins with "<path>:<line>: ".
ArmorSettings read_settings(Core& core);

}  // namespace tesselund::harnock
