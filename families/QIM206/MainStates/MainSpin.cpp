// At the spin's start the pick award, the act's award without a type, takes the pick-bonus symbol and the cells of the
// bonus symbols on the middle reels; and the main stage's pick win is cleared.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

constexpr int FirstPickReel = 2, LastPickReel = 4, PickRows = 4;

void PreparePickAward(Game& game) {
    StageUtility& main = *game.MainUtility;
    host::Act& act = main.ActInPlay();
    if (act.optionsList.empty()) return;
    for (host::Award& award : act.awards) {
        if (award.type) continue;
        award.type = PickBonusSymbol(game);
        for (int reel = FirstPickReel; reel <= LastPickReel; ++reel)
            for (int row = 1; row <= std::min(PickRows, game.Stage->GetSegmentCount(reel)); ++row)
                if (game.Symbol->Attr(game.Stage->GetReelPicture(main.CurrentAct, reel, row), "Bonus"))
                    award.involved.push_back({.reel = reel - 1, .segment = row - 1});
        return;
    }
}

void OnStateStart(Previous<&Spin::OnStateStart> previous, Spin& self, State* last) {
    Game& game = self.game;
    QIM206Of(game).PickWin.reset();
    PreparePickAward(game);
    previous(self, last);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
