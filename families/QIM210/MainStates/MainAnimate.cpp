// The wilds animate over every other cell, with their credit values when a credit-value award follows another first award,
// and a wild award without ways holds its banner from the start of the animation.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM210/WildAwards.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw::QIM210 {
namespace {

void OnStateStart(Previous<&Animate::OnStateStart> previous, Animate& self, State* lastState) {
    previous(self, lastState);
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    // Here any next stage rules the banner out, whereas the win cycle rules it out only for
    // "Bonus".
    if (!act.nextStageKey && act.ways && AnyWildAwardWithoutWays(game, act)) ShowWildAwardBanner(game);
}

// A held wild reports its movie as still playing until it has played to its end, as the earlier drawing does.
bool DrawSymbolMovieAtPosition(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment,
                               std::string_view name, std::optional<int> layer) {
    HeldWilds& held = self.Ext<HeldWilds>();
    // The held wilds come back through this function once the pass over the cells is over. Holding
    // is off by then, so they go on to the earlier drawing instead of being queued again.
    if (!held.holding || !IsWildMovie(name)) return previous(self, reel, segment, name, layer);
    held.wildsToRender.push_back({reel, segment, std::string(name)});
    return !self.game.Stage->MovieIsDone(name);
}

// Awards count from 1, and the empty check must come before the first one is read. A credit-value
// award in first place, or alone, gives false; another award followed by a credit-value award
// gives true.
bool ValuesOverWilds(const Act& act) {
    if (act.awards.empty() || act.awards[1].outcomeType == "ScatterTallex") return false;
    for (int index = 2; index <= act.awards.size(); ++index)
        if (act.awards[index].outcomeType == "ScatterTallex") return true;
    return false;
}

void DrawValueOverWild(Animate& self, const HeldWild& wild) {
    Game& game = self.game;
    // An empty value needs no check here, since DrawScatterNumber draws nothing for it.
    const std::string& value = game.Utility().Ext<ScatterTallexStage>().VisibleWYSIWYG.At(wild.reel, wild.segment);
    const CellPoint& cell = ActiveSettings(game).Cell(wild.reel, wild.segment);
    double scale = 1;
    Point offset{0, 0};
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.zoomScale.value_or(1);
        // One above the higher of the two layers, so that a zoomed wild's value is not covered by
        // the bezel: layers 10 and 20 give 21, and the value is passed 22.
        layer = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
        offset = self.GetOffset(wild.reel, wild.segment, scale, scale);
    }
    // The scale is passed even when it is 1, because DrawScatterNumber ignores offsets that come
    // without one. It shifts a zoomed value by the cell last drawn through Symbol, not by the reel
    // given here.
    game.Symbol->Ext<ScatterTallexSymbol>().DrawScatterNumber(value, wild.reel, cell.x, cell.y, layer + 1, scale, scale, offset.x,
                                                              offset.y);
}

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    Game& game = self.game;
    // Whether values are shown is settled once, before the pass starts, and holds for every wild
    // of the frame.
    HoldWildsDuring(
        game, self.Ext<HeldWilds>(), [&] { previous(self); },
        [&, values = ValuesOverWilds(game.CurrentAct())](const HeldWild& wild) {
            // The movie comes first and its value straight after, so each value is handled
            // together with its own wild.
            self.DrawSymbolMovieAtPosition(wild.reel, wild.segment, wild.movie);
            if (values) DrawValueOverWild(self, wild);
        });
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.DrawSymbolMovieAtPosition.Wrap(DrawSymbolMovieAtPosition);
    animate.ProcessAnimations.Wrap(ProcessAnimations);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM210
