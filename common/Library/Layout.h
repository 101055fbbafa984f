#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "common/Game.h"

namespace rw {

// A section of `game.LYT`, and the scene tag that it is read from.
using LayoutSection = std::pair<std::string_view, std::string_view>;

// The sections of `game.LYT` and the scene tags that they are read from, in the order of loading.
// ROLLUP is read from "ROLLUP." followed by the scene text TYPE of the tag "ROLLUP": the game's roll-up variant.
inline constexpr std::array<LayoutSection, 14> LayoutSections{{
    {"LAYERS", "LAYERS"},
    {"SPINNER", "SPINNER"},
    {"SPINNER_BONUS", "SPINNER_BONUS"},
    {"PRESENTATION", "PRESENTATION"},
    {"INTERFACE", "INTERFACE"},
    {"TUMBLER", "TUMBLER"},
    {"WINCYCLE", "WINCYCLE"},
    {"ROLLUP", "ROLLUP"},
    {"SOUND", "SOUND"},
    {"MOVIE_PROPERTIES", "MOVIE_SIZES"},
    {"SPRITE_PROPERTIES", "SPRITE_SIZES"},
    {"FEATURE", "GAME_FEATURE"},
    {"SUPERSYMBOLS", "SUPERSYMBOLS"},
    {"TOP_SCREEN", "TOP_SCREEN"},
}};

// Fills `game.LYT` from the scene tags, typed, with the asset property entries reduced to their draw scales and offsets, and
// makes its LAYERS section the reel library's layers. Without `extraScreenScale` the scaled build's extra scale of an asset
// entry is left out: a game whose scaled build draws its assets at one scale. A base with fewer sections names its own.
// An asset entry that gives a WIDTH without a HEIGHT, or a size of 0, is a LayoutError that names it.
void LoadLayoutTable(Game& game, bool extraScreenScale = true, std::span<const LayoutSection> sections = LayoutSections);

// A scene tag as the host gives it: a table of texts, with sub-tags as tables; empty when the tag, or the host's scenes, are
// missing. Layers that read a tag of their own type it with ConvertTableTypes.
Tree TagAsTable(Game& game, std::string_view tag);

}  // namespace rw
