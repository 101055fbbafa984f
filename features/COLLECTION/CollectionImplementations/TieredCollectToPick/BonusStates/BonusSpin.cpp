// Each free spin collects into the current tier as the reels stop and then presents in the animate state, which the
// `collect` event holds until every tier has finished collecting.
#include "common/Library/ShadowState.h"
#include "common/MainStates/Spin.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

std::string CollectBeforeDeciding(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    TieredCollection& record = TieredCollectionOf(self.game);
    record.CollectSymbols();
    std::string next = previous(self);
    return record.CollectedThisSpin() ? "animate" : next;
}

// A spin that collected is presented by the animate state: award parsing prepares that state rather than another, so that
// its win reaches the meters once, as the animate state ends.
std::string AnimateWhenCollected(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    std::string next = previous(self, awards);
    return TieredCollectionOf(self.game).CollectedThisSpin() ? "animate" : next;
}

bool AllCollectingDone(ShadowEvent& self) {
    return TieredCollectionOf(self.game).allCollectingDone;
}

void StartCollect(ShadowEvent& self) {
    TieredCollectionOf(self.game).allCollectingDone = false;
    self.SetExitCondition(AllCollectingDone);
}

void UpdateCollect(ShadowEvent& self) {
    TieredCollection& record = TieredCollectionOf(self.game);
    if (!record.Current().IsCollectionDone()) return;
    if (std::exchange(record.nextTierDue, false)) {
        record.Current().CollectSymbols();
    } else if (record.Current().IsComplete() && record.currentTier < record.tiers.size()) {
        ++record.currentTier;
        record.nextTierDue = true;
        record.Current().Activate();
    } else {
        record.allCollectingDone = true;
    }
}

void Load(Game& game) {
    game.BonusStates.spin->DetermineNextState.Wrap(CollectBeforeDeciding);
    game.BonusUtility->parseAwards->DetermineNextState.Wrap(AnimateWhenCollected);
    const Ref<ShadowEvent> collect = game.ShadowState->SynchronizedStateEvent("animate", BonusOnly);
    if (!collect) Fail("the bonus stage has no \"animate\" state for the tiered collection to hold");
    collect->OnStateStart = StartCollect;
    collect->OnStateUpdate = UpdateCollect;
    game.BonusStates.Ext<TieredCollectionStates>().collect = collect;
}

const Module module{"CollectionImplementations/TieredCollectToPick/BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
