/*
 * Picks one left message from the act in a fixed order, winning lines first, then ways or capture,
 * then a bare win, and blanks the center; WINLINES is set before its text is said.
 */
#include "common/Platform/Mobile/LinesAndScatter.h"

#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/SystemText.h"

namespace rw {

void SayLinesAndScatter(Game& game, const host::Act& act, bool withScatter) {
    if (const int lines = WinningLines(game, act); lines > 0) {
        game.Stage->SetVarValue("WINLINES", std::to_string(lines));
        Say(game, SystemText::Left, withScatter ? "InGame.WinScatterAndLines" : "InGame.WinLine");
    } else if (!SayWaysOrCapture(game, act) && act.win > 0) {
        Say(game, SystemText::Left, "InGame.WinScatterNoPayout");
    }
    Say(game, SystemText::Center, "");
}

}  // namespace rw
