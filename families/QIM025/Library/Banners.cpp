// The number of lines played stands over the lines banner.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

constexpr std::string_view LinesBanner = "PlayingXXXLines";

// The host counts bet levels from 0 here; the banner fades in with the banner manager.
void DrawLinesPlayed(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    previous(self);
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner || banner->tag != LinesBanner) return;
    GameStage& stage = *game.Stage;
    stage.DrawString("Banner", std::to_string(stage.GetLinesInBetLevel(stage.GetBetLevel() - 1)), 0, 0, game.Layer("Banners"),
                     Align::Center, Surface::GenerateColor(self.alpha, 1, 1, 1), 1, 1);
}

void Load(Game& game) {
    game.BannerManager->Draw.Wrap(DrawLinesPlayed);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
