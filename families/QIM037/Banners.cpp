// The family's banner lists.
#include "common/Game.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

void Load(Game& game) {
    SetFamilyBanners(game, ScreenFamily::QIM037);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
