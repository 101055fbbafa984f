// The transitions between the stages: into the bonus, back to the main game, and the retrigger within the bonus.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {

// Both levels are searched with find, so asking for an unknown stage adds no entry. The entry
// found is called at each lookup, not stored as a result: Find("Main", "Bonus") runs MainToBonus,
// which gives "TransitionIntro" unless a layer has renamed it.
std::string TransitionLookupTable::Find(std::string_view current, std::string_view next) {
    const auto from = entries.find(current);
    if (from == entries.end()) return {};
    const auto to = from->second.find(next);
    return to == from->second.end() ? std::string() : to->second(game);
}

namespace {

TransitionLookupTable& Table(Game& game) {
    return *game.Transition->Lookup;
}

std::string None(Game&) {
    return {};
}

std::string MainToBonus(Game& game) {
    return Table(game).MainToBonusMovie;
}

std::string BonusToBonus(Game& game) {
    return Table(game).BonusToBonusMovie;
}

}  // namespace

std::string EndScreenAgainst(Game& game, const Money& bet) {
    // The comparison is strict: with a bet of 2.00, a win of 2.00 gives the bonus complete screen
    // and a win of 2.01 the math screen.
    return game.Utility().winMeter > bet ? Table(game).MathScreenMovie : Table(game).BonusCompleteMovie;
}

std::string EndScreen(Game& game) {
    return EndScreenAgainst(game, game.Utility().GetBet());
}

std::string TournamentEndScreen(Game& game) {
    // The pointers are tested before use, so a game with no MetaGame, or a host without one, falls
    // back to the ordinary bet.
    const bool tournament = game.MetaGame && game.MetaGame->Tournament.IsEnabled && game.host.metaGame;
    return tournament ? EndScreenAgainst(game, game.host.metaGame->GetTournamentBet()) : EndScreen(game);
}

std::string TableLookup(Game& game, std::string_view current, std::string_view next) {
    return Table(game).Find(current, next);
}

void UseCommonTransitionLookup(Game& game) {
    // The new table has to be in place first, since Table dereferences Lookup to fill the entries.
    game.Transition->Lookup = game.Make<TransitionLookupTable>();
    Table(game).entries = {{"Main", {{"Main", None}, {"Bonus", MainToBonus}}}, {"Bonus", {{"Bonus", BonusToBonus}, {"Main", EndScreen}}}};
    game.TransitionLookup = TableLookup;
}

namespace {

void Load(Game& game) {
    UseCommonTransitionLookup(game);
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
