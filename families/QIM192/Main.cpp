// The family's start-up: the music player, the main stage's empty stack list and its reel range.
#include "common/Game.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {

StackReels& RangeOf(StageUtility& utility) {
    return utility.Ext<StackReels>();
}

TriggerRecord& TriggerOf(Game& game) {
    return game.Ext<TriggerRecord>();
}

ReelDim& DimOf(Game& game) {
    return game.Ext<ReelDim>();
}

namespace {

void Load(Game& game) {
    game.Load("MainUnderscorePlayer");
    StageUtility& main = *game.MainUtility;
    main.stackMovies.emplace();
    StackReels& range = RangeOf(main);
    range.startReel = 1;
    range.endReel = 5;
    UnderscorePlayerOf(game).Init();
    TriggerOf(game) = {};
    DimOf(game) = {};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
