// The tumble triggers' explode state: every symbol with the exploding attribute blows up, one after the other or all at once,
// over dimmed reels and the character's rumble, with a sound tier by their number; then the rumble's outro plays while the
// reels fade back in, remaining activators become the wild, and finish act leads to the next act's tumble.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

TriggerExplode& Triggers(Explode& self) {
    return self.Ext<TriggerExplode>();
}

// Draws the cells that still wait, above the dim. A cell leaves SymbolsToExplode when its
// explosion starts, so its still picture gives way to the movie. The intro calls this too, while
// its dim comes up.
void DrawSymbolStaticsOverDim(Explode& self) {
    Game& game = self.game;
    const int layer = game.Layer("SymbolAnimation");
    for (const ExplodeCell& cell : Triggers(self).SymbolsToExplode)
        game.Symbol->Draw(cell.reel, cell.segment, game.Stage->GetSymbolName(game.Utility().VisibleSymbols[cell.reel][cell.segment]), layer,
                          1.0);
}

std::string GetExplodeSound(Explode& self, int symbol) {
    return Cat(self.game.Stage->GetSymbolName(symbol), "Explode");
}

// The numbered movie that the intro gave the cell, else the symbol's own.
std::string MovieOf(Explode& self, const ExplodeCell& cell) {
    if (!cell.movieName.empty()) return cell.movieName;
    // A cell with neither movie yields an empty name, which the callers skip, so it never holds
    // the state back.
    return self.GetMovieForPosition(cell.reel, cell.segment).value_or("");
}

// Draws a started explosion; true while it plays.
bool Play(Explode& self, const ExplodeCell& cell, const std::string& movie) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    // A movie the stage lacks is logged and counts as finished; otherwise the state would wait for
    // it without end.
    if (!stage.MovieExists(movie)) {
        game.Print("{} does not exist for stage: {}", movie, game.StageName());
        return false;
    }
    if (stage.MovieIsDone(movie) || !self.DrawSymbolMovieAtPosition(cell.reel, cell.segment, movie, ExplodeOversize(game))) return false;
    // Noted while it plays, so that OnStateEnd can rewind it for the next explosion.
    Triggers(self).MoviesToRewind.insert(movie);
    return true;
}

// Moves one cell out of the list, which counts from 1. The list must not be empty; both callers
// check that first.
ExplodeCell TakeAtRandom(Game& game, List<ExplodeCell>& cells) {
    return cells.Remove(game.Random(1, cells.size()));
}

// A slam starts every explosion that waits, and plays none.
void SlamAll(Explode& self) {
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    while (!triggers.SymbolsToExplode.empty()) triggers.ExplodedSymbols.push_back(TakeAtRandom(game, triggers.SymbolsToExplode));
    for (const ExplodeCell& cell : triggers.ExplodedSymbols) {
        if (const std::string movie = MovieOf(self, cell); !movie.empty()) triggers.MoviesToRewind.insert(movie);
        // Covers the cells that had already started as well as those just taken, so no exploded
        // symbol reappears under the outro.
        game.VisibleSymbolAttr->Hide(cell.reel, cell.segment);
    }
}

// Draws every started explosion, or on a slam starts the rest; true once none plays.
bool PlayStarted(Explode& self) {
    TriggerExplode& triggers = Triggers(self);
    if (triggers.slammed) {
        SlamAll(self);
        return true;
    }
    bool done = true;
    // The loop has no early exit: each movie has to be drawn again on every frame, even once one
    // is known to be playing.
    for (const ExplodeCell& cell : triggers.ExplodedSymbols)
        if (const std::string movie = MovieOf(self, cell); !movie.empty() && Play(self, cell, movie)) done = false;
    return done;
}

