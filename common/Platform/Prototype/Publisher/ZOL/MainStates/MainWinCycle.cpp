// During a main-stage celebration the topper and the top screen celebrate too; the bonus win cycle keeps its own copy.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// Plays in a loop: rewound on the surface that draws it once it is done.
void Loop(Surface& surface, std::string_view movie, const PanelPoint& at, int layer) {
    surface.DrawMovie(movie, at.x, at.y, layer, 1, 1, {}, nullptr);
    if (surface.MovieIsDone(movie)) surface.RewindMovie(movie);
}

void DoCelebration(Previous<&WinCycle::DoCelebration> previous, WinCycle& self) {
    previous(self);
    Game& game = self.game;
    const PanelPoint background = ActiveSettings(game).background.value_or(PanelPoint{});
    Loop(*game.DigitalTopper, "BigWinBannerTopper", {}, game.Layer("Banners"));
    Loop(*game.DigitalTopper, "CelebrationTopper", background, game.Layer("Celebration"));
    Loop(*game.Top, "CelebrationTop", background, game.Layer("Celebration"));
}

void Load(Game& game) {
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) winCycle->DoCelebration.Wrap(DoCelebration);
}

const Module module{"Platform/Prototype/Publisher/ZOL/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
