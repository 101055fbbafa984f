#pragma once

#include <optional>
#include <string_view>

#include "common/Transition/Components.h"
#include "core/Maybe.h"

namespace rw {

struct BranchState;
struct Condition;
struct Transition;

// The retrigger pop-ups, each as the components that come before its texts.
struct RetriggerParts {
    Components addSpins, addSpinsWithCap, addOneSpin, limitReached;
    // The font of the cap's number.
    std::string_view capFont = "SmallRetriggerFont";
    // Where given, the texts fade by the PRESENTATION keys of this prefix (FADEIN, FADEIN_DURATION, FADEOUT, ...).
    Maybe<std::string_view> fadePrefix;
};

// Puts the texts after the parts, each at its settings point where the settings give one (the spins added at
// `retriggerFont`; the cap at `retriggerLimitFont`, and the spins left under it at `retriggerCapFont`), and makes the four
// lists the transition's RetriggerComponents: what SetUpRetriggerComponents does with the pop-ups that it chooses.
void SetRetriggerComponents(Transition& transition, RetriggerParts parts);

// The retrigger transition of the four lists that SetUpRetriggerComponents has made, chosen by GetRetriggerBranch.
Ref<BranchState> RetriggerOfComponents(Transition& transition, const Ref<Condition>& done, std::optional<Ref<Condition>> swap);

// A pop-up movie at the anchor below, on the layer "Retrigger".
Ref<Component> RetriggerMovie(Transition& transition, std::string_view movie);

// Where the pop-ups stand: the top cell of reel 1, the origin before the settings have cells.
Point RetriggerCorner(Game& game);
PointValues RetriggerAnchor(Game& game);

}  // namespace rw
