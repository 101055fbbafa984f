// Finishing an act turns the spent activators into the "TransformTo" symbol; the next act of the spin tumbles.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"
#include "host/Host.h"

namespace rw {
namespace {

bool Blasts(GameStage& stage, int symbol) {
    return stage.CheckSymbolAttr(symbol, "XBlast") || stage.CheckSymbolAttr(symbol, "PlusBlast") ||
           stage.CheckSymbolAttr(symbol, "BoxBlast");
}

// The swap runs only when this call can really move on to the next act: no transition is playing,
// the press is not one that cuts a running rollup short, and the platform agrees. Otherwise the
// parent alone handles the call and the activators stay as they are.
std::string FinishActBody(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    const bool slamming = userInitiated && game.RollupPlayer->IsRollingUp();
    if (!game.TransitionPlaying && !slamming && self.PlatformCanGoToNextAct()) {
        GameStage& stage = *game.Stage;
        const int transformTo =
            Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), "TransformTo", 0);
        for (List<int>& reel : game.Utility().VisibleSymbols)
            for (int& symbol : reel) {
                // The missing attribute is reported only once an activator is found, so a stage
                // that shows none can finish its acts without a "TransformTo" symbol.
                if (!Blasts(stage, symbol)) continue;
                if (transformTo < 0)
                    Fail("no symbol of the {} stage has the attribute \"TransformTo\", which spent activators turn into", game.StageName());
                // The loops hold references, so this writes straight into the stage's
                // VisibleSymbols, and the parent below already runs on the changed screen.
                symbol = transformTo;
            }
    }
    return self.Parent("tumbleBlast_finishAct").CallFor(self, userInitiated);
}

// With the previous act's pops the next act tumbles; without, it is the start of a new screen.
std::string StateAfterPresentation(FinishAct& self) {
    Game& game = self.game;
    const TumbleAct* const act = game.CurrentAct().FindExt<TumbleAct>();
    // Both ways lead to "spin"; only the spinner and the tumbling flag tell a tumble from a fresh
    // screen. An act without the extension or without pops leaves both as they were.
    if (act && act->pops) {
        StageUtility& utility = game.Utility();
        utility.ReelSpinner = game.ReelTumbler;
        utility.tumbling = true;
    }
    return "spin";
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, "tumbleBlast_finishAct");
    finishAct->exec = FinishActBody;
    finishAct->StateAfterPresentation = StateAfterPresentation;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
