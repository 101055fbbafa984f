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

    // The state to enter: the running transition, else the stage's state of that name.
    HOOK(DeriveNextState, Ref<State>(std::string_view name));
    // The stage's banner list afresh, and its meters and message lines on entry.
    HOOK(SetBannerMessages, void(GameStage& previousStage));
    HOOK(SetMeterPanelMessages, void(GameStage& previousStage));
};

}  // namespace rw
