// A next-award symbol's award leaves the award list for its story scene, which pays it; the act's other wins roll up
// without it. The bell rings only for the trigger of the free games, whose bonus-symbol award the intro pays.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM137/QIM137.h"

namespace rw {

bool AwardHasAttribute(Game& game, const host::Award& award, std::string_view attribute) {
    return award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, attribute);
}

namespace {

using Awards = ParseAwards::Awards;

bool HasNextAward(Game& game, const Awards& awards) {
    return std::any_of(awards.begin(), awards.end(), [&](const host::Award& award) { return AwardHasAttribute(game, award, "NextAward"); });
}

std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    const std::string earlier = self.Ext<SceneAwardParse>().common_DetermineNextState(self, awards);
    return HasNextAward(self.game, awards) ? "NextAwardIntro" : earlier;
}

// One scene an act, the first next-award award's; the story stops at its last scene and shows it again. The scene's win is
// kept in the current stage's record as well, so that a scene in the main game is not paid again by its win cycle.
void HandleNextAwardIntro(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    StoryWins& main = StoryWinsOf(*game.MainUtility);
    if (main.SceneNo != game.Ext<StoryScenes>().MAX_SCENES) ++main.SceneNo;
    for (int index = 1; index <= awards.size(); ++index) {
        if (!AwardHasAttribute(game, awards[index], "NextAward")) continue;
        const Money win = awards.Remove(index).win;
        StoryWinsOf(*game.BonusUtility).NextAwardWin = win;
        StoryWinsOf(game.Utility()).NextAwardWin = win;
        SceneAwardOf(game).stateAfterSceneAward =
            awards.empty() ? "idle" : self.Ext<SceneAwardParse>().common_DetermineNextState(self, awards);
        return;
    }
}

void HandleIdle(ParseAwards&, Awards&) {}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    return game.CurrentAct().win - StoryWinsOf(game.Utility()).NextAwardWin;
}

bool ShouldGoToBell(ParseAwards& self, Awards&) {
    Game& game = self.game;
    return !game.InBonus() && game.CurrentAct().nextStageKey == "Bonus";
}

// The bonus-symbol awards of the trigger leave the main act's win; the intro into the free games pays them all.
void HoldBonusAward(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (game.InBonus()) return;
    StoryWins& held = StoryWinsOf(*game.MainUtility);
    host::Act& act = game.CurrentAct();
    for (host::Award& award : awards) {
        if (!AwardHasAttribute(game, award, "Bonus")) continue;
        held.BonusAwardWin += award.win;
        act.win -= award.win;
        if (act.win > 0)
            game.SystemText->Update->ShowTotalWin(self.ComputeWin(), true);
        else
            game.SystemText->Update->Clear(SystemText::Right);
        award.win = 0;
    }
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<SceneAwardParse>().common_DetermineNextState = parse.DetermineNextState.Get();
    parse.DetermineNextState = DetermineNextState;
    parse.Handle["NextAwardIntro"] = HandleNextAwardIntro;
    parse.Handle["idle"] = HandleIdle;
    parse.ComputeWin = ComputeWin;
    parse.ShouldGoToBell = ShouldGoToBell;
    parse.HandleBell.Wrap(HoldBonusAward);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
