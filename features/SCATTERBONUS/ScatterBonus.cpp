// The suffix rule that the pack's movie and sound choices share.
#include "features/SCATTERBONUS/ScatterBonus.h"

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {

std::optional<std::string> ScatterBonusName(Game& game, int symbol, std::string_view table) {
    GameStage& stage = *game.Stage;
    // The basic type is compared, so a variant of the bonus symbol counts too; a negative symbol
    // is turned away before any lookup.
    if (symbol < 0 || stage.GetBasicSymbolType(symbol) != stage.GetBonusSymbol()) return std::nullopt;
    const bool intoBonus = game.CurrentAct().nextStageKey == "Bonus";
    const std::string suffix =
        LayoutScenes(game).GetSceneString(Cat("GAME_FEATURE.SCATTERBONUS_CONFIG.", table), intoBonus ? "BONUS" : "SCATTER");
    // The suffix joins the symbol's own name, not its basic type's, so variants keep separate
    // movies and sounds.
    return Cat(stage.GetSymbolName(symbol), suffix);
}

}  // namespace rw
