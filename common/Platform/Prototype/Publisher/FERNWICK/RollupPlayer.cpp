// The cabinet's roll-ups: a fortune pick's credits roll up as a celebration of their own, with a loop that follows the pick's
// music and a length set by the celebration speed; other wins roll up as the framework's do.
#include "common/RollupPlayer.h"

#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

bool PickResult(Game& game) {
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end()) return false;
    const Act* const act = results->second.acts.Find(game.Utility().CurrentAct);
    return act && !act->optionsList.empty();
}

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!PickResult(self.game)) return previous(self, win, bet);
    self.index = 1;
    self.celebration = true;
    return {"PBRollup", "PBRollupTerm"};
}

void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    if (!PickResult(game)) return previous(self, win, bet, ratio);
    const double share = ratio ? *ratio : Ratio(win, bet);
    const double now = game.Now();
    self.startTime = self.currentTime = now;
    self.targetValue = win;
    self.muteTerm = false;
    self.slammed = true;
    if (share <= 0) return;
    RollupSounds sounds = self.GetRollupSounds(win, bet);
    self.rollupName = std::move(sounds.rollup);
    self.rollupTermName = std::move(sounds.term);
    self.targetTime = now + game.Rollup->CalculateTargetTimeBySpeed(game.LYT.Number("ROLLUP.CELEBRATION.SPEED"), share);
    self.HandleSoundsOnStart();
}

void HandleSoundsOnStart(Previous<&RollupPlayer::HandleSoundsOnStart> previous, RollupPlayer& self) {
    Game& game = self.game;
    if (!PickResult(game)) return previous(self);
    GameStage& stage = *game.Stage;
    stage.PlaySound(self.rollupName, "loop");
    stage.SetSoundPosition(self.rollupName, stage.GetSoundPosition("PBUnderscore"));
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(GetRollupSounds);
    player.Start.Wrap(Start);
    player.HandleSoundsOnStart.Wrap(HandleSoundsOnStart);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/RollupPlayer", Load};

}  // namespace
}  // namespace rw