// Starts at most one waiting cell per frame, and the next only after more than the spacing has
// passed. With a spacing of 0.5 and starts at 10.0 and just after 10.5, the third comes just after
// 11.0. The timer is the utility's shared one, which OnStateStart sets to 0 so that the first cell
// need not wait for a fresh interval.
bool ExplodeSymbolsSequential(Explode& self) {
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    const double spacing = Needed(TriggersOf(game).SequenceTimer, "SEQUENCE_TIME");
    if (game.Now() - game.Utility().timer > spacing) {
        if (!triggers.SymbolsToExplode.empty()) {
            const ExplodeCell& cell = triggers.ExplodedSymbols.push_back(TakeAtRandom(game, triggers.SymbolsToExplode));
            game.VisibleSymbolAttr->Hide(cell.reel, cell.segment);
        }
        triggers.RefreshTimer();
    }
    return PlayStarted(self);
}

// All at once: every listed cell starts on the first frame.
bool ExplodeSymbols(Explode& self) {
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    for (const ExplodeCell& cell : triggers.SymbolsToExplode) {
        triggers.ExplodedSymbols.push_back(cell);
        game.VisibleSymbolAttr->Hide(cell.reel, cell.segment);
    }
    // Emptying the list makes later frames skip the loop and only go on drawing; without it each
    // cell would be started again on every frame.
    triggers.SymbolsToExplode.clear();
    return PlayStarted(self);
}

void DrawCharacter(Game& game, std::string_view movie) {
    const host::Point scale = StageScaleOf(game);
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("CharacterIdle"), scale.x, scale.y);
}

void HandleRumble(Explode& self) {
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    DrawCharacter(game, "Rumble");
    // The movie is drawn each frame but the sound must start once per explosion; OnStateEnd clears
    // the flag.
    if (!triggers.PlayedRumbleSound) {
        game.Stage->PlaySound("Rumble");
        triggers.PlayedRumbleSound = true;
    }
}

void FadeDimIn(Explode& self) {
    Game& game = self.game;
    const std::optional<double>& start = Triggers(self).dimTimerStart;
    if (!start) return;
    const double length = Needed(TriggersOf(game).DimTimer, "DIM_TIME");
    const double since = game.Now() - *start;
    const double alpha = since <= 0 ? 1 : length > 0 ? 1 - since / length : 0;
    DrawReelFade(game, std::clamp(alpha, 0.0, 1.0));
}

bool HandleRumbleOutro(Explode& self) {
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    game.Stage->PlaySoundOnce("RumbleOutro");
    triggers.FadeDimIn();
    const host::Point scale = StageScaleOf(game);
    const bool playing = game.Stage->DrawMovie("RumbleOutro", 0, 0, game.Layer("CharacterIdle"), scale.x, scale.y);
    const double length = Needed(TriggersOf(game).DimTimer, "DIM_TIME");
    // Whichever ends first, the movie or the fade, finishes the outro. With a length of 1 the
    // fade's limit falls 1.5 seconds after the first outro frame, as the start includes the half
    // second's delay.
    return !playing || (triggers.dimTimerStart && game.Now() - *triggers.dimTimerStart > length);
}

void CheckActivators(Explode& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            if (ActivatorAt(game, reel, segment)) TurnIntoWild(game, reel, segment);
}

void RefreshTimer(Explode& self) {
    self.game.Utility().timer = self.game.Now();
}

// Resets the frame state and picks the sound tier. SymbolsToExplode is left alone on purpose: the
// intro has already filled it, and clearing it here would leave nothing to explode.
void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    previous(state, before);
    Explode& self = state.As<Explode>();
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    TriggerExplode& triggers = Triggers(self);
    triggers.slammed = false;
    game.Utility().timer = 0;
    stage.RewindMovie("Rumble");
    stage.RewindMovie("RumbleOutro");
    int count = 0;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) count += ExplodesAt(game, reel, segment);
    const TumbleTriggers& config = TriggersOf(game);
    int tier = 1;
    // The tier is one more than the number of thresholds strictly exceeded. With thresholds 5 and
    // 10, a count of 5 gives tier 1, 10 gives tier 2 and 11 gives tier 3.
    for (const int threshold : config.SymbolSoundThresholds) tier += count > threshold;
    triggers.tieredExplodeSound = Cat(config.ExplodeTierSound, tier);
    stage.PlaySound(triggers.tieredExplodeSound);
}

