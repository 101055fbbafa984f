// The older spin state chooses its own sound as each act starts, "ReSpin<n>" for the acts after the first, and plays it once
// without ducking the music; it ends the sound itself as the state ends, a slammed one's fade on the stage current as it
// runs. A tumble's first act and a fresh spin start from the act's stops, later acts of a tumble from the pops of the act
// before, and the tumble's fall times the sound's fade.
#include <cmath>

#include "archive/MainStates/Spin.h"
#include "archive/ReelTumbler.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "host/Mechanisms.h"

namespace rw {
namespace {

constexpr std::string_view Scene = "SOUND.SPIN_SOUND";

Spin& MainSpin(Game& game) {
    return *game.MainStates.spin;
}

std::string SceneText(Game& game, std::string_view key) {
    return LayoutScenes(game).GetSceneString(Scene, key);
}

// The sound of the act: "ReSpin<n>" after the first act where the layout counts such sounds, else the reel-spin sound of its
// type (the frozen loop included). True when the frozen loop was started or resumed, which then is the act's sound.
bool ChooseSound(Spin& self) {
    Game& game = self.game;
    SpinSound& sound = self.Ext<SpinSound>();
    const int reTumbles = LayoutScenes(game).GetSceneInt(Scene, "RE_TUMBLE_COUNTER");
    if (game.Utility().CurrentAct > 1 && reTumbles > 0) {
        int& index = MainSpin(game).Ext<OlderSpin>().ReSpinSoundIndex;
        index = NextNumber(game, SceneText(game, "RE_TUMBLE_TYPE"), index, reTumbles);
        sound.SpinSoundName = Cat("ReSpin", index);
        return false;
    }
    sound.SpinSoundName = game.ReelSpinSound->GetReelSpinSound();
    return SceneText(game, "TYPE") == "FROZEN" && sound.SpinSoundIndex == 1;
}

// The whole older start: the act's results printed, the clock and the beat hold taken and the flags cleared, then the act's
// sound chosen and played, then the reels started or, for a replay that needs it, sought back.
void OnSpinStart(State& state, State*) {
    Spin& self = state.As<Spin>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The borrowed finish act's automated slam of a gaffe counts its frames from each spin.
    if (game.ShouldSlamEverything) game.SpinComplete = game.FrameScraped = false;
    Quillon(game, "OnSpinStart");
    utility._printAwardList();
    self.SpinStartTime = game.Now();
    if (game.LYT.Is("SOUND.UNDERSCORE_ANIMATION_BEAT_SYNC", "TRUE")) {
        // Without a tempo there is no beat to wait for.
        if (const int bpm = game.Sound->GetCurrentUnderscoreBPM(); bpm > 0) {
            self.waitForBeat = true;
            self.curBeat = 0;
            self.mspb = 60000.0 / bpm;
        }
    }
    Spin& main = MainSpin(game);
    main.replaySpin = false;
    SpinSound& sound = self.Ext<SpinSound>();
    sound.Slammed = false;
    if (sound.SpinSoundName) game.Stage->SetSoundVolume(*sound.SpinSoundName, 1);
    if (!ChooseSound(self)) game.Stage->PlaySound(*sound.SpinSoundName);
    if (self.ReplayCheck() && self.ReplayReelsNeedSetting()) {
        host::Act& act = game.CurrentAct();
        const ReplacementMaps* const before = act.replacement ? &act.replacement->prev : nullptr;
        (*utility.ReelSpinner->Seek)(*act.prevStops, before);
        main.replaySpin = true;
    } else {
        self.SpinBegin();
    }
    utility.ClearAnimateMatrix();
    game.Event->Trigger("SpinStateStarted");
}

// A slammed spin's fade of its sound: on whichever stage is current as it runs, unlike the spin's other fades, which keep the
// stage they were made on.
struct SlamFade : Kind<SlamFade, SpecialFunction> {
    using Kind::Kind;
    double start = 0;
    double length = 0;
    std::string sound;
};

void FadeOnCurrentStage(SlamFade& self, int key) {
    Game& game = self.game;
    const double faded = Progress(game.Now() - self.start, self.length);
    if (faded < 1) return game.Stage->SetSoundVolume(self.sound, 1 - faded);
    game.Stage->StopSound(self.sound);
    game.specialFunction->GetspecialFunctionTable()[key] = nullptr;
}

void OnSpinEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    Quillon(game, "OnSpinEnd");
    const std::optional<std::string>& sound = self.Ext<SpinSound>().SpinSoundName;
    if (sound && SpinSoundEndingOf(game, game.ReelSpinSound->SpinWasSlammed()) == SpinSoundEnding::Fades) {
        const Ref<SlamFade> fade = game.Make<SlamFade>();
        fade->start = game.Now();
        fade->length = LayoutScenes(game).GetSceneFloat(Scene, "FADE_ON_SLAM_TIME");
        fade->sound = *sound;
        fade->func = FadeOnCurrentStage;
        game.specialFunction->AddSpecialFunction(fade);
    } else {
        EndSpinSound(game, {.p1 = next ? EventValue(*next) : EventValue()}, std::nullopt);
    }
    previous(self, next);
}

const Grid<bool>* PreviousPops(State& self) {
    Game& game = self.game;
    const int act = game.Utility().CurrentAct;
    const List<host::Act>& acts = game.CurrentResult().acts;
    if (act <= 1 || act > acts.size()) return nullptr;
    const host::TumbleAct* const tumble = acts[act - 1].FindExt<host::TumbleAct>();
    return tumble && tumble->pops ? &*tumble->pops : nullptr;
}

std::optional<FallingCell> TumbleCell(State& self, const Grid<bool>* pops) {
    OlderTumblerState& state = self.game.Ext<OlderTumblerState>();
    if (state.reels.empty()) return std::nullopt;
    const FallingSymbol* cell = state.Reel(state.reels.size()).symbols.Find(1);
    for (int reel = state.reels.size(); pops && reel >= 1; --reel) {
        const List<FallingSymbol>& symbols = state.Reel(reel).symbols;
        const auto moving = std::ranges::find_if(symbols, [](const FallingSymbol& symbol) { return symbol.delay != 0; });
        if (moving == symbols.end()) continue;
        cell = &*moving;
        break;
    }
    if (!cell) return std::nullopt;
    return FallingCell{.howFarAwayItIsNow = cell->howFarAwayItIsNow, .delay = cell->delay};
}

void SpinBegin(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Grid<bool>* const pops = utility.tumbling && utility.CurrentAct > 1 ? MainSpin(game).Ext<OlderSpin>().PreviousPops() : nullptr;
    (*utility.ReelSpinner->Start)(pops);
    // The fade keeps the name of the act's sound, chosen before the reels start, so that a spin started before it is over
    // keeps its own; it sets the volume it reaches, 0, without stopping the sound.
    FadeSpinSound(self, {.captureSound = true, .stopWhenSilent = false, .sound = self.Ext<SpinSound>().SpinSoundName});
    utility.ClearAnimateMatrix();
}

// A tumble lasts as long as its measured cell takes to fall under the layout's gravity.
double GetSpinDuration(Previous<&Spin::GetSpinDuration> previous, Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.tumbling) return previous(self);
    OlderSpin& older = MainSpin(game).Ext<OlderSpin>();
    const std::optional<FallingCell> cell = older.TumbleCell(utility.CurrentAct > 1 ? older.PreviousPops() : nullptr);
    if (!cell) return previous(self);
    const int gravity = LayoutScenes(game).GetSceneInt("TUMBLER", "GRAVITY");
    if (gravity <= 0) Fail("the layout's TUMBLER GRAVITY is {}: a tumble needs a gravity above 0", gravity);
    return std::sqrt(std::max(0.0, cell->howFarAwayItIsNow) / gravity / 24) + cell->delay;
}

