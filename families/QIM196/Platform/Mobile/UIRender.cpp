// On touch builds the family draws its own background, which in the free games is the chosen symbol's, and the base game's
// choice panel: the four boxes, the chosen symbol, whether the choice holds for this spin or the next, and the frame intro
// over the chosen symbol's cells after a touch.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {
namespace {

// The movie that Choose rewinds; the names must agree or the intro would not restart.
constexpr std::string_view FrameIntro = "FeatureFrame_Intro";

// Takes a pointer to the settings member, so one function serves texture, background and bezel. A
// point that is not set becomes a default one instead of an error.
PanelPoint PointOf(Game& game, Maybe<PanelPoint> Settings::*point) {
    return (ActiveSettings(game).*point).value_or(PanelPoint{});
}

// Full size and uncut. The layer is looked up by name, so the z stored in the point is not used.
void DrawWhole(Game& game, std::string_view sprite, const PanelPoint& at, std::string_view layer) {
    game.Stage->DrawSprite(sprite, at.x, at.y, game.Layer(layer), {}, nullptr, 1, 1);
}

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    std::string background = "Background", texture = "ReelTexture", bezel = "Bezel";
    // With choice 2 the free games draw "FGHP2_Background", "FGHP2_ReelTexture" and "FGHP2_Bezel".
    if (game.InBonus()) {
        const std::string prefix = Cat("FGHP", BonusChoice(game).Choice);
        background = Cat(prefix, "_Background"), texture = Cat(prefix, "_ReelTexture"), bezel = Cat(prefix, "_Bezel");
        // Set again at each draw, so the win cycle's overlay follows the chosen symbol and matches
        // the texture behind the reels.
        game.BonusStates.winCycle->BackgroundOverlayAsset = texture;
    }
    GameStage& stage = *game.Stage;
    DrawWhole(game, texture, PointOf(game, &Settings::reelTexture), "ReelTexture");
    const PanelPoint at = PointOf(game, &Settings::background);
    // The background may be a movie or a still under the same name. A movie is rewound as soon as
    // it is done, which makes it loop.
    if (stage.MovieExists(background)) {
        stage.DrawMovie(background, at.x, at.y, game.Layer("Background"), 1, 1);
        if (stage.MovieIsDone(background)) stage.RewindMovie(background);
    } else {
        DrawWhole(game, background, at, "Background");
    }
    DrawWhole(game, bezel, PointOf(game, &Settings::bezel), "Bezel");
}

void DrawFrameIntro(Game& game, const SymbolChoiceSettings& settings) {
    SymbolChoice& main = MainChoice(game);
    if (!main.DrawFFIntro) return;
    // A spin ends the intro for good: the flag is cleared, so the frames do not come back when the
    // reels stop.
    if (IsNamed(game.CurrentMainState.get(), "spin")) {
        main.DrawFFIntro = false;
        return;
    }
    const Settings& active = ActiveSettings(game);
    const double bridge = GetCrossbridgeScale(game);
    GameStage& stage = *game.Stage;
    const VisibleSymbolGrid& symbols = game.MainUtility->VisibleSymbols;
    for (int reel = 1; reel <= symbols.size(); ++reel)
        for (int segment = 1; segment <= symbols[reel].size(); ++segment) {
            // The grid may hold cells for which the layout has no place; they are skipped before
            // Cell is asked for them.
            if (symbols[reel][segment] != main.Choice || !active.reel.Has(reel) || !active.reel[reel].Has(segment)) continue;
            const CellPoint& cell = active.Cell(reel, segment);
            stage.DrawMovie(FrameIntro, cell.x + settings.ffAnimOffset.x, cell.y + settings.ffAnimOffset.y, game.Layer("SymbolAnimation"),
                            active.horizontalAnimationScale * bridge, active.verticalAnimationScale * bridge);
            // The cells share one movie and run in step. The loop does not look at the flag again,
            // so the remaining cells are still drawn in this last frame. With the symbol nowhere
            // on the reels the flag stays set until a spin clears it.
            if (stage.MovieIsDone(FrameIntro)) main.DrawFFIntro = false;
        }
}

// Runs after the framework's own drawing and adds the panel in the main stage only.
void DrawChoicePanel(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    if (game.StageName() != "Main") return;
    const SymbolChoiceSettings& settings = ChoiceSettingsOf(game);
    const SymbolChoice& main = MainChoice(game);
    GameStage& stage = *game.Stage;
    for (int box = 1; box <= settings.numPicks && box <= settings.mainTouch.size(); ++box) {
        const ChoiceBox& at = settings.mainTouch[box];
        // A box's number is its symbol's number. The chosen one is drawn dim on layer 10, the
        // others lit on layer 5.
        const bool chosen = box == main.Choice;
        stage.DrawSprite(Cat("HP", box, chosen ? "_PickDim" : "_PickLit"), at.x, at.y, chosen ? 10 : 5, {}, nullptr, 1, 1);
    }
    const PanelPoint& center = settings.pickCenter;
    const int panelLayer = game.Layer("Choice_Pick");
    const std::string intro = Cat("HP", main.Choice, "_PickChosen_Intro");
    // After a change from 3 to 1 the still of 3 is drawn first and the intro of 1 over it, until
    // that movie is done; from then on the still of 1 stands alone.
    if (main.Choice != main.PrevChoice && !stage.MovieIsDone(intro)) {
        stage.DrawSprite(Cat("HP", main.PrevChoice, "_PickChosen"), center.x, center.y, panelLayer, {}, nullptr, 1, 1);
        stage.DrawMovie(intro, center.x, center.y, panelLayer, 1, 1);
    } else {
        stage.DrawSprite(Cat("HP", main.Choice, "_PickChosen"), center.x, center.y, panelLayer, {}, nullptr, 1, 1);
    }
    const PanelPoint& indicator = settings.banner2;
    // The flag is set by a press or a coin event and cleared as a spin begins.
    stage.DrawSprite(main.choiceChanged ? "NextSpin" : "ThisSpin", indicator.x, indicator.y, indicator.z.value_or(0), {}, nullptr, 1, 1);
    DrawFrameIntro(game, settings);
}

// Needs the platform and its UI to exist already. The background drawer is replaced, while the
// customized UI is wrapped and keeps what it drew before.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground = DrawAppBackground;
    ui.DrawCustomizedUI.Wrap(DrawChoicePanel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM196
