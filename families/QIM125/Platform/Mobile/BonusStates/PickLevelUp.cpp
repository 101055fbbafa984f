// "pickLevelUp": the level-up pop-ups over the dimmed board, a copy of the level-up state that returns to the pick loop or
// roll-up it interrupted. Faces show without their reveal movies or flies, multipliers without their sign.
#include "families/QIM125/Platform/Mobile/PickLevelUp.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

// Repaints the pick board from the pick record, which it only reads, so the interrupted loop or
// roll-up finds its picks unchanged on return.
void DrawBoard(Game& game) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("LevelUpPopup");
    // AroundEarlier sets this flag just before it enters the state: false from the pick loop, true
    // from the roll-up.
    const bool revealed = game.BonusStates["pickLevelUp"]->Ext<PickLevelUpFlags>().revealed;
    const PickSettings& settings = PickSettingsOf(game);
    const PickSettings::Choices& board = settings.choices;
    const PickRecord& pick = PickOf(game);
    stage.DrawSprite("PickBackground", 0, 0, layer, {}, nullptr, 1, 1, {});
    for (int i = 1; i <= pick.choices.size(); ++i) {
        const PickChoice& choice = pick.choices[i];
        const Point at = choice.position;
        // A choice without data keeps its closed sprite even when picked or revealed. With
        // `revealed` set, an unpicked choice 3 that has data draws its type's "Dim" sprite and
        // "PickRevealDim" text; otherwise it draws "Choice3".
        if ((choice.picked || revealed) && choice.data) {
            const std::string suffix = choice.picked ? "" : "Dim";
            stage.DrawSprite(Cat(choice.data->szType, suffix), at.x, at.y, layer, {}, nullptr, board.scaleX, board.scaleY, {});
            stage.DrawString(Cat("PickReveal", suffix), FaceText(game, *choice.data, false), at.x + board.textOffset.x,
                             at.y + board.textOffset.y, layer, Align::Center, {}, {}, {}, {});
        } else {
            stage.DrawSprite(Cat("Choice", i), at.x, at.y, layer, {}, nullptr, board.scaleX, board.scaleY, {});
        }
    }
    stage.DrawString("PBMultiplier", fmt::format("{}", pick.totalMultiplier), settings.PBMultiplier.x, settings.PBMultiplier.y, layer,
                     Align::Left, {}, {}, {}, {});
    stage.DrawString("PBMultiplier", "x", settings.PBMultiplierSign.x, settings.PBMultiplierSign.y, layer, Align::Right, {}, {}, {}, {});
    // From the roll-up this is the whole pick award, which ComputeWin stored; from the loop it is
    // the pick record's own total.
    const Money credits = revealed ? CollectToPickOf(game).pickWin : pick.totalWin;
    stage.DrawString("PBCreditsWon", game.MONETARY_FORMAT(credits, false), settings.PBCreditsWon.x, settings.PBCreditsWon.y, layer,
                     Align::Center, {}, {}, {}, {});
    DrawPicksRemaining(game, layer);
    // The check keeps repeated draws from starting the sound again.
    if (!stage.IsSoundPlaying("PickUnderscore")) stage.PlaySound("PickUnderscore", std::nullopt);
    game.Platform->UI->DrawDimOverlay(layer);
}

void Load(Game& game) {
    // AroundEarlier and RollupStart use this same name; on a return from it, RollupStart skips
    // CustomWinCycleStart.
    game.BonusStates.Add(ExtendLevelUpOver(game, "pickLevelUp", DrawBoard));
}

const Module module{"Platform/Mobile/BonusStates/PickLevelUp", Load};

}  // namespace
}  // namespace rw::QIM125
