#pragma once

#include <string>

#include "features/TUMBLING/Tumbling.h"

// QIM130 silences the main stage's voices after each explosion, tints the transition envelopes black and shows the
// retrigger limit from fifty free games. The free games keep the pack's explosion and the framework's celebration.
namespace rw::QIM130 {

// What the game keeps on the main states that it changes, and so on their bonus copies, which take it back.
struct EarlierExplodeEnd {
    BodyOf<&State::OnStateEnd> game_OnStateEnd;
};
struct EarlierCelebration {
    std::string CelebrationMovie;
};

}  // namespace rw::QIM130
