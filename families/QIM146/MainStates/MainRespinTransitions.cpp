// "respinIntro" and "respinOutro": a transition pair that swaps the main stage's reels with the bonus stage's for respins
// and back, for a layer that enters them and keeps `respinCounter`. The symbols swap once, 1.5 s into each movie.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Runs both movies through one path: a state's start handler rewinds its movie and notes the time,
// then its exec calls Frame, which draws the stage with the movie and runs that state's swap
// function. Both states share one RespinSwap on the game, so Frame has to leave it cleared for the
// next transition. The intro's swap stores the symbols and the act's awards in PickStage; the
// outro's puts the symbols back, while the awards stay there for the return win cycle it leads to.
constexpr double SwapAfter = 1.5;

// Shared by both states.
struct RespinSwap {
    double start = 0;
    // True from the swap until the movie is done, which keeps later frames from swapping again.
    bool swapped = false;
};

RespinSwap& SwapOf(Game& game) {
    return game.Ext<RespinSwap>();
}

// The whole grid is saved before any cell is overwritten, as restoreVisibleSymbols reads only that
// copy. Indices start at 1, and a cell the bonus grid lacks keeps its present symbol.
void saveVisibleSymbols(StageUtility& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    PickStageOf(game).savedVisibleSymbols = utility.VisibleSymbols;
    const VisibleSymbolGrid& bonus = game.BonusUtility->VisibleSymbols;
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
        for (int segment = 1; segment <= utility.VisibleSymbols[reel].size(); ++segment)
            if (const int* const symbol = FindCell(bonus, reel, segment)) utility.VisibleSymbols[reel][segment] = *symbol;
}

void restoreVisibleSymbols(StageUtility& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Grid<int>& saved = PickStageOf(game).savedVisibleSymbols;
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
        for (int segment = 1; segment <= utility.VisibleSymbols[reel].size(); ++segment)
            if (const int* const symbol = FindCell(saved, reel, segment)) utility.VisibleSymbols[reel][segment] = *symbol;
}

void Start(Game& game, std::string_view movie) {
    game.Stage->RewindMovie(movie);
    game.Stage->PlaySound(movie);
    SwapOf(game).start = game.Now();
}

// One frame of either state; true once the movie is done. The swap runs once, past its time, or as a movie shorter than
// that ends: the reels must not keep the other stage's symbols.
bool Frame(Game& game, std::string_view movie, void (*swap)(Game& game)) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    RespinSwap& mark = SwapOf(game);
    const bool done = game.Stage->MovieIsDone(movie);
    // The comparison is strict: at exactly 1.5 s nothing swaps yet. With a movie of 1.0 s, done
    // comes first, and the swap, the reset below and the true result all fall in one frame.
    if (!mark.swapped && (done || game.Now() - mark.start > SwapAfter)) {
        swap(game);
        mark.swapped = true;
    }
    if (!done) return false;
    // The other transition uses the same mark: left true, it would make that one skip its swap.
    mark.swapped = false;
    return true;
}

void SwapIn(Game& game) {
    PickStage& pick = PickStageOf(game);
    pick.inRespin = true;
    pick.saveVisibleSymbols();
    // The return win cycle puts this list back on the act when it starts and drops it when it
    // ends.
    pick.SavedAwardList = game.CurrentAct().awards;
    game.VisibleSymbolAttr->Init();
    game.BannerManager->EnableBanner("RespinsAwarded", false);
}

void SwapOut(Game& game) {
    PickStage& pick = PickStageOf(game);
    pick.inRespin = false;
    pick.restoreVisibleSymbols();
    game.VisibleSymbolAttr->UpdateAll();
    // A pick won before the respins can still be pending here, since a respin does not clear
    // pickWin.
    if (pick.pickWin > 0)
        game.BannerManager->GoTo("FGAwardedBanner", true);
    else
        game.BannerManager->GoTo("1OrMore", false);
}

void IntroStart(State& self, State*) {
    Start(self.game, "RespinIntro");
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    if (!Frame(game, "RespinIntro", SwapIn)) return self.DeriveNextState("invalid");
    // Reached only once the movie is done, so finishAct runs after SwapIn has stored the symbols
    // and awards.
    return self.DeriveNextState((*game.Utility().finishAct)(true));
}

void IntroEnd(State& self, State*) {
    Game& game = self.game;
    game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("RTUnderscore", "loop");
}

void OutroStart(State& self, State*) {
    Game& game = self.game;
    Start(game, "RespinOutro");
    game.Stage->StopSound("RTUnderscore");
    game.MainUtility->UnderscoreVoice = {};
}

Ref<State> Outro(State& self) {
    return self.DeriveNextState(Frame(self.game, "RespinOutro", SwapOut) ? "returnFromBonusWinCycle" : "invalid");
}

void Load(Game& game) {
    SwapOf(game) = {};
    PickStage& pick = PickStageOf(game);
    // SwapIn and SwapOut call these two through PickStage, so they have to be set before either
    // state runs.
    pick.saveVisibleSymbols = saveVisibleSymbols;
    pick.restoreVisibleSymbols = restoreVisibleSymbols;
    const Ref<State> intro = game.Make<State>("respinIntro");
    intro->exec = Intro;
    intro->OnStateStart = IntroStart;
    intro->OnStateEnd = IntroEnd;
    game.MainStates.Add(intro);
    const Ref<State> outro = game.Make<State>("respinOutro");
    outro->exec = Outro;
    outro->OnStateStart = OutroStart;
    game.MainStates.Add(outro);
}

const Module module{"MainStates/MainRespinTransitions", Load};

}  // namespace
}  // namespace rw