Ref<State> ExplodeFrame(Explode& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    TriggerExplode& triggers = Triggers(self);
    const TumbleTriggers& config = TriggersOf(game);
    if (game.Platform->Input->SpinPressed()) {
        // Stays set until the next OnStateStart, so one press slams for the rest of the state.
        // PlayStarted then reports done, and the outro begins in this same frame.
        triggers.slammed = true;
        game.Stage->StopSound("Rumble");
        game.Stage->StopSound(triggers.tieredExplodeSound);
    }
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (config.ShowDim) {
        // The full dim is drawn here only until the outro's start time is set; from the next frame
        // on FadeDimIn draws it, and doing both would hide the fade.
        if (!triggers.dimTimerStart) game.MainStates.winCycle->DimNonWinningSymbols();
        triggers.DrawSymbolStaticsOverDim();
    }
    const bool done = config.IsSequential ? triggers.ExplodeSymbolsSequential() : triggers.ExplodeSymbols();
    if (const Ref<State> transform = game.MainStates.Find("explodeTransform"))
        transform->As<ExplodeTransform>().TransformSymbols(triggers.slammed);
    std::string next = "explode";
    if (done) {
        const bool outroDone = triggers.HandleRumbleOutro();
        // Set after the first outro call and only once, since a start moved on every frame would
        // never let the fade advance.
        if (!triggers.dimTimerStart) triggers.dimTimerStart = game.Now() + 0.5;
        if (outroDone) next = AfterExplosion(game);
    } else {
        triggers.HandleRumble();
    }
    // Goes through the hook on every frame, also while the state stays in "explode", so that
    // wrappers can choose another exit.
    return self.DeriveNextState(next);
}

// Cleans up however the state was left, by the outro or by a wrapper's choice. Leftover activators
// become wilds here, and the idle character, switched off by the intro, is drawn again. Both cell
// lists must be emptied, because the next intro appends to SymbolsToExplode without clearing it.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    Explode& self = state.As<Explode>();
    Game& game = self.game;
    TriggerExplode& triggers = Triggers(self);
    triggers.CheckActivators();
    triggers.dimTimerStart.reset();
    DrawCharacterIdle(game) = true;
    for (const std::string& movie : triggers.MoviesToRewind) game.Stage->RewindMovie(movie);
    triggers.PlayedRumbleSound = false;
    triggers.SymbolsToExplode.clear();
    triggers.ExplodedSymbols.clear();
}

void Load(Game& game) {
    const Ref<Explode> explode = extend("explode", game.MainStates.Slot<Explode>("explode"));
    explode->exec = ExplodeFrame;
    explode->OnStateStart.Wrap(OnStateStart);
    explode->OnStateEnd.Wrap(OnStateEnd);
    explode->GetExplodeSoundForSymbolType = [](Explode&, int) { return std::string(); };
    // The steps are installed as hooks and ExplodeFrame calls them through the extension, so
    // replacing one there changes the state without touching its frame.
    TriggerExplode& triggers = explode->Ext<TriggerExplode>();
    triggers.DrawSymbolStaticsOverDim = DrawSymbolStaticsOverDim;
    triggers.GetExplodeSound = GetExplodeSound;
    triggers.ExplodeSymbolsSequential = ExplodeSymbolsSequential;
    triggers.ExplodeSymbols = ExplodeSymbols;
    triggers.HandleRumble = HandleRumble;
    triggers.HandleRumbleOutro = HandleRumbleOutro;
    triggers.FadeDimIn = FadeDimIn;
    triggers.CheckActivators = CheckActivators;
    triggers.RefreshTimer = RefreshTimer;
    game.MainStates.Slot<Explode>("explode") = explode;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
