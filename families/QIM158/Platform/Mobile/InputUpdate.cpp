// The spin button is round, and refuses to spin while nothing is staked: it opens the colour pop-up instead.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "families/QIM158/QIM158.h"

namespace rw {

// Comparing squares avoids a root, and the rim counts as inside, unlike the edges in Hit: offsets
// of 3 and 4 with a radius of 5 give 25 against 25 and pass.
bool InCircle(const Circle& circle, Point point) {
    const double dx = point.x - circle.x, dy = point.y - circle.y;
    return dx * dx + dy * dy <= circle.r * circle.r;
}

namespace {

// The wrapped check decides only in a tournament; otherwise a release inside the circle with
// something staked is what starts a spin. The starting pop-up is asked about first and blocks both
// ways.
bool PressedWithStake(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self) {
    Game& game = self.game;
    ColorBet& bet = ColorBetOf(game);
    if (bet.ShowStartingPopup) return false;
    if (TournamentEnabled(game)) return previous(self);
    if (!game.Input->GetMouseButtonReleased(MOUSE_LEFT) || !InCircle(PlacesOf(game).spinButton, game.Input->GetMouseCoords())) return false;
    if (bet.calculateBet() > 0) {
        game.Platform->SpinActivityTimer = game.Now();
        return true;
    }
    // Repeated presses with nothing staked stay silent once the pop-up is open.
    if (!bet.PopupEnabled) {
        bet.PopupEnabled = true;
        game.Stage->PlaySound("MenuPopUp", std::nullopt);
    }
    return false;
}

void Load(Game& game) {
    game.Platform->Input->SpinPressed.Wrap(PressedWithStake);
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace
}  // namespace rw
