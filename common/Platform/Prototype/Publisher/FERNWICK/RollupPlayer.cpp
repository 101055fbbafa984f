// The cabinet's roll-ups: the tier follows the win against the bet, a celebration lasts by its sound or its speed, and a
// fortune pick's credits roll up as a celebration of their own, with a loop that follows the pick's music.
#include "common/RollupPlayer.h"

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

constexpr std::string_view BeatCheck = "CheckCurrentBeatRollUp";

bool PickResult(Game& game) {
    const Act* const act = game.FindCurrentAct();
    return act && !act->optionsList.empty();
}

// The path of a value of the stage's entry of the ROLLUP section.
std::string Setting(RollupPlayer& self, std::string_view key) {
    return Cat("ROLLUP.", self.GetCurrentStage(), ".", key);
}

List<double> Thresholds(RollupPlayer& self) {
    const Tree& lyt = self.game.LYT;
    List<double> thresholds;
    const int tiers = lyt.Int(Setting(self, "NUM_ROLLUP"));
    for (int tier = 1; tier < tiers; ++tier) thresholds.push_back(lyt.Number(Setting(self, Cat("ROLLUP_", tier))));
    return thresholds;
}

bool UnderscoreHasLength(RollupPlayer& self) {
    return self.game.Stage->GetSoundDuration(self.UnderscoreName) != 0;
}

// The cabinet's own names in place of any earlier choice: the tier's, or the pick's at tier 1 as a celebration.
RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    if (!PickResult(self.game)) return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
    self.index = 1;
    self.celebration = true;
    return {"PBRollup", "PBRollupTerm"};
}

double Duration(RollupPlayer& self, double ratio) {
    Game& game = self.game;
    Rollup& rollup = *game.Rollup;
    const double speed = game.LYT.Number("ROLLUP.CELEBRATION.SPEED");
    if (self.celebration || game.LYT.IsSet(Setting(self, "SYNC"))) {
        if (ratio > game.LYT.Number("ROLLUP.CELEBRATION.CAP")) return rollup.CalculateTargetTimeBySound(self.rollupName);
        return rollup.CalculateTargetTimeBySpeed(speed, ratio);
    }
    return rollup.CalculateTargetTimeBySound(self.rollupName) - game.LYT.Number(Setting(self, "TERM_OFFSET"), 0);
}

void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    const double share = ratio ? *ratio : Ratio(win, bet);
    const double now = game.Now();
    ResetRollup(self, win, now);
    if (share <= 0) return;

    TakeTier(self, share, Thresholds(self), win, bet);
    if (PickResult(game)) {
        // A celebration's time: by its speed, or above the cap by its sound, so that no win rolls up for days.
        self.targetTime = now + Duration(self, share);
    } else {
        if (game.LYT.IsSet(Setting(self, "TERM_BAKED_IN")) && !self.celebration) self.rollupTermName = "RollupTerm";
        self.targetTime = now + Duration(self, share);
        if (self.celebration) game.Event->Trigger("CelebrationStart");
    }
    self.HandleSoundsOnStart();
}

void HandleSoundsOnStart(RollupPlayer& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (PickResult(game)) {
        stage.PlaySound(self.rollupName, "loop");
        stage.SetSoundPosition(self.rollupName, stage.GetSoundPosition("PBUnderscore"));
        return;
    }
    const std::string stageName = self.GetCurrentStage();
    const bool main = stageName == "Main";
    StageUtility& utility = game.Utility(stageName);
    self.CurrentBeat = 0;
    if (utility.UnderscoreVoice) {
        if (self.celebration) {
            game.UnderscoreMusic->SetUnderscoreVolume(0);
            const bool celebrationOnBeat = game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && UnderscoreHasLength(self);
            game.Event->TriggerOnCondition(BeatCheck, celebrationOnBeat, 0, true, false, false, true);
        } else {
            game.UnderscoreMusic->SetUnderscoreVolume(
                game.LYT.Number(main ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP"));
        }
    }

    const bool sync = game.LYT.IsSet(Setting(self, "SYNC"));
    const bool looped = (sync && !self.celebration) || (self.celebration && RollupType(game) == "QEP");
    const bool onBeat = game.LYT.IsSet("SOUND.BEAT_MAPPING_ROLLUP") && UnderscoreHasLength(self);
    game.Event->TriggerOnCondition("PlayRollUpSound", !onBeat, 0, false, looped);
    // One check per name: this one takes the place of a celebration's, whose loop then does not start.
    if (onBeat) game.Event->TriggerOnCondition(BeatCheck, true, 0, true, true, looped, false);

    const double underscoreAt = stage.GetSoundPosition(self.UnderscoreName);
    if (sync && !self.celebration) stage.SetSoundPosition(self.rollupName, underscoreAt);
    const std::optional<int>& major = utility.highestWin;
    if (game.LYT.IsSet("SOUND.BONUS_MAJOR_SYNC") && !main && major) {
        const std::string name = Cat(stage.GetSymbolName(*major), "Sync");
        stage.PlaySound(name);
        stage.SetSoundPosition(name, underscoreAt);
    }
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds = GetRollupSounds;
    player.Start = Start;
    player.HandleSoundsOnStart = HandleSoundsOnStart;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/RollupPlayer", Load};

}  // namespace
}  // namespace rw
