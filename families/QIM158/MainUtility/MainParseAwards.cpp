// Every win goes from the parse straight to the animation, credited and counting up at once; the win sound is the colour's
// whose visible symbols weigh most at their stakes, winning or not.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

std::string AlwaysAnimate(ParseAwards&, ParseAwards::Awards&) {
    return "animate";
}

// On the pre-show's road the win cycle credits the win, as it does in every game; crediting it here too would pay it twice.
void CreditAtOnce(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (ShowsPreShow(game)) return;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    utility.credits += win;
    game.RollupPlayer->Start(win, utility.GetBet(), std::nullopt);
    game.MainUtility->winMeter += win;
}

// Ties keep the lower colour; with nothing weighed the sound is colour 1's.
int HeaviestColor(ParseAwards& self, ParseAwards::Awards&) {
    Game& game = self.game;
    ColorBet& bet = ColorBetOf(game);
    std::array<long long, 6> totals{};
    for (const List<int>& reel : game.Utility().VisibleSymbols)
        for (const int symbol : reel)
            if (const int color = GetColor(game, symbol); color > 0)
                totals[color] += static_cast<long long>(ColorBet::symbolDefaultValues[symbol]) * bet.Color(color).value;
    int heaviest = 1;
    for (int color = 2; color <= 5; ++color)
        if (totals[color] > totals[heaviest]) heaviest = color;
    return heaviest;
}

std::string ColorWinSound(ParseAwards&, int color) {
    return Cat("WinSoundColor", color);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState = AlwaysAnimate;
    parse.HandleAnimate.Wrap(CreditAtOnce);
    parse.GetWinningSymbolSoundType = HeaviestColor;
    parse.GetWinSoundForSymbolType = ColorWinSound;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
