// "spin": the reels spin and stop, the spin sound fades, and the act's awards decide where the game goes next.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Sound.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "core/Maybe.h"
#include "host/Developer.h"
#include "host/Host.h"
#include "host/Mechanisms.h"

namespace rw {
namespace {

// The main spin state, whose replay flag and award rewriting serve both stages.
Spin& MainSpin(Game& game) {
    return *game.MainStates.spin;
}

// Fades the spin sound out over the last part of the spin, and may outlive the spin state.
struct SpinFade : Kind<SpinFade, SpecialFunction> {
    using Kind::Kind;
    // The stage's name is taken when the fade is set up, so later steps keep acting on that stage
    // even if the game has moved to another. "Bonus" picks the bonus stage while there is one, and
    // every other name falls back to the main stage.
    std::string stage;
    double start = 0, length = 0;
    // Under a rule that captures it, the sound named at the fade's first step: the spin's own sound, which starts after
    // the fade is set up, and which a later spin's does not replace.
    bool captureSound = false;
    // Two kinds of empty matter here: an empty outer value means that nothing has been captured
    // yet, while a captured value that is itself empty means that no spin sound had a name at the
    // first step. The second is kept and not asked for again.
    Maybe<std::optional<std::string>> captured;
    bool stopWhenSilent = true;
};

// Each step works the volume out afresh from the clock, so uneven frames do not change the fade's
// length. With start 1000 and length 500, a step at 1200 sets (500 - 200) / 500 = 0.6, and the
// first step at or after 1500 sets 0 and ends the fade.
void FadeStep(SpinFade& self, int) {
    Game& game = self.game;
    const double now = game.Now();
    if (now <= self.start) return;
    // Looked up at each step: without capture, the fade acts on whatever sound the spin has by
    // now, even one that started after the fade did.
    const SpinSound* const sound = SpinSoundOf(game);
    std::optional<std::string> name = sound ? sound->SpinSoundName : std::nullopt;
    if (self.captureSound) {
        if (!self.captured) self.captured = name;
        name = *self.captured;
    }
    GameStage& stage = self.stage == "Bonus" && game.BonusStage ? *game.BonusStage : *game.MainStage;
    // A fade of no length is over at once; a late frame sets no negative volume.
    const double volume = self.length > 0 ? std::max(0.0, (self.length - (now - self.start)) / self.length) : 0;
    if (name) stage.SetSoundVolume(*name, volume);
    if (volume > 0) return;
    if (name && self.stopWhenSilent) stage.StopSound(*name);
    // Reached only at volume 0. A fade that never found a sound name also comes here when its time
    // is up, so it does not stay in the list of special functions.
    game.specialFunction->RemoveSpecialFunction(Ref<SpecialFunction>(self));
}

}  // namespace

// The two layout values are fractions of the spin's duration. With a duration of 2000, a start of
// 0.5 and an end of 0.75, the fade begins 1000 from now and lasts 500. If neither is set, both are
// 0 and there is no fade.
void FadeSpinSound(Spin& self, const SpinFadeRule& rule) {
    Game& game = self.game;
    const Tree& lyt = game.LYT;
    const double fadeStart = lyt.Number("SOUND.SPIN_SOUND.FADE_OUT_START", 0);
    const double fadeEnd = lyt.Number("SOUND.SPIN_SOUND.FADE_OUT_END", 0);
    if (fadeStart >= fadeEnd || lyt.Is("SOUND.SPIN_SOUND.TRAIL", "TRUE")) return;
    const double duration = self.GetSpinDuration();
    self.Duration = duration;
    AddSpinSoundFade(game, game.Now() + duration * fadeStart, duration * (fadeEnd - fadeStart), rule);
}

// The start is a moment on the clock of game.Now(), not a delay. The caller gets the same object
// that was registered, which removes itself from the game's list once it is silent.
Ref<SpecialFunction> AddSpinSoundFade(Game& game, double start, double length, const SpinFadeRule& rule) {
    const Ref<SpinFade> fade = game.Make<SpinFade>();
    fade->stage = game.StageName();
    fade->start = start;
    fade->length = length;
    // A sound named by the rule also switches capture on: with the name filled in beforehand,
    // FadeStep never takes the spin's current sound in its place.
    fade->captureSound = rule.captureSound || rule.sound;
    if (rule.sound) fade->captured = rule.sound;
    fade->stopWhenSilent = rule.stopWhenSilent;
    fade->func = FadeStep;
    game.specialFunction->AddSpecialFunction(fade);
    return fade;
}

namespace {

// Has the form of an inserted state's afterFunctor, so that DetermineNextState can hand the
// parsing of the awards over instead of running it at once.
std::string RunAwardParsing(Game& game) {
    return (*game.Utility().parseAwards)();
}

bool WasSlammed(Spin& self) {
    Game& game = self.game;
    return PressedSpin(game) || game.Input->GetMouseButtonReleased(MOUSE_LEFT) || game.ShouldSlamEverything;
}

// Runs at the end of each spin frame, before the name is resolved. A slam is noted with its time
// and passed to the spinner; the frame's Update has already run, so the stop it causes is seen in
// a later frame. EndSlammedSound reads the flag set here.
Ref<State> SpinDeriveNextState(Spin& self, std::string_view name) {
    Game& game = self.game;
    if (self.WasSlammed()) {
        self.Ext<SpinSound>().Slammed = true;
        self.SlamTime = game.Now();
        (*game.Utility().ReelSpinner->Slam)();
    }
    return game.SlotState->DeriveNextState(self, name);
}

void FadeOutReelSpin(Spin& self, double duration, double elapsed) {
    const std::optional<std::string>& sound = self.Ext<SpinSound>().SpinSoundName;
    if (sound) self.game.Stage->SetSoundVolume(*sound, duration > 0 ? (duration - elapsed) / duration : 0);
}

// Looks at the list as it stands, so DetermineNextState adds the capture win first: an act that
// wins only by capture then counts as having awards.
bool HasAwards(Spin& self) {
    return !self.game.CurrentAct().awards.empty();
}

// Acts count from 1, so the last one has CurrentAct equal to the size: of three acts, act 2 has
// more to come and act 3 has not.
bool HasMoreActs(Spin& self) {
    Game& game = self.game;
    return game.Utility().CurrentAct < game.CurrentResult().acts.size();
}

// Asks only for the name of the state that the awards would lead to, without running the parse
// itself. It does move CurrentAward back to the first award.
std::string PeekParseAwards(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentAward = 1;
    return utility.parseAwards->DetermineNextState(game.CurrentAct().awards);
}

// Turns the act's capture win into an ordinary award at the end of the list, so that it is
// presented like the others. Each call appends one, so it belongs once to each act; a missing,
// zero or negative win adds nothing.
void GrabCaptureWins(Spin& self) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    if (!act.captureWin || *act.captureWin <= 0) return;
    Award capture;
    capture.win = *act.captureWin;
    capture.type = act.captureType;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    // Award cells count from 0, unlike the reels and segments of the layers: the fallback {2, 1}
    // is marked by the win cycle as reel 3, segment 2.
    capture.involved.push_back(winCycle ? winCycle->captureSegment : host::Cell{.reel = 2, .segment = 1});
    act.awards.push_back(std::move(capture));
}

// The first inserted state after this one, from its current position, that takes the presentation of the awards; the
// resolution of the name finds the same one.
InsertedState* TakerOfAwards(Spin& self, std::string_view next) {
    StageStates& states = self.game.States();
    // Starts at the current position, so inserted states already passed are not considered. Names
    // that belong to no state, or to one of another kind, are skipped.
    for (int position = self.ShadowIter; position <= self.ShadowStates.size(); ++position) {
        const Ref<State> found = states.Find(self.ShadowStates[position]);
        InsertedState* const inserted = found ? found->TryAs<InsertedState>() : nullptr;
        if (inserted && inserted->Admits(next)) return inserted;
    }
    return nullptr;
}

// The order matters: the capture win joins the list before the layers rewrite it, and the
// emptiness test is made again after that. Awards come before further acts, and only an act with
// neither leads to idle.
std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Event->Trigger("MainSpin:DetermineNextState");
    self.GrabCaptureWins();
    bool hasAwards = self.HasAwards();
    if (hasAwards) {
        Spin& main = MainSpin(game);
        List<host::Award>& awards = game.CurrentAct().awards;
        if (main.ModifyAwardList) main.ModifyAwardList(awards);
        // A layer that took every award out leaves an act without awards.
        hasAwards = !awards.empty();
    }
    if (hasAwards) {
        const std::string peeked = self.peekParseAwards();
        // With a taker, the parse is left to its afterFunctor and only the peeked name goes on;
        // without one, the parse runs here and gives the name itself.
        if (InsertedState* const taker = TakerOfAwards(self, peeked)) {
            taker->afterFunctor = RunAwardParsing;
            return peeked;
        }
        return (*utility.parseAwards)();
    }
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        // The function installed by Load does nothing. It is the hook through which
        // ReturnToSpinInPlace restarts the spin when the next state is the spin itself.
        self.ReturnToSpin(next);
        return next;
    }
    self.GoToIdle();
    return "idle";
}

