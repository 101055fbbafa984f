// The burst before every main spin: before a respin it waits (before the first respin only), plays "Burst" on the centre cell
// and raises the multiplier to the number of the coming act; before a base spin it sets the multiplier back to 1.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Sound.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

constexpr int Centre = 2;

// The beat of the sound now; a layout without a tempo has none, and a pending swap then happens at once.
std::optional<int> BeatOf(Game& game, std::string_view sound) {
    const int bpm = game.Sound->GetCurrentUnderscoreBPM();
    if (bpm <= 0) return std::nullopt;
    return game.Sound->GetCurrentBeat(sound, 60000.0 / bpm);
}

// Every respin asks for the same music: a swap is pending only while none is on record.
void CheckUnderscore(RespinBurst& self) {
    Game& game = self.game;
    self.newUnderscore = "Underscore";
    const std::string& current = RespinOf(game).respinUnderscore;
    if (*self.newUnderscore == "N/A" || *self.newUnderscore == current) return;
    self.currentBeat = BeatOf(game, current).value_or(0);
    game.Print("Respin underscore swap pending at beat {}", self.currentBeat);
}

// On the next beat the new music takes the place and the playback position of the one on record; it does not start it.
void SwapOnBeat(RespinBurst& self) {
    Game& game = self.game;
    RespinState& respin = RespinOf(game);
    if (self.currentBeat <= -1 || BeatOf(game, respin.respinUnderscore) == self.currentBeat) return;
    const double position = game.Stage->GetSoundPosition(respin.respinUnderscore);
    game.Stage->StopSound(respin.respinUnderscore);
    respin.respinUnderscore = self.newUnderscore.value_or("N/A");
    game.Stage->SetSoundPosition(respin.respinUnderscore, position);
    SetRespinUnderscoreVolume(game, respin.respinUnderscoreVolume);
    self.currentBeat = -1;
}

void OnStateStart(RespinBurst& self, State*) {
    Game& game = self.game;
    game.Slot->RewindMovie("Burst");
    self.currentBeat = -1;
    if (!game.MainUtility->isRespin) {
        RespinOf(game).multiplier = 1;
        return;
    }
    self.startTime = game.Now();
    self.playedBurstSound = false;
    self.CheckUnderscore();
}

// A burst that the shared assets lack counts as played out, so the respin never waits for it.
bool BurstPlaying(Game& game, Point at) {
    const Settings& settings = ActiveSettings(game);
    if (!game.Slot->MovieExists("Burst")) return false;
    game.Slot->DrawMovie("Burst", at.x, at.y, game.Layer("BurstOverlay"), settings.horizontalAnimationScale,
                         settings.verticalAnimationScale, {}, nullptr, {});
    return !game.Slot->MovieIsDone("Burst");
}

bool Finished(RespinBurst& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (!main.isRespin) return true;
    const Settings& settings = ActiveSettings(game);
    const double now = game.Now(), t = now - self.startTime;
    const double wait = main.CurrentAct == 1 ? game.LYT.Number("FEATURE.X1_DURATION", 0) : 0;
    const double delay = game.LYT.Number("FEATURE.MULTIPLIER_INCREASE_DELAY", 0);
    RespinState& respin = RespinOf(game);
    if (respin.multiplier == 1) {
        const Point at = MultiplierPoint(game, Centre, Centre);
        game.Slot->DrawSprite("Multiplier1", at.x, at.y, game.Layer("MultiplierOverlay"), {}, nullptr, settings.horizontalAnimationScale,
                              settings.verticalAnimationScale, {});
    }
    if (t < wait) return false;
    // The act counter still holds the act just presented: the number is the coming respin's.
    if (now > self.startTime + delay + wait) respin.multiplier = respin.multOverlay = main.CurrentAct + 1;
    if (!std::exchange(self.playedBurstSound, true)) game.Slot->PlaySound("Burst");
    const CellPoint& centre = settings.Cell(Centre, Centre);
    const Tree& offset = game.LYT.Find("FEATURE.BURST_OFFSET");
    const bool playing = BurstPlaying(game, {centre.x + offset.Number("X", 0), centre.y + offset.Number("Y", 0)});
    SwapOnBeat(self);
    // A burst that ends before the raise's delay leaves the multiplier as it was for this respin.
    return !playing;
}

Ref<State> Frame(RespinBurst& self) {
    StageUtility& utility = self.game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    if (!Finished(self)) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(self.GetNextState());
}

void Load(Game& game) {
    const Ref<RespinBurst> burst = game.ShadowState->InsertBefore<RespinBurst>({"spin"}, MainOnly, "respinBurst", Frame);
    burst->OnStateStart = OnStateStart;
    burst->OnStateEnd = [](RespinBurst&, State*) {};
    burst->CheckUnderscore = CheckUnderscore;
}

const Module module{"RespinBurst", Load};

}  // namespace
}  // namespace rw::QIM246
