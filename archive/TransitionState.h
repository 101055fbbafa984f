#pragma once

#include <optional>

#include "common/TransitionState.h"

// What the older generation's transitions have beyond the current types.
namespace rw {

// `game.Transition->Ext<ArchivedTransition>()`.
struct ArchivedTransition : Extension<Transition> {
    using LimitPredicate = Body<Game, bool()>;
    // A branch over the two pop-ups of a retrigger: the limit's when the predicate answers true as the branch is entered,
    // else the added spins'. It draws on the layer Retrigger and leads to "freeSpinMeterRollup".
    HOOK(Retrigger, Ref<BranchState>(const LimitPredicate& limitPredicate, const Ref<ComponentList>& freeSpins,
                                     const Ref<ComponentList>& limit, const Ref<rw::Condition>& done,
                                     std::optional<Ref<rw::Condition>> swap));
};
ArchivedTransition& ArchivedTransitionOf(Game& game);

// `branch.Ext<RetriggerLimit>()`: the retrigger branch's predicate, which chooses its list in place of the branch's chooser.
struct RetriggerLimit {
    ArchivedTransition::LimitPredicate limitPredicate;
};

}  // namespace rw