// On independent reels a replay compares cell by cell.
bool CheckReelsForReplay(Previous<&Spin::CheckReelsForReplay> previous, Spin& self) {
    Game& game = self.game;
    if (!Contains(game.Stage->GetMathFlags(), "Independent")) return previous(self);
    const std::optional<host::Act>& before = game.MainUtility->newBet->PrevGameResults;
    return before && IndependentCellsDiffer(game, *before);
}

bool ReplayCheck(Previous<&Spin::ReplayCheck> previous, Spin& self) {
    return !self.game.Utility().tumbling && previous(self);
}

// An act without awards that another follows names "spin": outside a tumble the state starts again in place.
void ReturnToSpin(Previous<&Spin::ReturnToSpin> previous, Spin& self, std::string_view next) {
    if (self.game.Utility().tumbling) return previous(self, next);
    ReturnToSpinInPlace(previous, self, next);
}

// The older decision hands the awards to the stage's award parsing at once: no state inserted after the spin takes their
// presentation over. The event stays, for the cabinet's fortune spins, which count their queue on it.
std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Event->Trigger("MainSpin:DetermineNextState");
    self.GrabCaptureWins();
    if (self.HasAwards()) {
        List<host::Award>& awards = game.CurrentAct().awards;
        if (Spin& main = MainSpin(game); main.ModifyAwardList) main.ModifyAwardList(awards);
        // A layer that took every award out leaves an act without awards.
        if (!awards.empty()) return (*utility.parseAwards)();
    }
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        self.ReturnToSpin(next);
        return next;
    }
    self.GoToIdle();
    return "idle";
}

