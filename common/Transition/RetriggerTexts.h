#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/Transition/Components.h"

namespace rw {

struct Transition;

// The texts of the retrigger pop-ups, read as they are drawn: the spins that the act adds, the bonus stage's spin cap, and
// the spins left under it.
std::string RetriggerSpins(Game& game);
std::string CapText(Game& game);
std::string SpinsUnderCap(Game& game);

// A text of the retrigger pop-up at a placement of the settings, with the placement's alignment ("center" without one), on
// the layer `Retrigger`.
Ref<Component> PlacedText(Transition& transition, std::string_view font, Word text, const std::optional<PanelPoint>& place);

}  // namespace rw