// Only the first act of a replay that carries earlier stops qualifies, and in the bonus only when
// the stage has played one spin. Without a developer host or its replay manager the spin is an
// ordinary one.
bool ReplayCheck(Spin& self) {
    Game& game = self.game;
    host::Developer* const developer = game.host.developer;
    if (!developer || !developer->HasReplayManager() || !developer->IsReplayMode()) return false;
    if (!game.CurrentAct().prevStops || game.Utility().CurrentAct != 1) return false;
    return !game.InBonus() || game.Stage->spinsPlayed() == 1;
}

// If the last result stopped at 3, 7 and the act expects 3, 9 before it, the second reel differs
// and the answer is true. Expected stops that are absent, or lack a reel, also count as different.
bool CheckReelsForReplay(Spin& self) {
    Game& game = self.game;
    const std::optional<Act>& previous = game.MainUtility->newBet->PrevGameResults;
    const std::optional<List<int>>& prevStops = game.CurrentAct().prevStops;
    if (!previous) return false;
    for (int reel = 1; reel <= previous->stops.size(); ++reel)
        if (!prevStops || !prevStops->Has(reel) || (*prevStops)[reel] != previous->stops[reel]) return true;
    return false;
}

// Whether the act's replacement before it differs from what the previous act left on the reels.
bool ReplacementsDiffer(const Act& previous, const Act& current) {
    if (!previous.replacement) return false;
    // The previous act replaced symbols that this one does not know of: set the reels to be sure.
    if (!current.replacement) return true;
    const ReplacementMaps& left = previous.replacement->reels;
    const ReplacementMaps& before = current.replacement->prev;
    for (int reel = 1; reel <= before.size(); ++reel)
        for (const auto& [symbol, shown] : before[reel]) {
            const std::map<int, int>* const earlier = left.Find(reel);
            // The empty iterator only fills the place when the reel has no map; the next line
            // tests for that first, so it is never compared.
            const auto found = earlier ? earlier->find(symbol) : std::map<int, int>::const_iterator();
            if (!earlier || found == earlier->end() || found->second != shown) return true;
        }
    return false;
}

