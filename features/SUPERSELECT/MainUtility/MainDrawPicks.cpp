// The pick board: the board sprite on a tiered pick, then each choice by its state: the picked choice's prize, the covered
// choice's loop on a stack pick, or the untouched choice's dimmed prize once uncovered.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// The one bridge factor applies to both axes, so art keeps its entry's proportions: 0.8 by 0.6 at
// a bridge of 0.5 gives 0.4 by 0.3.
ScalePair Scaled(const PickPlacement& entry, double bridge) {
    return {entry.scaleX * bridge, entry.scaleY * bridge};
}

// Fills the scales that the drawing below reads from `self.scales`. They depend on the tier `p`,
// so Draw calls this on every pass before it draws anything.
void SetUpScales(DrawPicks& self, int p) {
    Game& game = self.game;
    const double bridge = XBridgeScale(game);
    self.scales = {.bgStatics = Scaled(PickEntry(game, "pickBGStatic", p), bridge),
                   .pickStatic = Scaled(PickEntry(game, "pickBonusStatic", p), bridge),
                   .creditsStatic = Scaled(PickEntry(game, "pickCreditsStatic", p), bridge),
                   .creditsString = Scaled(PickEntry(game, "pickCreditsString", p), bridge)};
}

// `x` is the middle of the text, not its left edge, because the string is drawn centred.
void Text(Game& game, std::string_view font, std::string_view text, double x, double y, int layer, const ScalePair& scale) {
    game.Stage->DrawString(font, text, x, y, layer, Align::Center, {}, scale.scaleX, scale.scaleY);
}

// Draws a picked choice in up to three steps: the revealed patch of the board, the award art, then
// its number. A bonus choice returns before the credits part, so it never shows a credit amount.
void DrawPicked(DrawPicks& self, const SelectList& list, const SelectChoice& choice, int s, int p, int board) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const StackPickOptions& options = PickOptionsOf(game);
    const bool background = options.On("USES_BACKGROUND");
    const auto& scales = self.scales;
    if (background && !list.PickingDone) {
        // The choice's rectangle is turned back into the board sprite's own unscaled coordinates,
        // so that only this choice's part of the reveal art covers the looping board. With startX
        // 100, a scale of 0.5 and a choice at left 300, the source starts at (300 - 100) / 0.5 =
        // 400. Once picking is done, Draw shows the whole board as the reveal art and no patch is
        // needed.
        const Rect source{.left = (choice.left - list.startX) / scales.bgStatics.scaleX,
                          .top = (choice.top - list.startY) / scales.bgStatics.scaleY,
                          .right = (choice.right - list.startX) / scales.bgStatics.scaleX,
                          .bottom = (choice.bottom - list.startY) / scales.bgStatics.scaleY};
        stage.DrawSprite(Cat("PickLoopReveal", p), choice.left, choice.top, board + 1, {}, &source, scales.bgStatics.scaleX,
                         scales.bgStatics.scaleY, {});
    }
    const PickPlacement credits = PickEntry(game, "pickCreditsStatic", p), text = PickEntry(game, "pickCreditsString", p);
    // On a tiered pick the even choices (2, 4 and so on) are shifted vertically by the credits
    // entry's alternate offset; a missing offset counts as 0.
    const double dy = Tiered(game) && s % 2 == 0 ? credits.alternateOffset.value_or(0) : 0;
    if (choice.bonus) {
        // Reached with a running reveal only where the layout sets WAIT_FOR_REVEAL to false, since
        // Draw skips such choices otherwise. This switch holds back the free games award alone,
        // while credits still show under their reveal.
        if (choice.isReveal && options.On("WAIT_FOR_BONUS_REVEAL")) return;
        if (options.On("LOOPS_STATICS")) {
            const PickPlacement fg = PickEntry(game, "pickBonusStatic", p);
            stage.DrawSprite("FGAward", choice.left + fg.x, choice.top + fg.y, board + 2, {}, nullptr, scales.pickStatic.scaleX,
                             scales.pickStatic.scaleY, {});
        } else {
            stage.DrawMovie("FGAward", choice.left, choice.top, 4, scales.creditsStatic.scaleX, scales.creditsStatic.scaleY, {});
        }
        if (options.On("DRAW_FG_NUMBER"))
            Text(game, "pickFont", choice.freeGames, choice.left + text.x, choice.top + text.y + dy, board + 2, scales.creditsString);
        return;
    }
    if (options.On("LOOPS_STATICS"))
        stage.DrawSprite("CreditAward", choice.left + credits.x, choice.top + credits.y + dy, board + 2, {}, nullptr,
                         scales.creditsStatic.scaleX, scales.creditsStatic.scaleY, {});
    else
        stage.DrawMovie("CreditsAward", choice.left, choice.top, 4, scales.creditsStatic.scaleX, scales.creditsStatic.scaleY, {});
    Text(game, "pickFont", choice.credits, choice.left + text.x, choice.top + text.y + dy, board + 2, scales.creditsString);
}

void DrawDimmed(DrawPicks& self, const SelectChoice& choice, int s, int p, int board) {
    Game& game = self.game;
    const bool freeGames = choice.bonus;
    const PickPlacement entry = PickEntry(game, freeGames ? "pickBonusStatic" : "pickCreditsStatic", p);
    const PickPlacement credits = PickEntry(game, "pickCreditsStatic", p), text = PickEntry(game, "pickCreditsString", p);
    const double dy = Tiered(game) && s % 2 == 0 ? credits.alternateOffset.value_or(0) : 0;
    const double bridge = XBridgeScale(game);
    game.Stage->DrawSprite(freeGames ? "FGAwardDim" : "CreditAwardDim", choice.left + entry.x, choice.top + entry.y + dy, board + 1, {},
                           nullptr, entry.scaleX * bridge, entry.scaleY * bridge, {});
    // Credits always show their amount, but a free games count appears only where the layout asks
    // for it.
    const bool number = !freeGames || PickOptionsOf(game).On("DRAW_FG_NUMBER");
    if (number)
        Text(game, "pickFontDim", freeGames ? choice.freeGames : choice.credits, choice.left + text.x, choice.top + text.y + dy, board + 1,
             self.scales.creditsString);
}

void Draw(DrawPicks& self) {
    Game& game = self.game;
    // Without a pick list the drawer leaves at once, before anything below asks for the list.
    if (!SuperSelectOf(game).pList) return;
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    // Only an explicit false moves the banner; an absent switch leaves it as it is.
    if (options.Switch("USES_LEFT_BANNER") == false) game.BannerManager->GoTo(list.Banner, true);
    const int p = PickTier(game);
    self.setUpScales(p);
    const int board = game.Layer("PICKBG");
    if (options.On("USES_BACKGROUND"))
        game.Stage->DrawSprite(list.PickingDone ? Cat("PickLoopReveal", p) : Cat("PickLoop", p), list.startX, list.startY, board, {},
                               nullptr, self.scales.bgStatics.scaleX, self.scales.bgStatics.scaleY, {});
    // Only a layout that says false draws prizes under their running reveals: an absent switch waits.
    const bool underReveal = options.Switch("WAIT_FOR_REVEAL") == false;
    // The list counts from 1, which also decides which choices are even for the alternate offset.
    for (int s = 1; s <= list.choices.size(); ++s) {
        SelectChoice& choice = list.choices[s];
        if (choice.isReveal && !underReveal) continue;
        // Picked is tested first, so a picked choice shows its prize even if it is still marked
        // hidden.
        if (choice.isPicked) {
            DrawPicked(self, list, choice, s, p, board);
        } else if (choice.isHidden && options.On("DRAWS_AT_SEGMENT")) {
            // The covered choice's loop starts again whenever it ends.
            const std::string movie = Cat("PickLoop", list.symbolName);
            // The movie's name depends only on the list's symbol, so all covered choices share one
            // movie and a rewind restarts the loop for all of them.
            if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
            game.Stage->DrawMovie(movie, choice.left, choice.top, 4, self.scales.creditsString.scaleX, self.scales.creditsString.scaleY,
                                  {});
        } else if (!choice.isHidden || choice.isReveal) {
            // Reached by an uncovered choice, or by a covered one whose reveal is running when
            // DRAWS_AT_SEGMENT is off. A covered choice with neither a reveal nor that switch
            // draws nothing of its own, and the board art stands for it.
            DrawDimmed(self, choice, s, p, board);
        }
    }
}

void Load(Game& game) {
    const Ref<DrawPicks> draw = game.Make<DrawPicks>();
    draw->exec = Draw;
    draw->setUpScales = SetUpScales;
    // The bonus stage's drawer is extended from this member, so it must be set before the Bonus
    // module loads.
    SuperSelectOf(*game.MainUtility).DrawPicks = draw;
}

const Module module{"MainUtility/MainDrawPicks", Load};

}  // namespace
}  // namespace rw
