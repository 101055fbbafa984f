// Off the phone the wave band loops over the background, behind the reels.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "games/QIM180/QIM180.h"

namespace rw::QIM180 {
namespace {

void DrawBand(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    const WaveBand* const band = CurrentBand(game);
    if (!band) return;
    game.Stage->DrawMovie(BandMovie, band->x, band->y, game.Layer("BackgroundAnimation"), band->ScaleX(), band->ScaleY());
    RewindMovieCheck(*game.Stage, BandMovie);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawBand);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM180
