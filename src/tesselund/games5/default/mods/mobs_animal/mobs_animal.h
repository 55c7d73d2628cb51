// The animal pack. Its kinds and their produce are offered one by one, because the older creature
// mod is made of the same.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"

namespace tesselund::mobs_animal {

Module module();

using mobs::KindRecord;
using mobs::Pack;

KindRecord bee(const Pack& pack);
KindRecord bunny(const Pack& pack);
KindRecord chicken(const Pack& pack);
KindRecord cow(const Pack& pack);
KindRecord kitten(const Pack& pack);
KindRecord rat(const Pack& pack);
KindRecord warthog(const Pack& pack);

struct SheepColour {
    // As in the names of dye and wool.
    std::string_view name;
    std::string_view label;
    // Tints the wool layer of the texture: red, green, blue and alpha.
    std::string_view value;

    std::string wool() const { return concat("wool:", name); }
};

inline constexpr SheepColour all_colours[] = {
    {"black", "Black", "#000000b0"},
    {"blue", "Blue", "#015dbb70"},
    {"brown", "Brown", "#663300a0"},
    {"cyan", "Cyan", "#01ffd870"},
    {"dark_green", "Dark Green", "#005b0770"},
    {"dark_grey", "Dark Grey", "#303030b0"},
    {"green", "Green", "#61ff0170"},
    {"grey", "Grey", "#5b5b5bb0"},
    {"magenta", "Magenta", "#ff05bb70"},
    {"orange", "Orange", "#ff840170"},
    {"pink", "Pink", "#ff65b570"},
    {"red", "Red", "#ff0000a0"},
    {"violet", "Violet", "#2000c970"},
    {"white", "White", "#abababc0"},
    {"yellow", "Yellow", "#e3ff0070"},
};

struct Shearing {
    // Without the module "wool", shears do nothing. Otherwise they bare the sheep for no yield.
    bool needs_wool = true;
    // How far above the sheep its wool appears.
    double wool_height = 0;
};

KindRecord sheep(const Pack& pack, const SheepColour& colour, Shearing shearing = {});

// What cows and sheep graze.
Texts pasture();
// A `do_custom` with which an adult lays an egg at one call in `chance`.
std::function<bool(mobs::MobEntity&, double dtime)> lay_eggs(int chance);

// Honey, the beehive and the honey block.
void register_beekeeping(const Pack& pack);
// The egg: laid, thrown and fried.
void register_eggs(const Pack& pack);
void register_poultry(const Pack& pack);
// Milk, cheese and the cheese block.
void register_dairy(const Pack& pack);
void register_cooked_rat(const Pack& pack);
void register_pork(const Pack& pack);

}  // namespace tesselund::mobs_animal
