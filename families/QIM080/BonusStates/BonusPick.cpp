// The pick after a retrigger in the free spins: the middle reels offer the bonus symbol, the touched cell reveals the next
// major, and the chain goes on to the in-bonus intro named after it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/TransitionState.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

// Both the length of the sprite's move and the time after which the outro step ends, so the step
// lasts exactly as long as the move.
constexpr double OutroSeconds = 1.5;
constexpr int FinalReel = 3, FinalSegment = 2;

// The point is ignored: PickCellOfReels decides, and its result is reduced to 1 or 0 for the pick
// condition. The reel range, 2 to LastMiddleReel, is the one that the loop's start, update and
// touch targets use; change them together, or the cells animated and the cells that accept a touch
// no longer match.
int PickTest(Game& game, Point) {
    return PickCellOfReels(game, 2, LastMiddleReel(game)) ? 1 : 0;
}

// The wrapper sits on the game's own target list, so it adds cells only while "BonusPickLoop" is
// the current state; at other times the earlier list goes back unchanged.
std::vector<Area> OfferMiddleCells(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    if (current && current->Name == "BonusPickLoop" && current->TryAs<TransitionState>())
        OfferPickCells(game, 2, LastMiddleReel(game), targets);
    return targets;
}

// The first and the last reel stay in view beside the pick.
void LoopStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    StartPickOnReels(game, 2, LastMiddleReel(game));
    const int segments = game.Stage->GetSegmentCount(1);
    // Just two reels are visited, the first and the last: with five reels, 1 and 5. Both use the
    // segment count of reel 1.
    for (const int reel : {1, game.Stage->GetReelCount()})
        for (int segment = 1; segment <= segments; ++segment) game.VisibleSymbolAttr->Show(reel, segment);
}

void LoopUpdate(TransitionState& self) {
    AnimatePickCells(self.game, 2, LastMiddleReel(self.game));
}

// Showing all cells here keeps the visibility set for the pick from lasting into the next state.
void LoopEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.VisibleSymbolAttr->ShowAll();
}

std::string PickSprite(Game& game) {
    return Cat(PBMajorOf(game).pickSymbol, "Pick");
}

double FinalX(Game& game) {
    return game.Settings2->Cell(FinalReel, FinalSegment).x;
}
double FinalY(Game& game) {
    return game.Settings2->Cell(FinalReel, FinalSegment).y;
}
double StaticScaleX(Game& game) {
    return game.Symbol->GetStaticProperties(PBMajorOf(game).pickSymbol).scaleX;
}
double StaticScaleY(Game& game) {
    return game.Symbol->GetStaticProperties(PBMajorOf(game).pickSymbol).scaleY;
}

// The major's static moves from the picked cell to the middle of the reels.
Ref<TransitionState> MakeMovingOutro(Game& game) {
    Transition& t = *game.Transition;
    const PBMajor& major = PBMajorOf(game);
    // Load builds this step once, so the sprite's name, scale and end point go in as functions
    // that read the major and settings later. The depth is different: it is computed here, 5 above
    // the "SymbolStatic" layer, and stays fixed.
    const Ref<Component> sprite =
        t.Position(t.Sprite(Word(PickSprite), {}), major.GetPickPosition, Number(double(game.Layer("SymbolStatic") + 5)),
                   ScaleValues{Number(StaticScaleX), Number(StaticScaleY)});
    const Ref<Component> moving = t.Move(sprite, major.GetPickPosition, {Number(FinalX), Number(FinalY)}, OutroSeconds, std::nullopt);
    return t.New({moving, t.Sound("TransitionPick", false, {}, false)}, t.Condition->TimeElapsed(OutroSeconds), std::nullopt);
}

void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    // Cleared after the earlier handler, so the flag ends up false whatever that handler did with
    // it.
    self.game.TransitionPlaying = false;
}

void OutroUpdate(TransitionState& self) {
    DrawMiddleBonusStatics(self.game);
}

// An outroType of "movie" selects the movie outro, and any other value the moving one. The
// selected step is registered as "BonusPickOutro" and linked between loop and intro; if either is
// not registered, the chain is left as it was.
void GetBonusOutroBranch(PBMajor& self) {
    Game& game = self.game;
    PickAMajor& family = game.Ext<PickAMajor>();
    const Ref<TransitionState> outro = self.outroType == "movie" ? family.bonusMovieOutro : family.bonusMovingOutro;
    outro->Name = "BonusPickOutro";
    outro->OnStateStart.Wrap(OutroStart);
    outro->OnStateUpdate = OutroUpdate;
    game.TransitionStates["BonusPickOutro"] = outro;
    const Ref<State> loop = game.TransitionStates.Find("BonusPickLoop");
    const Ref<State> intro = game.TransitionStates.Find("TransitionBonusIntro");
    if (loop && intro) loop->As<TransitionState>().Chain(outro->Chain(intro->As<TransitionState>()));
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    const Ref<TransitionState> loop = t.New({}, t.Condition->Pick(PickTest), std::nullopt);
    loop->Name = "BonusPickLoop";
    loop->OnStateStart.Wrap(LoopStart);
    loop->OnStateUpdate = LoopUpdate;
    loop->OnStateEnd.Wrap(LoopEnd);
    game.TransitionStates["BonusPickLoop"] = loop;
    game.PickTargets.Wrap(OfferMiddleCells);

    PickAMajor& family = game.Ext<PickAMajor>();
    family.bonusMovieOutro = MakeMovieOutro(game);
    family.bonusMovingOutro = MakeMovingOutro(game);
    PBMajor& major = PBMajorOf(game);
    BonusPickBranch& branch = major.Ext<BonusPickBranch>();
    branch.getBonusOutroBranch = GetBonusOutroBranch;
    // Runs last because it needs both outros stored and "BonusPickLoop" registered: it
    // dereferences the chosen outro and finds the loop by name.
    branch.getBonusOutroBranch();
}

const Module module{"BonusStates/BonusPick", Load};

}  // namespace
}  // namespace rw
