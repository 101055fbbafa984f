// In a tournament the climb pick's ladder scales by the tournament's score multiplier instead of the bet multiplier.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM183 {
namespace {

double GetBetMultiplier(Game& game) {
    if (TournamentEnabled(game) && game.host.metaGame) return game.host.metaGame->GetScoreMultiplier();
    return game.MainUtility->GetBetMultiplier();
}

void Load(Game& game) {
    PickBonusOf(game).GetBetMultiplier = GetBetMultiplier;
}

const Module module{"Platform/Mobile/MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw::QIM183
