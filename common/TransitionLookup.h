#pragma once

#include <map>
#include <string>

#include "core/Functor.h"

namespace rw {

// `Lookup` of `game.Transition`, which `game.TransitionLookup` reads: by current stage, then next stage, what names the
// transition between them, "" for none. The entries read the names below when they run, so a layer renames a transition by
// assigning the name alone.
struct TransitionLookupTable : Kind<TransitionLookupTable> {
    using Kind::Kind;
    using Entry = Body<Game, std::string()>;

    std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> entries;
    std::string MainToBonusMovie = "TransitionIntro";
    std::string BonusToBonusMovie = "Retrigger";
    std::string MathScreenMovie = "Mathscreen";
    std::string BonusCompleteMovie = "BonusComplete";

    // "" where the table has no entry.
    std::string Find(std::string_view current, std::string_view next);
};

// The framework's `TransitionLookup`: the table's entry, which a layer binds again over another layer's lookup.
std::string TableLookup(Game& game, std::string_view current, std::string_view next);
// Gives the game the framework's lookup again, names and all, over whatever earlier layers made of it.
void SetCommonTransitionLookup(Game& game);

}  // namespace rw