bool ReplayReelsNeedSetting(Spin& self) {
    Game& game = self.game;
    const std::optional<Act>& previous = game.MainUtility->newBet->PrevGameResults;
    // The bonus always has its reels set, as does a game with no earlier result. This test also
    // guards the dereference of the previous act below.
    if (game.InBonus() || !previous) return true;
    return self.CheckReelsForReplay() || ReplacementsDiffer(*previous, game.CurrentAct());
}

// Used by an ordinary start and again after a replay's reels are set, so the fade is timed from
// the real spin and not from the setting of the reels.
void SpinBegin(Spin& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.ReelSpinner->Start)();
    self.HandleSpinFadeSound();
    utility.ClearAnimateMatrix();
}

void HandleSpinFadeSound(Spin& self) {
    FadeSpinSound(self);
}

double GetSpinDuration(Spin& self) {
    return self.game.LYT.Number("SPINNER.DURATION");
}

// Only puts up the game-over text; the caller names the idle state. The text is held back in the
// bonus and while progressive symbols are still replaced.
void GoToIdle(Spin& self) {
    Game& game = self.game;
    if (game.InBonus()) return;
    if (game.PROGRESSIVE_ENABLED && !game.ProgressiveReplacedSymbols.empty()) return;
    game.SystemText->Update->GameOver();
}

