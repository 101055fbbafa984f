// The explosion of a mystery act: the reveal movie stays on its last frame once played, and with the layout's switch the
// symbols explode silently unless the side bet is on.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Host.h"

namespace rw {
namespace {

bool DrawRevealMovie(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const AssetProperties properties = game.Symbol->GetAnimationProperties(self.revealAnimation);
    const CellPoint& cell = settings.reel[reel][segment];
    game.Stage->DrawMovie(self.revealAnimation, cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y, 3,
                          properties.scaleX, properties.scaleY);
    return game.Stage->MovieIsDone(self.revealAnimation);
}

std::string GetExplodeSoundForSymbolType(Explode& self, int symbol, std::optional<bool>) {
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.EXPLODE_SOUND_ONLY_FOR_FEATURE") && !game.host.control->IsFeatureEnabled()) return {};
    return Cat(game.Stage->GetSymbolName(symbol), "Explode");
}

void Load(Game& game) {
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    explode.DrawRevealMovie = DrawRevealMovie;
    explode.GetExplodeSoundForSymbolType = GetExplodeSoundForSymbolType;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
