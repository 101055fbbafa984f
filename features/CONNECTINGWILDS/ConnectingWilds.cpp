// What the connecting wilds' modules share: the layout section and the act's connection.
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/Error.h"

namespace rw {

const Tree& ConnectingWildsConfig(Game& game) {
    return game.LYT.Find("FEATURE.CONNECTING_WILDS");
}

WildConnections* ConnectionsOf(Game& game) {
    ConnectingAct* const act = game.CurrentAct().FindExt<ConnectingAct>();
    if (act && act->WildConnections) return &*act->WildConnections;
    if (game.InBonus()) return nullptr;
    Fail("act {} of the Main stage has no \"WildConnections\", which the connecting wilds read", game.Utility().CurrentAct);
}

}  // namespace rw
