#pragma once

#include <map>
#include <string>

#include "common/Library/ShadowState.h"
#include "core/List.h"
#include "host/Screen.h"

// Activated wilds: once the reels stop, each activator symbol on the screen sends a fly-out to every cell of its paired
// converter symbol, and those cells become the activator, which is the feature's wild.
namespace rw {

// A cell of the screen, reel and segment from 1, with the symbol it shows.
struct WildCell {
    int reel = 1, segment = 1;
    int index = 0;
};

// One pair found on the screen.
struct ActivatedTransform {
    WildCell Activator;
    List<WildCell> Majors;
    std::string TransformMovie;
    std::string PostAnimateMovie;
    std::string Banner;
};

// "ActivatedWilds", inserted after the spin state of the stages that GAME_FEATURE.ACTIVATED_WILDS_CONFIG enables. Each
// stage runs a copy of it, with the pairs of that stage already read.
struct ActivatedWilds : Kind<ActivatedWilds, InsertedState> {
    ActivatedWilds(Game& game, std::string_view name) : Kind(game, name) {}

    // By stage name, the activator and the converter of each pair, symbols from 0.
    std::map<std::string, List<int>, std::less<>> Activators, Converters;
    // The pairs on the screen, rebuilt by every entry check.
    List<ActivatedTransform> TransformData;
    double StartTime = 0;
    double TransformDuration = 0;
    bool PostAnimate = false;
    bool TermSoundPlayed = false;
    bool DebugHelp = true;

    HOOK(Setup, void());
    // True once every fly-out has arrived.
    HOOK(HandleEasing, bool());
    HOOK(EasingUpdate, bool(const host::Point& start, const host::Point& end, std::string_view movie));
    // True once the post-animation movie is done.
    HOOK(HandlePostAnimate, bool());
    HOOK(UpdateSymbolTables, void());
};

}  // namespace rw
