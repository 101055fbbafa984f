// The win cycle: the act's awards one after another, with the roll-up, the messages and the celebration. The drawing of an
// award is in WinCycleDrawing.cpp.
#include <string>
#include <utility>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "common/MainStates/WinCycleExit.h"
#include "common/MainStates/WinCycleStart.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Host.h"

namespace rw {

namespace {

using Award = host::Award;

// The main stage's state is used whichever stage is playing, so award skipping, colours in the win
// text and the format handler are taken from one place.
WinCycle& MainWinCycle(Game& game) {
    return *game.MainStates.winCycle;
}

// A stage without a result counts as having no acts. The lookup goes through find, so asking does
// not add an empty result for the stage.
int StageActCount(Game& game) {
    const auto found = game.GameResults.find(game.StageName());
    return found == game.GameResults.end() ? 0 : found->second.acts.size();
}

// The frame.

Ref<State> Frame(WinCycle& self) {
    // The roll-up is brought up to date before its end is tested, and the award is stepped before
    // it is drawn, so one frame works with one consistent set of values. The next state is decided
    // last.
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    self.zoomScale.reset();
    (*utility.CommonRender)();
    rollup.Update();
    const double now = game.Now();
    // The value -1, set by StartWinCycle, means that no end has been seen yet. The first frame
    // without a roll-up notes the time once, also when there was never one to wait for.
    if (!rollup.IsRollingUp() && self.rollupEndTime == -1) self.rollupEndTime = now;

    if (Award* award = game.CurrentAward()) {
        // SettleAward sets the timer anew at each step. With a timer of 10 and a cycle length of
        // 2, the first frame after 12 moves on.
        if (now > utility.timer + self.CycleLength) {
            // The result replaces the old pointer, so the new award is drawn in this same frame.
            // It is null only when the act's list holds nothing to return to.
            award = (*self.CycleAward)(self);
            if (award)
                game.SystemText->Update->ShowWin(*award, utility.CurrentLine, self.GetAwardColor(*award));
            else
                game.Debug->Break();
        }
        if (award) self.DrawAward(*award);
    } else {
        // With no award to show there is no pass to complete, and without this the left message
        // would never begin to take turns.
        utility.allAwardsShown = true;
    }

    SwapMessageAndCelebrate(self, now, true);

    // A base whose win cycle leaves by itself says where, before the controls come back; asked through Ext, which gives a
    // copied state's extension its own state.
    std::string next = "winCycle";
    if (self.FindExt<WinCycleExit>())
        if (WinCycleExit& exit = self.Ext<WinCycleExit>(); exit.NextState) next = exit.NextState();

    // A cycle that has begun the next spin keeps the controls off through it: a bet changed in the wait would reach the host
    // after the meter took the old bet.
    const bool spinBegun = next == "wait" || next == "spin";
    // The controls come back only in a round that is over, with no roll-up or transition running.
    // Platform and its input may both be absent, so each is tested first.
    if (!spinBegun && !rollup.IsRollingUp() && !game.TransitionPlaying && game.Platform && game.Platform->Input && self.ActEndsRound())
        game.Platform->Input->Enable(true);

    // Goes through the state's own hook, which by default just passes the name to DeriveNextState;
    // a layer can put its own decision in between.
    return self.SubDeriveNextState(next);
}

bool ActEndsRound(WinCycle& self) {
    // Acts count from 1, so with three acts only CurrentAct 3 can end the round. A last act that
    // leads to another stage does not, and neither does any act of the bonus.
    Game& game = self.game;
    return game.StageName() == "Main" && game.MainUtility->CurrentAct == StageActCount(game) && !game.CurrentAct().nextStageKey;
}

bool RoundAtRest(WinCycle& self) {
    return self.ActEndsRound() && !self.game.RollupPlayer->IsRollingUp();
}

}  // namespace

void StartWinCycle(WinCycle& self) {
    Game& game = self.game;
    const double now = game.Now();
    // One reading of the clock serves all three timers, so the cycle, the blend and the animation
    // begin at exactly the same moment.
    self.startTime = self.blendTimer = self.animateStartTime = now;
    self.rollupEndTime = -1;
    if (self.ShouldDoContinuousAnimation()) game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
    game.Slot->RewindMovie(self.CelebrationMovie);
    if (game.host.control && game.host.control->DrawGlass()) game.Slot->RewindMovie("CelebrationTop");
    // The layer in use must be read before the next line overwrites it in the layout; OnStateEnd
    // puts the saved value back.
    self.SavedAnimLayer = game.Layer("SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_WinCycle"));
    const Award* const award = game.CurrentAward();
    // Also called without an award, as that clears the marks left from earlier. The banner, in
    // contrast, is only touched when there is an award.
    self.MarkWinningSegments(award);
    if (award && self.CycleWinBanner) self.CycleWinBanner(award);
    // The handler belongs to the main stage's state even in another stage's cycle, and OnStateEnd
    // must unregister that same one, or it would go on answering the event after the cycle.
    game.Event->Register("ToggleMonetaryFormat", MainWinCycle(game).UpdateWinTextFormat.Get());
}

