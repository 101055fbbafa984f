// The transitions between the stages: into the bonus, back to the main game, and the retrigger within the bonus.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {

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

// A bonus that won more than the bet shows its total.
std::string BonusToMain(Game& game) {
    StageUtility& stage = game.Utility();
    return stage.winMeter > stage.GetBet() ? Table(game).MathScreenMovie : Table(game).BonusCompleteMovie;
}

}  // namespace

std::string TableLookup(Game& game, std::string_view current, std::string_view next) {
    return Table(game).Find(current, next);
}

namespace {

void Load(Game& game) {
    SetCommonTransitionLookup(game);
}

const Module module{"TransitionLookup", Load};

}  // namespace

void SetCommonTransitionLookup(Game& game) {
    game.Transition->Lookup = game.Make<TransitionLookupTable>();
    Table(game).entries = {{"Main", {{"Main", None}, {"Bonus", MainToBonus}}}, {"Bonus", {{"Bonus", BonusToBonus}, {"Main", BonusToMain}}}};
    game.TransitionLookup = TableLookup;
}

}  // namespace rw
