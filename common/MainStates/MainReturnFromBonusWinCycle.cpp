// "returnFromBonusWinCycle": the main win cycle after a bonus. It rolls up the bonus win when the game credits it after the
// bonus, and cycles through the awards of the act that triggered it, the bonus award carrying the free-games win.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {

// Both states hand control back to the state they broke into. For that reason the return
// transition leaves the awards alone when it ends for one of them, and IsFirstReturnEntry does not
// count coming back from one as a new entry.
bool IsInterruption(const State* state) {
    return IsNamed(state, "paytable") || IsNamed(state, "levelUp");
}

bool IsNewSpin(const State* state) {
    return IsNamed(state, "wait") || IsNamed(state, "spin");
}

// Decides whether the bonus win is still to be credited. The pay table keeps the state it
// interrupted in SuspendedState, so coming back from it gives false and the credits are not raised
// a second time.
bool IsFirstReturnEntry(const State* previous) {
    return !(previous && previous->SuspendedState) && !IsInterruption(previous);
}

// It draws no glow, and rewinds the bonus symbol's movie like any other.
void DrawReturnSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer,
                           std::optional<int> zoomLayerOffset) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int depth = layer.value_or(game.Layer("SymbolAnimation"));
    // With zoom on, the caller's layer is dropped: the symbol goes above both the symbol
    // animations and the bezel. Layers 5 and 8 with an offset of 2 give a depth of 10.
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) {
        scale = self.GetScale(name);
        depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) +
                zoomLayerOffset.value_or(game.LYT.Int("WINCYCLE.ZOOM.LAYER_OFFSET", 0));
        offset = self.GetOffset(reel, segment, scale.x, scale.y, name);
    }
    if (SymbolSurface(game).MovieExists(name)) {
        // Animate answers false once the movie has run out. Its name is only noted here, and
        // nothing is rewound in this function.
        if (!game.Symbol->Animate(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y))
            self.MoviesToRewind.insert(std::string(name));
    } else {
        game.Symbol->AnimateStatic(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
    }
}

namespace {

WinCycle& MainWinCycle(Game& game) {
    return *game.MainStates.winCycle;
}

bool PostRollUp(const Game& game) {
    return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
}

bool PartialPostRollUp(const Game& game) {
    return game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE");
}

void ShowWin(Game& game, const host::Award& award) {
    game.SystemText->Update->ShowWin(award, game.Utility().CurrentLine, MainWinCycle(game).GetAwardColor(award));
}

// Not safe to repeat, as each call adds to the credits again; OnStateStart guards it with
// IsFirstReturnEntry and the return transition with bonusWinCredited. For a bonus meter of 50 with
// 20 of it in extraWin, the full post-roll-up adds 50 to the credits, while the partial one adds
// 20 to the credits and 20 to the win meter. With neither switch set nothing is added and no
// roll-up starts.
void CreditBonusWin(ReturnFromBonus& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    const StageUtility& bonus = *game.BonusUtility;
    const Money bet = game.Utility().GetBet();
    if (PostRollUp(game)) {
        main.credits += bonus.winMeter;
        game.RollupPlayer->Start(bonus.winMeter, bet);
    }
    if (PartialPostRollUp(game)) {
        main.credits += bonus.extraWin;
        game.Utility().winMeter += bonus.extraWin;
        game.RollupPlayer->Start(bonus.extraWin, bet);
    }
}

// A cell animates where the award parsing would have animated it. Cells outside the reel window are skipped.
void MarkWinningCells(Game& game) {
    StageUtility& main = *game.MainUtility;
    Grid<SymbolCell>& cells = main.SymbolAttr();
    ParseAwards& parse = *main.parseAwards;
    for (const host::Award& award : game.CurrentAct().awards)
        for (const host::Cell& involved : award.involved) {
            // The host counts reels and segments from 0 and the grids here count from 1, so host
            // cell (0, 2) is looked up as reel 1, segment 3.
            const int reel = involved.reel + 1, segment = involved.segment + 1;
            List<SymbolCell>* const column = cells.Find(reel);
            SymbolCell* const cell = column ? column->Find(segment) : nullptr;
            if (!cell) continue;
            // Set before the movie test, so a winning cell with no movie still counts as a win but
            // is not marked as animated.
            cell->win = true;
            if (!parse.GetMovieForCell(reel, segment)) continue;
            List<bool>* const marks = main.AnimateMatrix.Find(reel);
            if (bool* const mark = marks ? marks->Find(segment) : nullptr) *mark = true;
            cell->animatedWin = true;
        }
}

void OnStateStart(WinCycle& self, State* previous) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    // Must come before AnnounceWinCycle at the end of this function, which asks whether a roll-up
    // is running to decide if the idle event is due.
    if (IsFirstReturnEntry(previous)) game.MainStates.returnFromBonus->CreditBonusWin();
    main.CurrentAward = main.CurrentLine = 1;
    self.animateStartTime = game.Now();
    if (main.HasPaylines()) game.Stage->SetPaylineDepth(game.Layer("Payline"));
    // Taken again at each entry, so this state follows the main win cycle's present length, not
    // the one it had at load.
    self.CycleLength = MainWinCycle(game).CycleLength;
    MarkWinningCells(game);
    if (self.ShouldDoContinuousAnimation()) game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
    self.GameOverStart = game.Now();
    game.Slot->RewindMovie(self.CelebrationMovie);
    if (game.host.control && game.host.control->DrawGlass()) game.Slot->RewindMovie("CelebrationTop");
    main.returnFromBonus = true;
    self.MarkWinningSegments(game.CurrentAward());
    // Paired with the Unregister in OnStateEnd. The member should hold the same function at both
    // ends, since it is read anew each time.
    game.Event->Register("ToggleMonetaryFormat", self.UpdateWinTextFormat.Get());
    ReturnFromBonus& returnFromBonus = *game.MainStates.returnFromBonus;
    if (returnFromBonus.AnnounceWinCycle) returnFromBonus.AnnounceWinCycle();
}

