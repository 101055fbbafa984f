// Every swap into the free spins, a retrigger's included, starts a fresh crown, whose incomplete banner waits for the
// meter's count.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM074.BonusPrepStage";

Ref<State> PrepareCrown(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    const Ref<State> next = self.Parent(Id).CallFor(self, utility, previousStage);
    CrownOf(game).RenderBanner = false;
    SpellingCrownOf(game).Reset(game);
    GameStage& bonus = *game.BonusStage;
    bonus.RewindMovie("CrownBanner_Intro");
    for (int letter = 1; letter <= CrownLetters; ++letter) bonus.RewindMovie(Cat("FlyMovie", letter));
    return next;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.PrepStage = extendWithId(bonus.PrepStage, Id);
    bonus.PrepStage->exec = PrepareCrown;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
