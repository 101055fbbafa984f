// The panel's character: an idle pose, a sign turn when the player reaches the maximum of lines, and a highlight while the
// character animates. Unlike the pack's, it stays during roll-up celebrations.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

// Runs once per call of the loot-line panel's character drawing: it compares the active paylines
// with those of the call before and then draws the turn, the resting pose or the highlight. The
// turn is two movies played in sequence, and its progress lives in `OwlSignTurn` between calls.
// `Load` resets that progress before it installs the drawing function.
bool DrawSignTurn(Game& game, std::string_view movie) {
    const LootPickSettings& settings = PickSettingsOf(game);
    return game.Stage->DrawMovie(movie, settings.owl.x + settings.owlSpinOffsets.x, settings.owl.y + settings.owlSpinOffsets.y,
                                 game.Layer("WinBox") + 1, settings.owlSpinScale.x, settings.owlSpinScale.y, {}, nullptr);
}

void DrawCharacter(DrawLootLineUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    OwlSignTurn& turn = game.MainUtility->Ext<OwlSignTurn>();
    LootFlags& flags = LootFlagsOf(game);
    const int lines = stage.GetActivePaylines();
    const bool changed = lines != turn.previousLines;
    turn.previousLines = lines;
    const std::optional<double> most = game.LYT.FindNumber("FEATURE.LOOT_LINE_CONFIG.MAX_LINES");
    // Only a change to the maximum starts the turn, not staying there: with a maximum of 20, going
    // 20, 19, 20 starts it once, on the last step. A layout without the key never starts it.
    if (changed && most && lines == static_cast<int>(*most)) {
        turn.shouldHLBBplay = true;
        stage.PlaySound("SignTurn");
        stage.PlaySound(Cat("OwlMaxBet", game.Random(1, 10)));
        stage.RewindMovie("OwlHLBB");
        stage.RewindMovie("OwlBBHL");
    }
    if (flags.IsSpinning) flags.IsCharacterAnimating = false;
    const LootPickSettings& settings = PickSettingsOf(game);
    const Point scale = LootSettingsOf(game).assetScale;
    if (turn.shouldHLBBplay) {
        if (!turn.isOwlHLBBDone) {
            // A false draw counts as the movie's end. That call draws neither half, and the second
            // starts on the next one.
            if (!DrawSignTurn(game, "OwlHLBB")) {
                stage.PlaySound("SignTurn");
                turn.isOwlHLBBDone = true;
            }
        } else if (!DrawSignTurn(game, "OwlBBHL")) {
            turn.shouldHLBBplay = turn.isOwlHLBBDone = false;
        }
    } else if (!flags.IsCharacterAnimating) {
        stage.DrawSprite("Owl_Static", settings.owl.x, settings.owl.y, game.Layer("WinBox") + 1, {}, nullptr, scale.x, scale.y, {});
    }
    // Tested apart from the turn, so the highlight can be drawn along with it, on its own layer.
    if (flags.IsCharacterAnimating)
        stage.DrawSprite("OwlHL", settings.owl.x + settings.staticHLOffsets.x, settings.owl.y, game.Layer("VardleLootUIBase"), {}, nullptr,
                         scale.x, scale.y, {});
}

void Load(Game& game) {
    game.MainUtility->Ext<OwlSignTurn>() = {};
    game.MainUtility->CommonRender->Ext<LootCommonRender>().DrawLootLineUI->DrawCharacter = DrawCharacter;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
