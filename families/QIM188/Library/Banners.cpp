// The respins-awarded banners carry the number of respins that the act awards.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

// The number goes on after the banner itself has been drawn, so the wrapped call has to come
// first.
void Draw(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    previous(self);
    Game& game = self.game;
    const auto list = self.Banners.find(game.StageName());
    // A stage without a banner list, or a current banner that the list lacks, gives null here, and
    // no number is drawn.
    const Banner* const banner = list == self.Banners.end() ? nullptr : list->second.Find(self.currentBanner);
    if (!banner || (banner->tag != "ReSpinAwarded" && banner->tag != "ReSpinsAwarded")) return;
    const host::Act* const act = game.FindCurrentAct();
    const RespinAct* const respins = act ? act->FindExt<RespinAct>() : nullptr;
    // An act without respin data, or with no awarded count set, shows 0.
    game.Stage->DrawNumber(self.BannerFont, respins ? respins->RespinsAwarded.value_or(0) : 0, 0, 0, game.Layer("Banners"), Align::Center,
                           Color{1, 1, 1, 1});
}

void Load(Game& game) {
    game.BannerManager->Draw.Wrap(Draw);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
