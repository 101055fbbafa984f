// A free-games trigger of the main stage leads from the animate state into the pick of the free games on the reels, with
// no win cycle before it; the bonus stage's copy goes on as the framework's. While the state lasts, whatever draws on the
// symbol animation layer draws on the layout's intro layer instead, where it has one.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM183 {
namespace {

std::string GetNextState(Previous<&Animate::GetNextState> previous, Animate& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && game.CurrentAct().nextStageKey) return "pickFGBonusLoop";
    return previous(self);
}

// A super stack's movie sets the zoom time, where the stacks pack has drawn one; else the longest of the cells' movies.
std::string GetLongestMovie(Previous<&Animate::GetLongestMovie> previous, Animate& self, const host::Award* award) {
    const std::optional<List<SuperStack>>& stacks = self.game.Utility().stackMovies;
    if (stacks && !stacks->empty())
        if (SuperStackAnimate* const super = self.FindExt<SuperStackAnimate>(); super && super->GetSuperStackMovie)
            if (std::string movie = super->GetSuperStackMovie(stacks->front()).name; SymbolSurface(self.game).MovieExists(movie))
                return movie;
    return previous(self, award);
}

// The layer's value outside the state, kept on the state.
struct KeptLayer {
    std::optional<Tree> symbolAnimation;
};

void UseIntroLayer(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    if (game.LYT.Has("LAYERS.SymbolAnimation_Intro")) {
        self.Ext<KeptLayer>().symbolAnimation = game.LYT.Find("LAYERS.SymbolAnimation").Clone();
        game.LYT.Set("LAYERS.SymbolAnimation", game.LYT.Find("LAYERS.SymbolAnimation_Intro").Clone());
    }
    previous(self, previousState);
}

void RestoreLayer(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (std::optional<Tree>& kept = self.Ext<KeptLayer>().symbolAnimation) {
        self.game.LYT.Set("LAYERS.SymbolAnimation", *kept);
        kept.reset();
    }
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.GetNextState.Wrap(GetNextState);
    animate.GetLongestMovie.Wrap(GetLongestMovie);
    animate.OnStateStart.Wrap(UseIntroLayer);
    animate.OnStateEnd.Wrap(RestoreLayer);
    InstallCellZoom(animate);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM183
