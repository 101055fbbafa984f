// A value symbol explodes with its own art's movie. No amount shows while the symbols explode, on the exploding cells or on
// those that stay, and the return from the free games ends with the first explosion.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

std::optional<std::string> ValueExplode(Explode& self, int reel, int segment, std::optional<bool>) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = Cat(ValueSymbolName(game, *symbol, reel), "Explode");
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void HideAmounts(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.Utility().returnFromBonus = false;
    game.Ext<ValueSymbolArt>().DrawWysiwygNumbers = false;
}

void ShowAmounts(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Ext<ValueSymbolArt>().DrawWysiwygNumbers = true;
}

void Load(Game& game) {
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    explode.GetMovieForPosition = ValueExplode;
    explode.OnStateStart.Wrap(HideAmounts);
    explode.OnStateEnd.Wrap(ShowAmounts);
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
