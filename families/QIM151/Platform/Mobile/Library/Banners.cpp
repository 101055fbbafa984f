// The phone's two-column banners: the win banner's count stays until the next spin.
#include "common/Game.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    InstallTwoColumnBanners(game, true);
}

const Module module{"Platform/Mobile/Library/Banners", Load};

}  // namespace
}  // namespace rw::QIM151
