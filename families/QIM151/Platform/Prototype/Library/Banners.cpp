// The development platform's two-column banners: a win banner shows for one frame.
#include "common/Game.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    InstallTwoColumnBanners(game, false);
}

const Module module{"Platform/Prototype/Library/Banners", Load};

}  // namespace
}  // namespace rw::QIM151
