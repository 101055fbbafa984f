#pragma once

#include "common/Game.h"

// QIM010, QIM012 and QIM087 show the logo banner alone in both stages: the banner area never cycles, and no win banner is found.
namespace rw {

void ShowLogoBannerOnly(Game& game);

}  // namespace rw
