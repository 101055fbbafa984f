#pragma once

#include <map>
#include <string>

#include "core/Functor.h"
#include "core/Money.h"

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

// Bonus to main: the end screen of the total when the bonus won more than the bet, else the bonus complete screen. The
// tournament form measures the win against the host's tournament bet while a tournament runs.
std::string EndScreenAgainst(Game& game, const Money& bet);
std::string EndScreen(Game& game);
std::string TournamentEndScreen(Game& game);

// The framework's `TransitionLookup`: the table's entry, which a layer binds again over another layer's lookup.
std::string TableLookup(Game& game, std::string_view current, std::string_view next);

// Makes the framework's table and lookup the game's, dropping what layers changed in them: main to bonus the intro, bonus to
// bonus the retrigger, bonus to main the end screen when the bonus won more than the bet and the bonus complete screen else.
void UseCommonTransitionLookup(Game& game);

}  // namespace rw
