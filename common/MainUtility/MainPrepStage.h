#pragma once

#include "common/Library/State.h"
#include "core/Functor.h"

namespace rw {

struct GameStage;
struct StageUtility;

// `PrepStage` of a stage record, which the host calls during every stage swap, in the new stage: it does the stage's entry
// bookkeeping and gives the state to run there, the running transition when there is one.
struct PrepStage : Functor<PrepStage, Ref<State>(StageUtility& utility, GameStage& previousStage)> {
    using Functor::Functor;

    // The running transition, else the stage's state of that name.
    HOOK(DeriveNextState, Ref<State>(std::string_view name));
    HOOK(SetBannerMessages, void(GameStage& previousStage));
    // Carries the meters of the stage left into this one's, and sets the message lines.
    HOOK(SetMeterPanelMessages, void(GameStage& previousStage));
};

}  // namespace rw
