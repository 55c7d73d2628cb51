/*
 * Keeps a table of player models in the module's Default object and dresses players from it.
 * load_player_models registers the plain model and then hooks joining, so that newcomers are given
 * it. player_set_textures changes the skin alone and leaves model and animation in place.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

constexpr std::string_view PLAIN_MODEL = "default_player.b3d";

}  // namespace

void player_register_model(Core& core, std::string_view name, PlayerModel model) {
    // Registering a name again replaces the earlier model. Players who already wear it keep their
    // looks until player_set_model is called for them again.
    core.modules.get<Default>().registered_player_models[std::string(name)] = std::move(model);
}

void player_set_model(Core& core, ObjectRef player, std::string_view model_name) {
    const auto& models = core.modules.get<Default>().registered_player_models;
    const auto found = models.find(model_name);
    const bool is_known = found != models.end();
    // An unknown name is not an error: the player becomes a flat upright sprite with a single
    // texture.
    const PlayerModel model =
        is_known ? found->second : PlayerModel{.textures = {"default_player_flat.png"}};

    player.change_properties([&](ObjectProperties& looks) {
        looks.visual = is_known ? Visual::mesh : Visual::upright_sprite;
        looks.mesh = is_known ? model_name : "";
        looks.textures = model.textures;
    });
    // A model may lack "stand"; the player then keeps the animation set before.
    if (const auto stand = model.animations.find("stand"); stand != model.animations.end()) {
        player.set_animation({.frames = stand->second, .speed = model.animation_speed});
    }
}

void player_set_textures(ObjectRef player, Texts textures) {
    player.change_properties(
        [&](ObjectProperties& looks) { looks.textures = std::move(textures); });
}

void load_player_models(Core& core) {
    player_register_model(core, PLAIN_MODEL,
                          {.textures = {"default_player.png"}, .animations = {{"stand", {0, 59}}}});
    // The callback holds a reference to core, so core must outlive the hook.
    core.hooks.on_joinplayer.add(
        [&core](ObjectRef player) { player_set_model(core, player, PLAIN_MODEL); });
}

}  // namespace tesselund::default_