namespace {

void OnStateStart(WinCycle& self, State*) {
    self.zoomScale.reset();
    StartWinCycle(self);
}

void OnStateEnd(WinCycle& self, State*) {
    Game& game = self.game;
    self.zoomScale.reset();
    // Leaving in the middle of a roll-up slams it, so that it does not go on running into the next
    // state.
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    self.MarkWinningSegments(nullptr);
    // The exchange empties the saved layer as it restores it, so an end without a new start cannot
    // write an old value again.
    if (self.SavedAnimLayer) game.LYT.Set("LAYERS.SymbolAnimation", *std::exchange(self.SavedAnimLayer, std::nullopt));
    game.VisibleSymbolAttr->ShowAll();
    game.Event->Unregister("ToggleMonetaryFormat", MainWinCycle(game).UpdateWinTextFormat.Get());
}

void TransitionCallback(WinCycle& self) {
    if (const Award* const award = self.game.CurrentAward()) {
        self.MarkWinningSegments(award);
        self.DrawAward(*award);
    }
}

Ref<State> SubDeriveNextState(WinCycle& self, std::string_view name) {
    return self.DeriveNextState(name);
}

bool ShouldSwapLeftMessage(WinCycle& self) {
    // By default the texts take turns only in the stage's last act; in an earlier act the game is
    // not over yet.
    return self.game.Utility().CurrentAct == StageActCount(self.game);
}

// The game-over text and the total win take turns in the left area once every award has been shown.
void SwapMessageLeft(Game& game) {
    WinCycleMessages& messages = game.Ext<WinCycleMessages>();
    if (!messages.showingGameOver) {
        game.SystemText->Update->GameOverWinCycle();
        messages.showingGameOver = true;
        return;
    }
    // The total comes from the win cycle of the current stage. If it has none, the flag stays set
    // and the game-over text remains until a total is known.
    const Ref<WinCycle> current = game.States().winCycle;
    if (current && current->totalWin) {
        game.SystemText->Update->ShowTotalWin(*current->totalWin);
        messages.showingGameOver = false;
    }
}

// Puts the texts up again so that they take on the new money format. The win text is left out
// while the game-over text is showing.
void UpdateWinTextFormat(Game& game, const EventArgs&) {
    const Ref<WinCycle> current = game.States().winCycle;
    if (current && current->totalWin) game.SystemText->Update->ShowTotalWin(*current->totalWin);
    const Award* const award = game.CurrentAward();
    if (award && !game.Ext<WinCycleMessages>().showingGameOver)
        game.SystemText->Update->ShowWin(*award, game.Utility().CurrentLine, MainWinCycle(game).GetAwardColor(*award));
}

// Called on every frame of the celebration. Movies that have finished are rewound and a sound that
// has ended is started again, so both repeat for as long as the celebration lasts.
void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const int layer = game.Layer("Celebration");
    const host::Point at = self.CelebrationPosition;
    slot.DrawMovie(self.CelebrationMovie, at.x, at.y, layer, 1, 1, {}, nullptr);
    host::Control* const control = game.host.control;
    if (control && control->DrawGlass() && slot.MovieExists("CelebrationTop")) {
        slot.DrawMovie("CelebrationTop", at.x, at.y - control->GlassOffset(), layer, 1, 1, {}, nullptr);
        if (slot.MovieIsDone("CelebrationTop")) slot.RewindMovie("CelebrationTop");
    }
    // With beat mapping the roll-up player starts the sound on the beat.
    if (!CelebrationOnTheBeat(game) && !slot.IsSoundPlaying("Celebration")) slot.PlaySound("Celebration");
    if (slot.MovieIsDone(self.CelebrationMovie)) slot.RewindMovie(self.CelebrationMovie);
}

// Stepping through the awards.

Award* Step(CycleAward& self, WinCycle& state) {
    // Kept before AdvanceAward changes it: SettleAward needs the old number to find the award
    // whose movies are to be rewound.
    const int previous = self.game.Utility().CurrentAward;
    Award* const award = AdvanceAward(self, state, WinCycleSwitches(state).groupPaylines);
    SettleAward(self, state, previous, award);
    return award;
}

void ShowSymbols(CycleAward& self) {
    self.game.VisibleSymbolAttr->ShowAll();
}

