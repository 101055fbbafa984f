// The typed ways to each implementation's meter, and the steps that several implementations share.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

#include "common/Library/Stage.h"
#include "common/TransitionState.h"

namespace rw {

namespace {

// Looks up each implementation's meter, failing with a message when the layout has not made it,
// and holds steps that implementations share. The pick, multiplier and tiered forms all use
// CollectionMeterObject, read as the type each expects, while the spelling and stack meters have
// members of their own. The two pick hooks alter the bonus: one puts collecting into award
// parsing, the other turns the finish transition into the pick.
CollectionMeter& Required(const Ref<CollectionMeter>& meter, std::string_view name) {
    if (!meter) Fail("the collection meter {} has not been made: the layout chooses another implementation", name);
    return *meter;
}

template <class T>
T& RequiredObject(Game& game) {
    const Ref<Object>& object = CollectionOf(game).CollectionMeterObject;
    if (!object) Fail("the collection meter CollectionMeterObject has not been made: the layout chooses another implementation");
    return object->As<T>();
}

// Without a retrigger, a complete meter takes the bonus into the pick in place of the transition out of it.
std::string PickTransition(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    PickCollection& pick = game.Ext<PickCollection>();
    // A retrigger is tested first, so a complete meter waits for the end of the bonus. Otherwise
    // the earlier transition does not run at all, and its result gives way to PICK_TRANSITION.
    if (transition == "Retrigger" || !pick.IsComplete()) return previous(self, transition);
    game.CurrentAct().nextStageKey.reset();
    game.Stage->StopSound("Underscore");
    game.BonusUtility->UnderscoreVoice = {};
    return pick.PICK_TRANSITION;
}

}  // namespace

void LoadMainSide(Game& game, std::string_view meterModule, void (*reset)(Game& game)) {
    game.Load(meterModule);
    HookMainStageStart(game, reset);
}

CollectionMeter& BonusSpellingMeterOf(Game& game) {
    return Required(CollectionOf(game).BonusSpellingMeter, "BonusSpellingMeter");
}

CollectionMeter& PickMeterOf(Game& game) {
    return RequiredObject<CollectionMeter>(game);
}

CollectionMeter& MultiplierMeterOf(Game& game) {
    return RequiredObject<CollectionMeter>(game);
}

TieredCollection& TieredCollectionOf(Game& game) {
    return RequiredObject<TieredCollection>(game);
}

CollectionMeter& StackCollectionOf(Game& game) {
    return Required(CollectionOf(game).StackCollection, "StackCollection");
}

void HookCollectThenDecide(Game& game, const BodyOf<&ParseAwards::DetermineNextState>& decide) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    // Saved before the replacement, because CollectThenDecide calls the saved decision. Saved
    // afterwards, or hooked twice on one ParseAwards, it would call itself without end.
    parse.Ext<CollectionParseAwards>().CTFG_DetermineNextState = parse.DetermineNextState.Get();
    parse.DetermineNextState = decide;
}

void HookPickTransition(Game& game) {
    game.Ext<PickCollection>().PICK_TRANSITION = CollectionString(game, "", "PICK_TRANSITION");
    game.BonusUtility->finishAct->HandleTransition.Wrap(PickTransition);
}

double CollectionMultiplier(Game& game) {
    const CollectionAct* const fields = game.CurrentAct().FindExt<CollectionAct>();
    // The act's extension, its record and the multiplier may each be absent, so they are tested
    // from the outside in before the value is read.
    if (!fields || !fields->collection || !fields->collection->multiplier)
        Fail("act {} has no \"collection.multiplier\", which a completed multiplier meter takes", game.Utility().CurrentAct);
    return *fields->collection->multiplier;
}

}  // namespace rw