void OnSpinStart(Spin& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.ShouldSlamEverything) game.SpinComplete = game.FrameScraped = false;
    game.ReelSpinSound->GoingToWinCycle = false;
    // A respin moves to the next act here, before anything below reads the current act, and the
    // flag is cleared so that one respin moves on by one act.
    if (utility.isRespin) {
        ++utility.CurrentAct;
        utility.isRespin = false;
    }
    utility._printAwardList();
    self.SpinStartTime = game.Now();
    if (game.LYT.Is("SOUND.UNDERSCORE_ANIMATION_BEAT_SYNC", "TRUE")) {
        // Without a tempo there is no beat to wait for.
        if (const int bpm = game.Sound->GetCurrentUnderscoreBPM(); bpm > 0) {
            // At 120 beats a minute a beat lasts 60000 / 120 = 500 milliseconds. A current beat of
            // 0 means that none has been noted yet; AfterReels notes it once the reels have
            // stopped.
            self.waitForBeat = true;
            self.curBeat = 0;
            self.mspb = 60000.0 / bpm;
        }
    }
    Spin& main = MainSpin(game);
    main.replaySpin = false;
    self.Ext<SpinSound>().Slammed = false;
    if (self.ReplayCheck() && self.ReplayReelsNeedSetting()) {
        Act& act = game.CurrentAct();
        const ReplacementMaps* const before = act.replacement ? &act.replacement->prev : nullptr;
        (*utility.ReelSpinner->Seek)(*act.prevStops, before);
        // While this is set, SpinFrame slams the reels until they report a stop, and AfterReels
        // then begins the real spin instead of presenting the act.
        main.replaySpin = true;
    } else {
        self.SpinBegin();
    }
    utility.ClearAnimateMatrix();
    game.Event->Trigger("SpinStateStarted");
}

void OnSpinEnd(Spin& self, State*) {
    self.game.Event->Trigger("SpinStateEnded");
}

// A slammed spin has its sound cut as soon as the reels are down, unless the layout sets
// FADE_ON_SLAM. Without a slam the sound is left alone here.
void EndSlammedSound(Spin& self) {
    Game& game = self.game;
    const SpinSound& sound = self.Ext<SpinSound>();
    if (sound.Slammed && !game.LYT.IsSet("SOUND.SPIN_SOUND.FADE_ON_SLAM") && sound.SpinSoundName)
        game.Stage->StopSound(*sound.SpinSoundName);
}

// The reels have stopped: the beat wait, a replay's real spin, or the act's presentation.
std::string AfterReels(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.EndSlammedSound();
    // The first frame after the stop notes the beat, and the first with another beat ends the
    // wait. If beat 5 is noted, the frame that sees 6 still returns "spin", and the next one goes
    // on to the presentation.
    if (self.waitForBeat.value_or(false)) {
        const int beat = game.Sound->GetCurrentBeat("Underscore", *self.mspb);
        if (self.curBeat.value_or(0) == 0) self.curBeat = beat;
        if (beat != *self.curBeat) self.waitForBeat = false;
        return "spin";
    }
    utility.ClearAnimateMatrix();
    game.VisibleSymbolAttr->UpdateAll();
    Spin& main = MainSpin(game);
    if (main.replaySpin) {
        // The replayed position is set: the real spin starts from it.
        main.replaySpin = false;
        self.SpinBegin();
        // A slam made while the replay's reels were being set must not count for the real spin,
        // whose sound would otherwise be cut at its end.
        self.Ext<SpinSound>().Slammed = false;
        return "spin";
    }
    return self.DetermineNextState();
}