Award* GetNextAward(CycleAward& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<Award>& awards = game.CurrentAct().awards;
    // A new award starts at its first payline. With three awards, the first current and the second
    // skipped, the loop stops at 3; the next call reaches 4, finds nothing and returns null.
    utility.CurrentLine = 1;
    Award* award;
    do {
        award = awards.Find(++utility.CurrentAward);
    } while (award && MainWinCycle(game).SkipAward(*award));
    return award;
}

void RewindMovies(CycleAward& self, WinCycle& state, int previous) {
    Game& game = self.game;
    // If the step stayed on the same award, on another payline or because it is the only one, its
    // movies play on without a jump. Under continuous animation no movie is rewound at all.
    if (state.ShouldDoContinuousAnimation() || previous == game.Utility().CurrentAward) return;
    const Award* const award = game.CurrentAct().awards.Find(previous);
    // Bonus symbols can be set to animate without a break, so their movies are spared even when
    // the cycle leaves their award.
    if (!award || (state.ContinuousBonusAnimation && game.Symbol->Attr(award->type, "Bonus"))) return;
    for (const host::Cell& cell : award->involved)
        if (const std::optional<std::string> movie = state.GetMovieForPosition(cell.reel + 1, cell.segment + 1))
            SymbolSurface(game).RewindMovie(*movie);
}

bool SkipAward(WinCycle&, const Award&) {
    return false;
}

void CycleWinBanner(WinCycle& self, const Award* award) {
    self.game.BannerManager->SetWinBanner(award);
}

host::Tint GetAwardColor(WinCycle& self, const Award& award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.CheckFeature("Ways")) return WayColor(utility.CurrentAward);
    if (!award.paylines.empty()) {
        // Falls back to the first payline if the current line is outside this award's list.
        // Paylines count from 1 and the stage's colours from 0, so payline 5 takes colour 4.
        const int payline = award.paylines.ValueOr(utility.CurrentLine, award.paylines[1]);
        return game.Stage->GetPaylineColor(payline - 1);
    }
    return Surface::GenerateColor(1, 1, 1, 1);
}

std::string GetLoopSoundForSymbolType(WinCycle& self, int symbol) {
    // A symbol named "Bell" has the loop sound "BellLoop".
    return Cat(self.game.Stage->GetSymbolName(symbol), "Loop");
}

void MarkWinningSegments(WinCycle& self, const Award* award) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    // All marks are cleared first, as the loop below only sets them; otherwise the cells of the
    // last award would stay marked beside the new ones.
    for (List<SymbolCell>& reel : cells)
        for (SymbolCell& cell : reel) cell.winningSymbol = false;
    if (!award) return;
    for (const host::Cell& involved : award->involved) {
        // Award cells count from 0 and the grid from 1: the cell {2, 1} is reel 3, segment 2. A
        // cell outside the grid is reported and passed over, and the others are still marked.
        const int reel = involved.reel + 1, segment = involved.segment + 1;
        if (SymbolCell* const cell = FindCell(cells, reel, segment))
            cell->winningSymbol = true;
        else
            game.Print("<!> MarkWinningSegments: there is no symbol at [{}][{}]!", reel, segment);
    }
}