// The win text needs both a bonus that paid and a current award. The idle event is sent from here
// only when CreditBonusWin has left no roll-up running.
void AnnounceWinCycle(ReturnFromBonus& self) {
    Game& game = self.game;
    const host::Award* const award = game.CurrentAward();
    if (game.BonusUtility->winMeter > 0 && award) ShowWin(game, *award);
    if (!game.RollupPlayer->IsRollingUp()) game.Event->Trigger("Mainidle:Start");
}

void OnStateEnd(WinCycle& self, State*) {
    Game& game = self.game;
    game.MainUtility->returnFromBonus = false;
    // A roll-up does not outlive the state. Coming back from the pay table credits nothing, so it
    // would not be started again either.
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    self.MarkWinningSegments(nullptr);
    game.VisibleSymbolAttr->ShowAll();
    game.Event->Unregister("ToggleMonetaryFormat", self.UpdateWinTextFormat.Get());
}

// The award is drawn every frame, but its text is set only when the cycle moves on. With the timer
// at 100 and a length of 2, that is the first frame after 102. CycleAward may answer no award,
// hence the second test before drawing.
void CycleAwards(WinCycle& self) {
    Game& game = self.game;
    host::Award* award = game.CurrentAward();
    if (!award) return;
    if (game.Now() > game.Utility().timer + self.CycleLength) {
        award = (*self.CycleAward)(self);
        if (award) ShowWin(game, *award);
    }
    if (award) self.DrawAward(*award);
}

// Runs each frame. The return transition leaves input as it was under either post-roll-up switch,
// so this is where it comes back on once the roll-up is over.
void RestoreInput(WinCycle& self) {
    Game& game = self.game;
    PlatformInput& input = *game.Platform->Input;
    if (!game.RollupPlayer->IsRollingUp() && !input.IsEnabled()) input.Enable(true);
}

// Unlike the main win cycle's, the message swap runs from the start, whether the awards have all been shown or not.
Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    self.zoomScale.reset();
    // CreditBonusWin starts a roll-up only under these switches. Updating before RestoreInput lets
    // input return in the same frame the roll-up ends.
    if (PostRollUp(game) || PartialPostRollUp(game)) rollup.Update();
    self.RestoreInput();
    if (rollup.IsCelebrating()) MainWinCycle(game).DoCelebration();
    stage.CommonRender();
    ReturnFromBonus& returnFromBonus = *game.MainStates.returnFromBonus;
    // A game's own AnimateSymbols takes the place of CycleAwards altogether, so the awards then
    // neither advance nor get drawn by this state unless the replacement does it.
    if (returnFromBonus.AnimateSymbols) {
        game.Print("Do customized AnimateSymbols");
        returnFromBonus.AnimateSymbols();
    } else {
        self.CycleAwards();
    }
    const double now = game.Now();
    if (!self.GameOverStart) self.GameOverStart = now;
    // Counted from entry, then from the frame of the last swap: a start at 10 with a duration of 3
    // swaps on the first frame after 13.
    if (now > *self.GameOverStart + self.MessageLeftCycleDuration) {
        game.Event->Trigger("SwapMessageLeftBonusReturn");
        self.GameOverStart = now;
    }
    stage.DrawSymbols();
    return self.DeriveNextState("returnFromBonusWinCycle");
}