Ref<State> SpinFrame(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Spinner& spinner = *utility.ReelSpinner;
    std::string next = "spin";
    if ((*spinner.Update)())
        next = AfterReels(self);
    else if (MainSpin(game).replaySpin)
        (*spinner.Slam)();
    (*utility.CommonRender)();
    return self.DeriveNextState(next);
}

}  // namespace

// Compares the cells left by the previous act with those the current act expects before it. A cell
// the current act lacks reads as -1, so it differs from any real stop; an act without its grid is
// an error.
bool IndependentCellsDiffer(Game& game, const host::Act& previous) {
    const host::IndependentAct* const before = previous.FindExt<host::IndependentAct>();
    if (!before || !before->independentStops) Fail("the act has no independentStops");
    const Grid<int>& shown = *before->independentStops;
    const host::IndependentAct* const fields = game.CurrentAct().FindExt<host::IndependentAct>();
    if (!fields || !fields->prevStops) Fail("the act has no prevStops");
    const Grid<int>& replayed = *fields->prevStops;
    for (int reel = 1; reel <= shown.size(); ++reel)
        for (int segment = 1; segment <= shown[reel].size(); ++segment)
            if (!replayed.Has(reel) || replayed[reel].ValueOr(segment, -1) != shown[reel][segment]) return true;
    return false;
}

void RestartSpinInPlace(Spin& spin) {
    Game& game = spin.game;
    game.Utility().timer = game.Now();
    // Counted before the start runs, so that ReturnToSpinInPlace can tell that a restart took
    // place. The state is passed to its own start as the one it came from.
    ++spin.restartsInPlace;
    spin.OnStateStart(&spin);
}

void ReturnToSpinInPlace(Previous<&Spin::ReturnToSpin> previous, Spin& spin, std::string_view next) {
    const int before = spin.restartsInPlace;
    previous(spin, next);
    // A changed count means that the wrapped function has already restarted the spin. If it went
    // from 4 to 5, a second restart here would run the start twice, and a respin's bookkeeping
    // with it.
    if (next == spin.Name && spin.restartsInPlace == before) RestartSpinInPlace(spin);
}

namespace {

void Load(Game& game) {
    const Ref<Spin> spin = game.Make<Spin>("spin");
    spin->exec = SpinFrame;
    spin->DeriveNextState = SpinDeriveNextState;
    spin->WasSlammed = WasSlammed;
    spin->FadeOutReelSpin = FadeOutReelSpin;
    spin->DetermineNextState = DetermineNextState;
    spin->HasAwards = HasAwards;
    spin->HasMoreActs = HasMoreActs;
    spin->peekParseAwards = PeekParseAwards;
    spin->GrabCaptureWins = GrabCaptureWins;
    spin->OnStateStart = OnSpinStart;
    spin->ReplayCheck = ReplayCheck;
    spin->ReplayReelsNeedSetting = ReplayReelsNeedSetting;
    spin->CheckReelsForReplay = CheckReelsForReplay;
    spin->SpinBegin = SpinBegin;
    spin->EndSlammedSound = EndSlammedSound;
    spin->HandleSpinFadeSound = HandleSpinFadeSound;
    spin->ReturnToSpin = [](Spin&, std::string_view) {};
    spin->GetSpinDuration = GetSpinDuration;
    spin->GoToIdle = GoToIdle;
    spin->OnStateEnd = OnSpinEnd;
    game.MainStates.spin = spin;
    game.Event->New("RollupPlayerSlam");
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
