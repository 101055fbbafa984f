#pragma once

#include "common/Game.h"

// QIM034 and QIM035, two games of the cascading family whose free games may be awarded at random. They share their
// settings but for the bonus bezel: QIM035 keeps the family's, with its bezel point and its retrigger scale.
namespace rw {

// The family's settings with the games' differences; with `ownBonusBezel` the bonus stage has its own bezel and neither the
// bezel point nor the retrigger scale is kept.
void LoadRandomAwardSettings(Game& game, bool ownBonusBezel);

}  // namespace rw
