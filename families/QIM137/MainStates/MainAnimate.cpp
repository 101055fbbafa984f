// A free game's retrigger is carried out as its symbols start to animate: the stage swaps to itself at once and the meter
// takes the new games, so no retrigger transition follows the act. When the spin cap cut the award, the retrigger-limit
// message comes before the win cycle.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM137/QIM137.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

int BonusSymbolsShown(Game& game) {
    if (!game.InBonus()) return 0;
    int count = 0;
    for (const List<SymbolCell>& reel : game.Utility().SymbolAttr())
        for (const SymbolCell& cell : reel)
            if (game.Stage->CheckSymbolAttr(cell.index, "Bonus")) ++count;
    return count;
}

bool HasBonusAward(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    return std::any_of(awards.begin(), awards.end(), [&](const host::Award& award) { return AwardHasAttribute(game, award, "Bonus"); });
}

// The cap cut the award only when the bonus symbols won an award, they outnumber the games awarded, and the award took all
// the room that was left: bonus symbols too few to win anything show no limit, below the cap or at it.
void CheckRetriggerLimit(Game& game, int spins, int count) {
    StoryWins& main = StoryWinsOf(*game.MainUtility);
    main.RetriggerLimit = false;
    if (count - spins <= 0 || !game.BonusStage || !HasBonusAward(game)) return;
    const int room = game.BonusStage->spinCap() - game.BonusUtility->totalFreeSpinsMeter;
    if (spins < room) return;
    main.RetriggerLimit = true;
    StoryWinsOf(*game.BonusUtility).RetriggerLimitSprite = room == 1 ? "FreeGameNearMaxRetrigger" : "FreeGameMaxRetrigger";
}

void RetriggerAtOnce(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    const int spins = game.CurrentAct().nextStageSpins;
    CheckRetriggerLimit(game, spins, BonusSymbolsShown(game));
    if (game.InBonus() && spins > 0) {
        game.Slot->SwapStages();
        game.BonusUtility->totalFreeSpinsMeter += spins;
    }
    previous(self, from);
}

void RestoreUnderscore(Game& game) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 1);
}

bool WantsPreShow(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    const bool anyPayline = std::any_of(awards.begin(), awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
    return anyPayline && game.LYT.Is("PRESENTATION.PRESHOW.SHOW", "TRUE");
}

void StopStackSounds(Animate& self) {
    Game& game = self.game;
    SuperStackAnimate& stacks = SuperStacksOf(self);
    const std::optional<List<SuperStack>>& movies = game.Utility().stackMovies;
    if (!stacks.GetSuperStackSound || !movies) return;
    for (const SuperStack& stack : *movies) game.Stage->StopSound(stacks.GetSuperStackSound(stack));
}

std::string FinishState(Animate& self, std::string_view next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!self.Finished && !self.Slammed) {
        if (!game.Stage->IsSoundPlaying(utility.parseAwards->winSound)) RestoreUnderscore(game);
        return std::string(next);
    }
    if (self.Slammed) {
        if (utility.highestWin) game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
        RestoreUnderscore(game);
        StopStackSounds(self);
        game.SlotState->DropRoutines(self);
    }
    self.FinishCompleted = true;
    if (WantsPreShow(game)) return "preShow";
    return StoryWinsOf(*game.MainUtility).RetriggerLimit ? "RetriggerLimit" : "winCycle";
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(RetriggerAtOnce);
    animate.FinishState = FinishState;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
