// The NEROWICK roll-up: its tier follows the win in whole currency units against thresholds that grow with the bet
// multiplier, it lasts as long as its tier sound, one closing sound serves every tier, celebrations come in two sizes by the
// win against the bet, and the total win is shown when the roll-up ends.
#include "common/RollupPlayer.h"

#include <cmath>

#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/SystemText.h"
#include "features/NEROWICKGAMES/Nerowick.h"

namespace rw {
namespace {

constexpr std::string_view PopupIntro = "common_RollupPopupIntro";

// The first threshold takes no part, and a ratio equal to a threshold stays below it.
RollupTier CalculateIndex(Rollup&, double ratio, const List<double>& thresholds) {
    RollupTier tier{.index = 1, .celebration = false};
    for (int i = 2; i <= thresholds.size() && ratio > thresholds[i]; ++i) tier.index = i;
    return tier;
}

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    return {Cat("Rollup", self.index), "RollupTerm"};
}

// Thresholds grow by a factor per bet-multiplier step up to a point, and in proportion beyond it.
List<double> Thresholds(Game& game) {
    const double multiplier = game.Stage->GetBetMultiplier();
    const double factor = multiplier > game.LYT.Number("ROLLUP.INCREASING_MULTIPLER_THRESHOLD")
                              ? game.LYT.Number("ROLLUP.FLAT_PERCENTAGE") * multiplier
                              : std::pow(game.LYT.Number("ROLLUP.INCREASING_PERCENTAGE"), multiplier - 1);
    List<double> thresholds;
    for (int tier = 1; tier <= game.LYT.Int("ROLLUP.THRESHOLDS.NUM_ROLLUP"); ++tier)
        thresholds.push_back(game.LYT.Number(Cat("ROLLUP.THRESHOLDS.ROLLUP_", tier)) * factor);
    return thresholds;
}

void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    const double units = (win / 100).ToDouble();
    const double now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie(PopupIntro);
    if (units <= 0) return;

    TakeTier(self, units, Thresholds(game), win, bet);

    const double ratio = bet > 0 ? (win / bet).ToDouble() : 0;
    WinCycle& winCycle = *game.StageState(&StageStates::winCycle);
    if (ratio >= game.LYT.Number("FEATURE.NEROWICK_GAMES_CONFIG.BIG_WIN_CELEBRATION")) {
        winCycle.CelebrationMovie = "Celebration";
        self.celebration = true;
    } else if (ratio >= game.LYT.Number("FEATURE.NEROWICK_GAMES_CONFIG.MEDIUM_WIN_CELEBRATION")) {
        winCycle.CelebrationMovie = "CelebrationMedium";
        self.celebration = true;
    }
    const double duration = game.Rollup->CalculateTargetTimeBySound(self.rollupName);
    game.Print("{} Duration: {}", self.rollupName, NumberText(duration));
    self.targetTime = now + duration - RollupSetting(game, game.StageName(), "TERM_OFFSET").Number({}, 0);
    self.HandleSoundsOnStart();
    if (self.celebration) game.Event->Trigger("CelebrationStart");
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

std::optional<bool> Update(RollupPlayer& self) {
    if (self.index <= 0) return std::nullopt;
    Game& game = self.game;
    self.currentTime = game.Now();
    if (self.currentTime < self.targetTime) return false;
    if (RollupSetting(game, game.StageName(), "TERM_BAKED_IN").IsSet()) self.muteTerm = true;
    self.slammed = false;
    self.Slam();
    return true;
}

void Slam(RollupPlayer& self) {
    if (self.index <= 0) return;
    Game& game = self.game;
    self.slamTime = game.Now();
    self.currentTime = self.targetTime;
    const bool main = game.StageName() == "Main";
    const bool plainFirstTier =
        RollupType(game) == "QEP" && self.rollupName == "Rollup1" && main && !RollupSetting(game, "Main", "SLAM_ROLLUP_1").IsSet();
    if (!plainFirstTier && !self.muteTerm) {
        Surface& owner = RollupSoundOwner(game, self.rollupName);
        owner.StopSound(self.rollupName);
        owner.PlaySound(self.rollupTermName);
    }
    EndRollup(self);
}

// The pop-up holds longer, or shorter, after the player cut the roll-up short.
void DrawRollupPopUp(RollupPlayer& self) {
    const Tree& lyt = self.game.LYT;
    const double hold = lyt.Number(self.slammed ? "PRESENTATION.ROLLUP_POPUP_SLAM_HOLD_TIME" : "PRESENTATION.ROLLUP_POPUP_HOLD_TIME");
    const double fade = lyt.Number("PRESENTATION.ROLLUP_POPUP_FADE_TIME");
    const double shown = self.game.Now() - self.slamTime;
    if (shown >= 0 && shown <= hold)
        self.alpha = 1;
    else if (shown <= hold + fade)
        self.alpha = 1 - (shown - hold) / fade;
    else
        self.drawRollupPopUp = false;
}

void ShowTotalWin(Game& game) {
    game.SystemText->Update->ShowTotalWin(game.StageState(&StageStates::winCycle)->totalWin.value_or(0));
}

void Load(Game& game) {
    Rollup& rollup = *game.Rollup;
    rollup.CalculateIndex = CalculateIndex;
    rollup.CalculateTargetTimeBySound = RollupSoundOwnersLength;
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds = GetRollupSounds;
    player.Start = Start;
    player.Update = Update;
    player.Slam = Slam;
    player.DrawRollupPopUp = DrawRollupPopUp;
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    player.PlayRollUpSound = PlayRollUpSoundOnOwner;
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
    game.Event->Register("RollupPlayerSlam", ShowTotalWin);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
