// The collect to pick's meter, CollectionMeterObject: the framework's meter, placed from the scene tags.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Position(Game& game) {
    PlaceFromScenes(game, PickMeterOf(game), PickMeterOf(game)._id);
}

// The letters, not the meter's movie: a spin that completes the word may end before its complete intro has played.
bool IsComplete(Game& game) {
    return PickMeterOf(game)._completed;
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    const std::string id = CollectionString(game, "", "METER_ID");
    collection.CollectionMeterObject = MakeCollectionMeter(game, id, CollectionInt(game, id, "NUM_ELEMENTS"));
    game.Ext<PickCollection>().IsComplete = IsComplete;
    InstallPositionCollection(game, Position);
}

const Module module{"CollectionImplementations/CollectToPick/Meter", Load};

}  // namespace
}  // namespace rw