void GoToIdle(Previous<&Spin::GoToIdle> previous, Spin& self) {
    Game& game = self.game;
    if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    previous(self);
}

// The frozen loop's fade waits for the player: a slam of the roll-up starts its count as the end of a spin at rest does.
void ArmFrozenOnSlam(Game& game, const EventArgs&) {
    if (SceneText(game, "TYPE") == "FROZEN" && game.ReelSpinSound)
        game.specialFunction->UpdateCondition(game.ReelSpinSound->_frozenKey, true);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart = OnSpinStart;
    spin.OnStateEnd.Wrap(OnSpinEnd);
    spin.SpinBegin = SpinBegin;
    spin.GetSpinDuration.Wrap(GetSpinDuration);
    spin.ReplayCheck.Wrap(ReplayCheck);
    spin.CheckReelsForReplay.Wrap(CheckReelsForReplay);
    spin.ReturnToSpin.Wrap(ReturnToSpin);
    spin.GoToIdle.Wrap(GoToIdle);
    spin.DetermineNextState = DetermineNextState;
    // The state ends its sound itself, as it ends.
    spin.EndSlammedSound = [](Spin&) {};
    OlderSpin& older = spin.Ext<OlderSpin>();
    older.ReSpinSoundIndex = LayoutScenes(game).GetSceneInt(Scene, "RE_TUMBLE_COUNTER");
    older.PreviousPops = PreviousPops;
    older.TumbleCell = TumbleCell;

    // The framework's choice of the reel-spin sound and its frozen loop serve; when the sound is chosen and how it ends is the
    // state's own business here, at each start of the state, in place too.
    game.Load("ReelSpinSound");
    ReelSpinSound& sounds = *game.ReelSpinSound;
    EventBus& events = *game.Event;
    events.Unregister("Mainspin:Start", sounds.OnSpinStart);
    events.Unregister("Mainspin:End", sounds.OnSpinEnd);
    events.Unregister("Bonusspin:End", sounds.OnSpinEnd);
    game.Event->New("SpinStateStarted");
    game.Event->New("SpinStateEnded");
    events.Register("RollupPlayerSlam", ArmFrozenOnSlam);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
