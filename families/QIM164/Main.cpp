// The family's shared rules: a value symbol wears its reel's amount, and the art that says whether it has one.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {

namespace {

// The amount's font and its fixed depth, above the symbols.
constexpr std::string_view AmountFont = "CreditAward";
constexpr int AmountDepth = 5;

}  // namespace

Money ReelValue(Game& game, int reel) {
    host::Act* const act = game.FindCurrentAct();
    if (!act) return Money(0);
    const std::optional<List<Money>>& values = act->Ext<ReelValues>().wilds;
    return values ? values->ValueOr(reel, Money(0)) : Money(0);
}

bool IsValueSymbol(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "WYSIWYG");
}

std::string ValueSymbolName(Game& game, int symbol, int reel) {
    if (!IsValueSymbol(game, symbol)) return game.Stage->GetSymbolName(symbol);
    const ValueSymbolArt& art = game.Ext<ValueSymbolArt>();
    return ReelValue(game, reel) > 0 ? art.wysiwygName : art.wildName;
}

void DrawAmount(Game& game, int reel, double x, double y, double scaleX, double scaleY) {
    const Money value = ReelValue(game, reel);
    if (!(value > 0)) return;
    const Settings& settings = *game.Settings2;
    game.Slot->DrawString(AmountFont, game.SHORTNUM_FORMAT(value), x, y, AmountDepth, Align::Center, {},
                          settings.horizontalSymbolScale * scaleX, settings.verticalSymbolScale * scaleY);
}

}  // namespace rw
