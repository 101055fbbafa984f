// Symbols show the art of their colour's stake; a switched-off colour's symbols, whose names end in its stake of 0, lie under
// their overlay at rest and while they spin.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> OffColorOverlay(StageUtility& self, int, int, int symbol) {
    const std::string name = self.game.Stage->GetSymbolName(symbol);
    if (name.find('0') == std::string::npos) return std::nullopt;
    return name + "Overlay";
}

// The stage's name carries the stake, where the cell's stored name does not.
std::string StakedSprite(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    return game.Stage->GetSymbolName(game.Utility().SymbolAttr()[reel][segment].index);
}

// The overlays' layer at rest, whatever the layout's symbol layers.
constexpr int OverlayLayer = 4;

// Nothing is drawn above or below the window. A cell's overlay goes first, on its own layer, then its symbol.
void DrawAtRest(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!cells[reel][segment].show) continue;
            const std::string sprite = self.GetSpriteForSegment(reel, segment);
            if (sprite.find('0') != std::string::npos) game.Symbol->Draw(reel, segment, sprite + "Overlay", OverlayLayer, std::nullopt);
            game.Symbol->Draw(reel, segment, sprite, std::nullopt, std::nullopt);
        }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawReelSymbolOverLay = OffColorOverlay;
    main.DrawSymbols->exec = DrawAtRest;
    main.DrawSymbols->GetSpriteForSegment = StakedSprite;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
