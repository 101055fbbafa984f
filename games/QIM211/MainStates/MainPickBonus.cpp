// The pick board: a fixed wait after each reveal releases the next reel, where the family fades the other cells; the lit
// Grobble sits and scales like the credit frame and sounds where it is first drawn; the credit text has its own placement.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/PickBoard.h"
#include "families/QIM151/QIM151.h"
#include "games/QIM211/QIM211.h"

namespace rw {
namespace {

using namespace QIM151;

void DrawRevealedFont(Game& game, int reel, int segment, std::string_view fontBase) {
    Settings& settings = ActiveSettings(game);
    const QIM211::GameSettings::Font& font = settings.Ext<QIM211::GameSettings>().PBFont;
    const Point cell = settings.Ext<PickSettings>().PBReel[reel][segment];
    game.Stage->DrawString(Cat(fontBase, "3"), game.SHORTNUM_FORMAT(CellAmount(game, reel, segment)), cell.x + font.xOffset,
                           cell.y + font.yOffset, BoardLayer, Align::Center, {}, font.xScale, font.yScale,
                           StringOptions({}, font.fontSpace));
}

void DrawRevealedSpriteAndFont(Game& game, int reel, int segment) {
    GameStage& stage = *game.Stage;
    const PickSymbolSet& frame = SymbolSets(game).CreditFrame;
    const Point at = AtSet(game, reel, segment, frame);
    const bool picked = Picked(game, reel, segment);
    if (CellValue(game, reel, segment) > 0) {
        stage.DrawSprite(picked ? "PBCreditLit" : "PBCreditDim", at.x, at.y, BoardLayer, {}, nullptr, frame.x, frame.y);
        PickBonusOf(game).drawRevealedFont(reel, segment, picked ? "PBLit" : "PBDim");
        return;
    }
    if (!picked) {
        stage.DrawSprite("PBGrobbleDim", at.x, at.y, BoardLayer, {}, nullptr, frame.x, frame.y);
        return;
    }
    DrawMovieAt(game, "PBGrobbleLit", reel, segment, frame, true);
    PickLoop& loop = PickLoopOf(game);
    if (loop.grobbleSoundPlayed) return;
    stage.PlaySound("GrobbleLit");
    loop.grobbleSoundPlayed = true;
}

// The picked cell of the latest reel: the reveal while it plays, and the outcome once the font delay has passed, also after
// the reveal has ended, where the revealed form is then drawn over it.
void DrawPickedOutcome(Game& game, int reel, int segment, bool revealing) {
    PickBonus& pick = PickBonusOf(game);
    if (revealing) DrawMovieAt(game, "PickReveal", reel, segment, SymbolSets(game).Reveal, false);
    pick.swapSoundState(SoundState::reveal);
    const double delay = LayoutScenes(game).GetSceneFloat("SOUND", "PICK_BONUS_FONT_REVEAL_DELAY");
    if (game.Now() - game.MainUtility->timer <= delay) return;
    if (CellValue(game, reel, segment) > 0)
        pick.drawRevealedFont(reel, segment, "PBLit");
    else
        pick.drawRevealedSpriteAndFont(reel, segment);
}

// The reel of the latest pick: the picked cell's reveal and outcome; once the reveal has ended, every cell in its revealed
// form, and the next reel released when the layout's delay has passed.
void DrawLatestReel(Game& game, int reel, int segment) {
    PickBonus& pick = PickBonusOf(game);
    const bool picked = Picked(game, reel, segment);
    const bool revealing = !game.Stage->MovieIsDone("PickReveal");
    if (picked) DrawPickedOutcome(game, reel, segment, revealing);
    if (revealing) return;
    std::optional<double>& release = pick.revealDelay;
    if (release == 0) release = game.Now() + LayoutScenes(game).GetSceneFloat("PICK_BONUS", "REVEAL_DELAY");
    if (!picked && pick.waitForReveal && release > 0 && game.Now() > *release) {
        pick.waitForReveal = false;
        release = -1;
    }
    pick.drawRevealedSpriteAndFont(reel, segment);
}

// While a lost pick is revealed, the next reel shows nothing.
void DrawAwaitingUnlessLost(Game& game, int reel, int segment) {
    if (!PickLoopOf(game).grobbleSoundPlayed) DrawAwaitingReel(game, reel, segment);
}

void Render(Game& game, bool isWincycle) {
    DrawBoard(game, isWincycle, DrawLatestReel, DrawAwaitingUnlessLost);
}

void Load(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.Render = Render;
    pick.drawRevealedSpriteAndFont = DrawRevealedSpriteAndFont;
    pick.drawRevealedFont = DrawRevealedFont;
}

const Module module{"MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw
