// The return win cycle of the pick: the act's awards cycle after the respins and after the pick. While a pick is pending
// the pick-bonus symbols animate once and the pick starts; any exit the platform takes meanwhile becomes the pick.
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Replaces the platform's return win cycle with an extension that has two modes, chosen each frame
// by pickWin. Above zero, Frame plays the pick-bonus symbols and asks for "PickIntro" when they
// are done; otherwise it cycles and draws the act's awards. Whatever name Frame asks for goes
// through the wrapped DeriveNextState, which has the last word on leaving while a pick is pending.
// Entry takes over the award list that the respin intro stored in PickStage, and exit clears it.
constexpr std::string_view Id = "QIM146.returnFromBonusWinCycle";

void OnStateStart(WinCycle& self, State*) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    PickStage& pick = PickStageOf(game);
    main.timer = 0;
    game.Platform->Input->Enable(true);
    main.CurrentAward = game.CurrentAct().awards.size();
    self.zoomScale.reset();
    // Set only when respins came before. OnStateEnd empties it, so a later entry, such as the one
    // after the pick, keeps the act's own awards.
    if (pick.SavedAwardList) {
        game.CurrentAct().awards = *pick.SavedAwardList;
        game.Print("Returning Awards List");
    }
    if (const std::optional<int> symbol = PickBonusSymbol(game)) game.SymbolDrawObject->RewindMovie(game.Stage->GetSymbolName(*symbol));
    game.MainStates.winCycle->TileOverlayAsset = "BG";
    main.returnFromBonus = true;
    game.SystemText->Update->PickBonusAwarded();
}

void OnStateEnd(WinCycle& self, State*) {
    Game& game = self.game;
    game.MainUtility->returnFromBonus = false;
    game.VisibleSymbolAttr->ShowAll();
    PickStageOf(game).SavedAwardList.reset();
}

// The respin symbol takes its movie name with "NoText" added, the pick-bonus symbol its plain
// name. A cell outside the grid gives a null symbol and falls to the parent, as does any other
// symbol.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && RespinSymbol(game) == *symbol) return Cat(game.Stage->GetSymbolName(*symbol), "NoText");
    if (symbol && PickBonusSymbol(game) == *symbol) return game.Stage->GetSymbolName(*symbol);
    return self.Parent(Id).GetMovieForPosition.Get()(self, reel, segment);
}

// Plays every pick-bonus cell's movie; done once any of them is not playing (ended, or missing). With none showing there is
// nothing to wait for.
bool PickSymbolsDone(Game& game) {
    Animate& animate = *game.MainStates.animate;
    GameStage& stage = *game.Stage;
    bool shown = false, ended = false;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            // The loop has no early exit: each pick-bonus cell gets its Animate call in this
            // frame, even after another cell has ended.
            if (!IsPickBonusCell(game, reel, segment)) continue;
            shown = true;
            const std::optional<std::string> movie = animate.GetMovieForPosition(reel, segment);
            const bool playing = movie && game.Symbol->Animate(reel, segment, *movie, false, {}, {}, {}, {}, {});
            // Once set, it stays set for the scan: with three cells playing, ended and playing,
            // the result is done. A cell without a movie skips Animate and counts as ended.
            ended = ended || !playing;
        }
    return !shown || ended;
}

void CycleAwards(WinCycle& self) {
    Game& game = self.game;
    StageUtility& main = game.Utility();
    host::Award* award = game.CurrentAward();
    if (!award) return;
    if (game.Now() > main.timer + game.MainStates.winCycle->CycleLength) {
        // The new award replaces the old one before drawing, so text and drawing change in the
        // same frame. On null, nothing is drawn.
        award = (*self.CycleAward)(self);
        if (award)
            game.SystemText->Update->ShowWin(*award, main.CurrentLine, self.GetAwardColor(*award));
        else
            game.Debug->Break();
    }
    if (award) self.DrawAward(*award);
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    (*stage.CommonRender)();
    // Naming this state itself is how it stays; only the finished symbol movies change the name.
    std::string_view next = "returnFromBonusWinCycle";
    if (PickStageOf(game).pickWin > 0) {
        if (PickSymbolsDone(game)) next = "PickIntro";
    } else {
        CycleAwards(self);
    }
    (*stage.DrawSymbols)();
    return self.DeriveNextState(next);
}

// A spin press starts the pending pick at once.
Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const Ref<State> next = previous(self, name);
    // Without a pending pick the platform's choice stands, and a choice that already is the pick
    // needs no change.
    if (PickStageOf(game).pickWin <= 0 || (next && next->Name == "PickIntro")) return next;
    // Staying is allowed so that the symbol movies can play out. A null result, another state or a
    // spin press goes on to the pick below.
    if (next && next.get() == &self && !game.Platform->Input->SpinPressed()) return next;
    return previous(self, "PickIntro");
}

void Load(Game& game) {
    const Ref<WinCycle> state = extendWithId("returnFromBonusWinCycle", game.MainStates.returnFromBonusWinCycle, Id);
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->GetMovieForPosition = GetMovieForPosition;
    // Stored before the next call, which wraps the state it finds in this slot; in the other order
    // it would wrap the earlier one.
    game.MainStates.returnFromBonusWinCycle = state;
    ReturnLeadsIntoPendingPick(game);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace

// Wraps the DeriveNextState held at the time of the call, so a layer that assigns a new one has to
// call this again afterwards.
void QIM146::ReturnLeadsIntoPendingPick(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DeriveNextState.Wrap(DeriveNextState);
}

}  // namespace rw
