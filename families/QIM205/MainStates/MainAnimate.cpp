// The animate state plays on the intro's animation layer, shows the capture's win banner, and plays the "Scatter" variants
// of the captured majors' and the wilds' movies. In the main stage only: the free games' copy keeps the framework's.
#include <optional>
#include <utility>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "core/Maybe.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

// The layer in force before the state began.
struct SavedLayer {
    Maybe<int> SymbolAnimation;
};

void OnStateStart(Previous<&Animate::OnStateStart> previous, Animate& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    // In another stage nothing is saved, so the end of the state has no layer to restore.
    if (game.StageName() != "Main") return;
    // The layer must be read before the next line overrides it, or the end of the state would put
    // back the intro's layer.
    self.Ext<SavedLayer>().SymbolAnimation = game.Layer("SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_Intro"));
    // The current award is the fallback. During a capture the first capture award of the act takes
    // its place, and with neither there is no banner call.
    const host::Award* award = game.CurrentAward();
    if (CaptureFlagsOf(game).Capture)
        for (const host::Award& candidate : game.CurrentAct().awards)
            if (IsCaptureAward(game, candidate)) {
                award = &candidate;
                break;
            }
    if (award) self.Ext<CaptureAnimate>().CycleWinBanner(*award);
}

void OnStateEnd(Previous<&Animate::OnStateEnd> previous, Animate& self, State* next) {
    previous(self, next);
    // The exchange empties the record as it reads it, so an old layer cannot be restored twice.
    if (const std::optional<int> layer = std::exchange(self.Ext<SavedLayer>().SymbolAnimation, std::nullopt))
        self.game.LYT.Set("LAYERS.SymbolAnimation", *layer);
}

void CycleWinBanner(Animate& self, const host::Award& award) {
    BannerManager& banners = *self.game.BannerManager;
    if (CaptureFlagsOf(self.game).Capture) return banners.SetWinBanner(&award);
    // Outside a capture, a count above zero means a win banner is still up: the rotation is
    // released and moved on. At zero the banners are left as they are.
    if (banners.WIN_BANNER_QTY > 0) {
        banners.frozen = false;
        banners.Next();
    }
}

std::optional<std::string> ScatterVariant(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    const CaptureFlags& flags = CaptureFlagsOf(game);
    if (!movie || !flags.Capture || game.StageName() != "Main") return movie;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    // With captureMajor "HP2", a cell whose movie is "HP2" plays "HP2Scatter", while "HP3" keeps
    // its name unless its symbol is wild. When AllScatter is set, every cell that has a movie
    // takes the suffix.
    if (flags.AllScatter || *movie == CaptureOf(game.Utility()).captureMajor || (symbol && game.Symbol->Attr(*symbol, "Wild")))
        *movie += "Scatter";
    // The check comes after the suffix, so a missing variant leaves the cell without a movie
    // instead of falling back to the plain one.
    if (!game.Stage->MovieExists(*movie)) return {};
    return movie;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.GetMovieForPosition.Wrap(ScatterVariant);
    animate.Ext<CaptureAnimate>().CycleWinBanner = CycleWinBanner;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
