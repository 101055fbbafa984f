// Symbols at rest: an "Idle" symbol always shows its looping movie on the HP1 layer, any other its static sprite. The common
// drawer's symbols above and below the reels, and its overlay, are not drawn.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

constexpr std::string_view Id = "QIM151.DrawSymbols";

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    GameStage& stage = *game.Stage;
    Symbol& symbol = *game.Symbol;
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!cell.show) return;
        const std::string sprite = self.GetSpriteForSegment(reel, segment);
        if (symbol.Attr(stage.GetBasicSymbolType(cell.index), "Idle")) {
            if (!symbol.Animate(reel, segment, Cat(sprite, "Idle"), false, game.Layer("HP1"), std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt))
                symbol.Rewind(reel, segment, sprite, "Idle");
        } else {
            symbol.Draw(reel, segment, sprite, std::nullopt, 1.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
    });
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawSymbols = extendWithId(main.DrawSymbols, Id);
    main.DrawSymbols->exec = Draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw::QIM151
