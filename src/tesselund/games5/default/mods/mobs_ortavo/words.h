// The words for the framework's enums, in saved texts and for an operator to read.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// In the order of the enumerators. An empty word stands for no value at all.
inline constexpr std::string_view TYPE_WORDS[] = {"", "monster", "animal", "npc"};
inline constexpr std::string_view ATTACK_WORDS[] = {"", "dogfight", "shoot", "dogshoot", "explode"};
inline constexpr std::string_view ORDER_WORDS[] = {"", "stand", "follow"};
inline constexpr std::string_view STATE_WORDS[] = {"",        "stand",  "walk",
                                                   "runaway", "attack", "flop"};

using Words = std::span<const std::string_view>;

constexpr Words words_for(MobType) {
    return TYPE_WORDS;
}
constexpr Words words_for(AttackType) {
    return ATTACK_WORDS;
}
constexpr Words words_for(Order) {
    return ORDER_WORDS;
}
constexpr Words words_for(State) {
    return STATE_WORDS;
}

template <class Enum>
concept Worded = requires(Enum value) {
    words_for(value);
};

template <Worded Enum>
constexpr std::string_view word_of(Enum value) {
    return words_for(value)[std::size_t(value)];
}

template <Worded Enum>
constexpr std::optional<Enum> from_word(std::string_view word) {
    const Words words = words_for(Enum{});
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) return Enum(i);
    }
    return std::nullopt;
}

}  // namespace tesselund::mobs
