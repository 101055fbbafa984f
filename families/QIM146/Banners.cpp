// The main stage's banner list; the bonus stage keeps the common one.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->MainBanners = {
        {"1OrMore"}, {"EvenMore"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"RespinsAwarded", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
