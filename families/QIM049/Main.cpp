// The family's start-up: the reveal's value drawing, the side bet's overlay when the player switches it on or off, and the
// reveal module after the tumbling pack's.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view RenderId = "QIM049.CommonRender";
constexpr double OverlayTime = 1.5;

void DrawNumberMovie(StageUtility& self, const Money& amount, double x, double y, int layer) {
    DrawDigitText(self, self.Ext<MysteryDrawing>().MysteryTallexFormat(amount), x, y, layer);
}

std::string MysteryTallexFormat(StageUtility& self, const Money& amount) {
    return FormatFunc(self.game, amount);
}

// The first level that the host reports starts no overlay.
void ShowFeatureSwitch(Previous<&StageUtility::OnBetLevelChange> previous, StageUtility& self, std::optional<int> level) {
    previous(self, level);
    SideBetUtility& sideBet = SideBet(self);
    SideBetUtility& main = SideBet(*self.game.MainUtility);
    const double until = self.game.Now() + OverlayTime;
    if (level == 1 && sideBet.betLevel && *sideBet.betLevel != 1) main.featureOn = until;
    if (level != 1 && sideBet.betLevel == 1) main.featureOff = until;
    sideBet.betLevel = level;
}

// The overlay of the latest switch, until its time is up.
void DrawFeatureSwitch(CommonRender& self) {
    self.Parent(RenderId).CallFor(self);
    Game& game = self.game;
    SideBetUtility& main = SideBet(*game.MainUtility);
    if (main.featureOn == main.featureOff) return;
    const bool on = main.featureOn > main.featureOff;
    const std::string_view sprite = on ? "MTEnabled" : "MTDisabled";
    if (game.Stage->SpriteExists(sprite)) game.Stage->DrawSprite(sprite, 0, 0, game.Layer("FeaturePopup"), {}, nullptr, 1, 1);
    if (game.Now() >= (on ? main.featureOn : main.featureOff)) main.featureOn = main.featureOff = 0;
}

// The reduced presentation is for games whose third symbol has no win movie.
bool WinAnimationExists(Game& game) {
    const std::string symbol = game.Stage->GetSymbolName(2);
    return game.Stage->MovieExists(symbol) || game.Stage->MovieExists(Cat(symbol, "WinCycle"));
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    game.winAnimationExists = WinAnimationExists;
    game.Load("MainStates/MainReveal");
    Mystery(main).MysteryWin = 0;
    SideBet(main).featureOn = SideBet(main).featureOff = 0;
    MysteryDrawing& drawing = main.Ext<MysteryDrawing>();
    drawing.GetNumberMovieWidth = NumberMovieWidth;
    drawing.GetNumberMovieScale = NumberMovieScale;
    drawing.DrawNumberMovie = DrawNumberMovie;
    drawing.MysteryTallexFormat = MysteryTallexFormat;
    main.OnBetLevelChange.Wrap(ShowFeatureSwitch);
    main.CommonRender = extendWithId(main.CommonRender, RenderId);
    main.CommonRender->exec = DrawFeatureSwitch;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