// The cycle's layout values, read once when the state is made.
void ReadLayout(WinCycle& state) {
    Game& game = state.game;
    const Tree& lyt = game.LYT;
    state.CycleLength = lyt.Number("WINCYCLE.CYCLE_LENGTH", 2);
    state.ContinuousAnimation = lyt.Is("WINCYCLE.CONTINUOUS_ANIMATION", "TRUE");
    state.ContinuousBonusAnimation = lyt.Is("WINCYCLE.CONTINUOUS_BONUS_ANIMATION", "TRUE");
    // Without an entry in the layout, the movie name the state already has is kept.
    if (const std::optional<std::string_view> movie = lyt.FindText("WINCYCLE.CELEBRATION_MOVIE")) state.CelebrationMovie = *movie;
    // The celebration covers the reels but not the meters, unless the layout puts the meters above it.
    if (!lyt.Has("PRESENTATION.SHOW_METER_ABOVE_CELEBRATION") && lyt.Has("LAYERS.MeterPanel"))
        game.LYT.Set("LAYERS.Celebration", game.Layer("MeterPanel") + 1);
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.Make<WinCycle>("winCycle");
    WinCycle& winCycle = *state;
    LoadWinCycleDrawing(winCycle);
    ReadLayout(winCycle);
    winCycle.exec = Frame;
    winCycle.OnStateStart = OnStateStart;
    winCycle.OnStateEnd = OnStateEnd;
    winCycle.SkipAward = SkipAward;

    // The stepping is an object of its own whose parts can be replaced one by one: Step calls
    // AdvanceAward and SettleAward, and these reach the functions set here through it.
    const Ref<CycleAward> cycle = game.Make<CycleAward>();
    cycle->exec = Step;
    cycle->ShowSymbols = ShowSymbols;
    cycle->GetNextAward = GetNextAward;
    cycle->RewindMovies = RewindMovies;
    winCycle.CycleAward = cycle;
    winCycle.CycleWinBanner = CycleWinBanner;

    winCycle.GetAwardColor = GetAwardColor;
    winCycle.GetLoopSoundForSymbolType = GetLoopSoundForSymbolType;
    winCycle.TransitionCallback = TransitionCallback;
    winCycle.DoCelebration = DoCelebration;
    winCycle.MarkWinningSegments = MarkWinningSegments;
    winCycle.SubDeriveNextState = SubDeriveNextState;
    winCycle.ShouldSwapLeftMessage = ShouldSwapLeftMessage;
    winCycle.ActEndsRound = ActEndsRound;
    winCycle.RoundAtRest = RoundAtRest;
    winCycle.UpdateWinTextFormat = UpdateWinTextFormat;

    game.Event->New("CelebrationEnd");
    // The event is made before the handler is registered to it. SwapMessageAndCelebrate triggers
    // it each time the texts are due to change places.
    game.Event->New("SwapMessageLeft");
    game.Event->Register("SwapMessageLeft", SwapMessageLeft);
    game.MainStates.winCycle = state;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace

Award* AdvanceAward(CycleAward& self, WinCycle& state, bool groupedPaylines) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<Award>& awards = game.CurrentAct().awards;
    Award* award = awards.Find(utility.CurrentAward);
    state.animateStartTime = game.Now();
    utility.CurrentLine += 1;
    self.ShowSymbols();
    const bool ways = utility.CheckFeature("Ways");
    if (!award || utility.CurrentLine > award->paylines.size() || groupedPaylines || ways) award = self.GetNextAward();
    // The host gives every award a payline list, empty for scatters and ways awards, so only the end of the list ends a
    // pass.
    if (!award) {
        utility.allAwardsShown = true;
        // The pass starts over from the first award and line. The flag set above stays set, since
        // later passes show nothing new.
        utility.CurrentLine = utility.CurrentAward = 1;
        award = awards.Find(1);
    }
    return award;
}

// Follows AdvanceAward, as the rewinding compares the previous number with the one now current.
// The timer restarts here, which gives the settled award its full time on screen.
void SettleAward(CycleAward& self, WinCycle& state, int previous, const Award* award) {
    Game& game = self.game;
    const double now = game.Now();
    game.Utility().timer = now;
    state.MarkWinningSegments(award);
    self.RewindMovies(state, previous);
    if (state.CycleWinBanner) state.CycleWinBanner(award);
    state.blendTimer = now;
}

// The name "invalid" counts as staying. Any other must belong to a state of the current stage that
// is a kind of win cycle; an unknown name does not.
bool StaysInAWinCycle(Game& game, std::string_view proposed) {
    if (proposed == "invalid") return true;
    const Ref<State> state = game.States().Find(proposed);
    return state && state->TryAs<WinCycle>();
}

bool CelebrationOnTheBeat(Game& game) {
    // The layout's wish is not enough: an underscore with a duration of 0 offers no beat to start
    // on, and DoCelebration then starts the sound itself.
    return game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && game.Stage->GetSoundDuration(game.RollupPlayer->UnderscoreName) != 0;
}

void SwapMessageAndCelebrate(WinCycle& self, double now, bool askLayers) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    if (!utility.allAwardsShown) {
        // Moved along on every frame until all awards have been shown, so the wait for the first
        // swap counts from then. If that was at 10 and the duration is 3, the texts swap after 13
        // and, as the start is set again, after 16.
        self.GameOverStart = now;
    } else if (self.GameOverStart && now > *self.GameOverStart + self.MessageLeftCycleDuration && !rollup.IsRollingUp() &&
               (!askLayers || self.ShouldSwapLeftMessage())) {
        game.Event->Trigger("SwapMessageLeft");
        self.GameOverStart = now;
    }

    (*utility.DrawSymbols)();

    if (rollup.IsCelebrating()) {
        self.DoCelebration();
        host::Control* const control = game.host.control;
        // The vibration is limited to the first cycle length after the start, however long the
        // celebration goes on.
        if (control && control->VibrateSupported() && now - self.startTime < self.CycleLength) control->Vibrate(1, 1);
    } else if (game.Slot->IsSoundPlaying("Celebration")) {
        game.Slot->StopSound("Celebration");
    }
}

}  // namespace rw
