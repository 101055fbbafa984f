#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// Family QIM164: tumbling reels whose value symbols show the credit amount of their reel.
namespace rw {

// What the host adds to an act: `act.Ext<ReelValues>()`, per reel from 1, the credits in cents that its value symbols show.
struct ReelValues {
    Maybe<List<Money>> wilds;
};

// The art of a value symbol, from the layout: with an amount, and on a reel whose amount is 0.
struct ValueSymbolArt : Extension<Game> {
    std::string wysiwygName, wildName;
    // False while the explosion runs: no amount is drawn.
    bool DrawWysiwygNumbers = true;
};

// The family's settings: where a smart movie and an amount sit in their cell.
struct ValueSettings : Extension<Settings> {
    Point smartOffset, WysiwygOffset;
};

// The resting drawer that the family's replaced on the main stage, which the free games keep:
// `game.MainUtility->Ext<ValueDrawers>()`.
struct ValueDrawers : Extension<StageUtility> {
    Ref<DrawSymbols> common_DrawSymbols;
};

// `GetSymbolNameHelper` of the win cycle: the prefix of a cell's win movie.
struct ValueWinCycle : Extension<State> {
    HOOK(GetSymbolNameHelper, std::string(int symbol, int reel));
};

// The current act's amount of the reel; 0 where the act gives none.
Money ReelValue(Game& game, int reel);
bool IsValueSymbol(Game& game, int symbol);
// A value symbol's art by its reel's amount; any other symbol's own name.
std::string ValueSymbolName(Game& game, int symbol, int reel);
// The amount of the reel at a point, at the settings' symbol scales times these.
void DrawAmount(Game& game, int reel, double x, double y, double scaleX = 1, double scaleY = 1);

}  // namespace rw
