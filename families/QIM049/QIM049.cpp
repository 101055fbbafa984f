// What the family's modules share.
#include "families/QIM049/QIM049.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "families/QIM117/QIM117.h"

namespace rw {

SideBetUtility& SideBet(StageUtility& utility) {
    return utility.Ext<SideBetUtility>();
}

bool DrawBonusSymbolMovie(Game& game, int reel, int segment, std::string_view movie, int depth, Point scale, Point shift) {
    Settings& settings = *game.Settings2;
    const BonusSymbolSettings& bonus = settings.Ext<BonusSymbolSettings>();
    // "B1" needs an entry in `symbolOffsets`; only its animation offset may be missing, and that
    // counts as zero.
    const Point offset = settings.symbolOffsets.at("B1").animationOffset.value_or(Point{});
    const CellPoint& cell = settings.reel[reel][segment];
    // `scale` multiplies only the movie's size, not the offsets, so a caller that changes it must
    // choose `shift` to suit.
    game.Stage->DrawMovie(movie, cell.x + offset.x + shift.x, cell.y + offset.y + shift.y, depth,
                          bonus.bonusHorizontalAnimationScale * scale.x, bonus.bonusVerticalAnimationScale * scale.y);
    return !game.Stage->MovieIsDone(movie);
}

std::string FormatFunc(Game& game, const Money& value) {
    if (TournamentEnabled(game)) return game.PUT_COMMAS(game.SOCIAL_CONCISE_FORMAT(value, 4, true, true, false), std::nullopt, false);
    return game.SHORTNUM_FORMAT(value);
}

// A separator moves the pen on by the layout's offset after it, whatever the scale.
void DrawDigitText(StageUtility& self, std::string_view text, double x, double y, int layer) {
    Game& game = self.game;
    const RevealSettings& reveal = game.Settings2->Ext<RevealSettings>();
    // One scale, taken from the whole text, serves all its characters.
    const Point scale = self.Ext<MysteryDrawing>().GetNumberMovieScale(text);
    // With a layout offset of 2 and a symbol width of 130, this gives 2 * 130 / 65 = 4.
    const double shift = LayoutScenes(game).GetSceneFloat("GAME_MTALLEX", "SYMBOL_OFFSET") * reveal.mysterySymbolWidth / 65;
    double pen = x;
    for (const char c : text) {
        const DigitMovie digit = DigitMovieOf(reveal, c);
        DrawDigitMovie(game, digit.movie, pen, y, layer, scale);
        // At a horizontal scale of 0.5 and a shift of 4, an advance of 20 moves the pen by 10, or
        // by 14 for a separator.
        pen += digit.advance * scale.x + (digit.separator ? shift : 0);
    }
}

}  // namespace rw
