// The award parsing of a superstack: the trigger award covers the superstack's reels, the free games' awards move onto
// their reels, a trigger goes from the animation straight to the free games, and wins ask the music for its high loop.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MetaGame.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The trigger award of type -1 covers every cell of the superstack's reels; in the free games every award moves onto the
// superstack's reels.
void ConvertInvolvedReelSeg(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int shift = RangeOf(utility).startReel.value_or(1) - 1;
    for (host::Award& award : awards) {
        for (host::Cell& cell : award.involved) cell.reel += shift;
        if (award.type != -1) continue;
        if (game.MainUtility->StackCheck) game.MainUtility->StackCheck();
        const StackReels& bonus = RangeOf(*game.BonusUtility);
        if (!utility.stackMovies || utility.stackMovies->empty() || !bonus.startReel) continue;
        for (int reel = *bonus.startReel; reel <= *bonus.endReel; ++reel)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
                award.involved.push_back({.reel = reel - 1, .segment = segment - 1});
    }
}

Money Experience(const std::optional<Money>& act, const std::optional<Money>& before) {
    return act.value_or(Money(0)) - before.value_or(Money(0));
}

// The bell is never chosen: a trigger goes to the animation.
std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const bool trigger = self.ShouldGoToBell(awards);
    if (trigger || self.ShouldGoToAnimate(awards)) {
        if (trigger) {
            TriggerRecord& record = TriggerOf(game);
            const host::Act& act = game.CurrentAct();
            if (game.MetaGame && !TournamentEnabled(game)) {
                record.mainWinGameXP = Experience(act.gameXP, game.MetaGame->Metagame.Game.PreviousXP);
                record.mainWinPlayerXP = Experience(act.playerXP, game.MetaGame->Metagame.Player.PreviousXP);
            }
            record.mainWinRollupPending = true;
        }
        UnderscorePlayerOf(game).swapToHighImpact();
        return "animate";
    }
    if (!game.Utility().CheckFeature("Ways")) {
        bool allScatter = true;
        for (const host::Award& award : awards) allScatter = allScatter && award.paylines.empty();
        if (self.ShouldGoToPreShow(awards, allScatter)) return "preShow";
    }
    return "winCycle";
}

std::string StackedSymbolSound(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.MainUtility->stackMovies;
    if (symbol == -1 && stacks && !stacks->empty()) return Cat(stacks->front().symbolName, "SuperStack");
    return previous(self, symbol);
}

// A superstack's sound plays alone: the music stays silent until the return from the free games.
void AudioControl(Previous<&ParseAwards::AudioControl> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (game.InBonus() || self.winSound.empty() || !game.Stage->IsSoundPlaying(self.winSound)) return;
    UnderscorePlayer& music = UnderscorePlayerOf(game);
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (stacks && !stacks->empty())
        music.setMasterVolume(0);
    else
        music.swapToHighImpact();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ConvertInvolvedReelSeg = ConvertInvolvedReelSeg;
    parse.DetermineNextState = DetermineNextState;
    parse.GetWinSoundForSymbolType.Wrap(StackedSymbolSound);
    parse.AudioControl.Wrap(AudioControl);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
