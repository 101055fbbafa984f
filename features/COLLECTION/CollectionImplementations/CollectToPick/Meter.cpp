// The collect to pick's meter, CollectionMeterObject: the framework's meter, placed from the scene tags.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Position(Game& game) {
    PlaceFromScenes(game, PickMeterOf(game), PickMeterOf(game)._id);
}

bool IsComplete(Game& game) {
    return PickMeterOf(game).IsComplete();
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
