// The animation's preparation shows the winning lines but not yet the total win, which waits for the end of the roll-up.
// The bonus stage's award parsing keeps the earlier preparation.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/NEROWICKGAMES/Nerowick.h"

namespace rw {
namespace {

void HandleAnimate(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Ref<Animate> animate = game.StageState(&StageStates::animate);
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) {
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment);
            if (!attributes) continue;
            attributes->win = true;
            self.PrepMovie(animate->GetMovieForPosition ? animate->GetMovieForPosition(reel, segment) : std::nullopt, reel, segment);
        }
    game.SystemText->Update->ShowLines();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<NerowickParseAwards>().common_HandleAnimate = parse.HandleAnimate.Get();
    parse.HandleAnimate = HandleAnimate;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
