// A spin stops the multiplier loop of the act before and starts its multiplier movies afresh; once the reels stop, an act
// without awards that leaves lucky symbols on the reels ends with the borders' outro sound.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    LuckyStage& loop = game.Utility().Ext<LuckyStage>();
    if (const std::string& sound = Lucky(game).MultiplierName; !sound.empty()) stage.StopSound(sound);
    loop.loopFadeTimer = 0;
    if (HasActs(game)) {
        const std::string m = MultiplierText(game);
        stage.RewindMovie(Cat(m, "xMultIntro"));
        stage.RewindMovie(Cat(m, "xMultLoop"));
        // Each lucky win shows its intro again.
        stage.RewindMovie("LuckyWinIntro");
    }
    previous(self, from);
}

bool AnyVisibleLucky(Game& game) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (IsLucky(game, reel, segment)) return true;
    return false;
}

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.GrabCaptureWins();
    if (self.HasAwards()) return (*utility.parseAwards)();
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        if (next == self.Name) RestartSpinInPlace(self);
        return next;
    }
    if (AnyVisibleLucky(game)) game.Stage->PlaySound("LuckyAnticipationOutro");
    game.Autoplay->TimeOfLastSpin = game.Now();
    if (!game.InBonus()) game.SystemText->Update->GameOver();
    return "idle";
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(OnStateStart);
    spin.DetermineNextState = DetermineNextState;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
