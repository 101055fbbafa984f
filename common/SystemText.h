#pragma once

#include <string>
#include <string_view>

#include "common/Library/Stage.h"
#include "core/Functor.h"
#include "core/Money.h"
#include "host/Results.h"

namespace rw {

// The named writers of the message areas, called by the game flow at fixed points of a spin. Each writes the current stage's record.
struct SystemTextUpdate : Kind<SystemTextUpdate> {
    using Kind::Kind;

    HOOK(BetMessage, void());
    HOOK(NewBet, void());
    HOOK(GameOver, void());
    HOOK(GameOverWinCycle, void());
    HOOK(ShowLines, void());
    // A layer may ask for the act's whole win; the common writer shows the amount that it is given.
    HOOK(ShowTotalWin, void(const Money& win, bool wholeActWin));
    HOOK(ShowWin, void(const host::Award& award, int line, const Tint& color));
    HOOK(PickBonusAwarded, void());
    HOOK(BonusSelectAwarded, void());
    HOOK(JackpotAwarded, void());
    HOOK(FGAwarded, void());
    HOOK(FGRetriggered, void());
    HOOK(FGCounter, void());
    HOOK(ReturnFromBonus, void());
    HOOK(Clear, void(std::string_view area));
    HOOK(ClearAll, void());
};

// `game.SystemText`: what the three message areas of the current stage say. Game code stores lines; the platform draws them.
struct SystemText : Kind<SystemText> {
    using Kind::Kind;

    static constexpr std::string_view Left = "left", Center = "center", Right = "right";

    HOOK(SetMessage, void(std::string_view text, std::string_view area, const Tint& color));
    // "Playing 20 lines for 1.00".
    HOOK(BetMessage, std::string());
    // The bet message that BetMessage starts as, where a platform has one of its own; families replace it.
    HOOK(BetMessageDef, std::string());
    // The money text of the amounts that platforms hand to their message keys, with a currency abbreviation.
    HOOK(MoneyFormatFunc, std::string(const Money& amount, std::string_view currency));

    Owned<SystemTextUpdate> Update;
};

// Writes a message area through the setter in force.
void Say(Game& game, std::string_view area, std::string_view text, const Tint& color = {});
// The active paylines that the act's awards pay: a line listed by two awards counts twice.
int WinningLines(Game& game, const host::Act& act);

}  // namespace rw