bool IsBonusCell(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return false;
    GameStage& stage = *game.Stage;
    return stage.GetBasicSymbolType(*symbol) == stage.GetBonusSymbol() || game.Symbol->Attr(*symbol, "Bonus");
}

// The cell is dereferenced unchecked, so call this only after IsBonusCell has answered true for
// the same position. A symbol named "Star" gives "StarNoText".
std::string NoTextName(Game& game, int reel, int segment) {
    return Cat(game.Stage->GetSymbolName(*FindCell(game.Utility().VisibleSymbols, reel, segment)), "NoText");
}

// A bonus symbol shows the configured bonus movie, else its movie without text.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    // The main win cycle's function is called with this state as its self, so it works on this
    // state's members.
    if (!IsBonusCell(game, reel, segment)) return MainWinCycle(game).GetMovieForPosition.Get()(self, reel, segment);
    const std::string& movie = game.MainStates.returnFromBonus->BonusMovie;
    if (SymbolSurface(game).MovieExists(movie)) return movie;
    std::string noText = NoTextName(game, reel, segment);
    if (SymbolSurface(game).MovieExists(noText)) return noText;
    // A bonus symbol with neither movie gets none; unlike GetSpriteForPosition, this does not fall
    // back on the main win cycle.
    return std::nullopt;
}

std::string GetSpriteForPosition(WinCycle& self, int reel, int segment, const host::Award* award) {
    Game& game = self.game;
    if (IsBonusCell(game, reel, segment)) {
        const std::string& movie = game.MainStates.returnFromBonus->BonusMovie;
        if (game.Stage->SpriteExists(movie)) return movie;
        std::string noText = NoTextName(game, reel, segment);
        if (game.Stage->SpriteExists(noText)) return noText;
    }
    return MainWinCycle(game).GetSpriteForPosition.Get()(self, reel, segment, award);
}

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    DrawReturnSymbolMovie(self, reel, segment, name, layer, std::nullopt);
}

void HandleSwapMessageLeftBonusReturn(Game& game, const EventArgs&) {
    WinCycleMessages& messages = game.Ext<WinCycleMessages>();
    const Money& bonusWin = game.BonusUtility->winMeter;
    // Each event turns the message over between game over and the total win, with showingGameOver
    // remembering which is up. After a bonus that paid nothing the flag is left set, so game over
    // is not replaced here.
    if (!messages.showingGameOver) {
        game.SystemText->Update->GameOverWinCycle();
        messages.showingGameOver = true;
    } else if (bonusWin > 0) {
        game.SystemText->Update->ShowTotalWin(bonusWin);
        messages.showingGameOver = false;
    }
}

// Sets the amounts again when the money format is toggled. The award's text is left out while the
// game-over message is up, so that it does not replace it.
void UpdateWinTextFormat(Game& game, const EventArgs&) {
    const Money& bonusWin = game.BonusUtility->winMeter;
    if (bonusWin > 0) game.SystemText->Update->ShowTotalWin(bonusWin);
    const host::Award* const award = game.CurrentAward();
    if (award && !game.Ext<WinCycleMessages>().showingGameOver) ShowWin(game, *award);
}

// Looked up when the event comes, so that a layer's replacement of the member takes effect.
void SwapMessage(Game& game, const EventArgs& event) {
    game.MainStates.returnFromBonusWinCycle->HandleSwapMessageLeftBonusReturn(event);
}

void Load(Game& game) {
    // The main win cycle and the returnFromBonus state must already be loaded: the first is
    // extended here and the second is dereferenced below. Members not assigned below come from the
    // main win cycle.
    const Ref<WinCycle> state = extend("returnFromBonusWinCycle", game.MainStates.winCycle);
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->GetMovieForPosition = GetMovieForPosition;
    state->GetSpriteForPosition = GetSpriteForPosition;
    state->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    state->HandleSwapMessageLeftBonusReturn = HandleSwapMessageLeftBonusReturn;
    state->CycleAwards = CycleAwards;
    state->RestoreInput = RestoreInput;
    state->UpdateWinTextFormat = UpdateWinTextFormat;
    state->MessageLeftCycleDuration = 3;
    game.MainStates.returnFromBonusWinCycle = state;
    // These hooks are filled in here because the return state's own Load leaves them unset.
    // OnStateStart calls CreditBonusWin without testing it.
    game.MainStates.returnFromBonus->CreditBonusWin = CreditBonusWin;
    game.MainStates.returnFromBonus->AnnounceWinCycle = AnnounceWinCycle;
    game.Event->New("SwapMessageLeftBonusReturn");
    game.Event->Register("SwapMessageLeftBonusReturn", SwapMessage);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
