// A feature frame marks every cell that shows the stage's chosen symbol: a sprite over it at rest, while the reels spin and
// while it wins on a payline, and a movie while it wins as a scatter. The frames ride on the common drawing, whose
// position, clip and depth they share.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {
namespace {

constexpr std::string_view Frame = "FeatureFrame", WinFrame = "FeatureFrame_Win";

bool ShowsChoice(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && *symbol == StageChoice(game).Choice;
}

Point SymbolScales(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const double bridge = GetCrossbridgeScale(game);
    return {settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge};
}

// The frame is clipped as the symbol is; a layout with an oversized frame cuts it from the middle of its larger image.
DrawnSymbol FrameSpinningChoice(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                double symbolOffset, bool noClip) {
    DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    if (!drawn.drawn || symbol != StageChoice(game).Choice) return drawn;
    Settings& settings = ActiveSettings(game);
    Point offset = ChoiceSettingsOf(game).ffOffset;
    std::optional<Rect> source = drawn.source;
    if (source && game.LYT.IsSet("FEATURE.USE_OVERSIZED_FRAME")) {
        const double across = settings.symbolImageWidth / 2, down = settings.symbolImageHeight / 2;
        *source = {source->left + across, source->top + down, source->right + across, source->bottom + down};
        offset = {};
    }
    const Point scales = SymbolScales(game);
    game.Stage->DrawSprite(Frame, drawn.x + offset.x, drawn.y + offset.y, game.Layer("SymbolStatic"), {}, source ? &*source : nullptr,
                           scales.x, scales.y, {});
    return drawn;
}

void WithFramedChoice(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    self.DrawSymbol.Wrap(FrameSpinningChoice);
    self.configuredDrawSymbol = self.DrawSymbol;
}

// An opacity is not taken: the symbol and its frame are drawn opaque.
std::optional<Point> FrameRestingChoice(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                        std::optional<int> depth, std::optional<double>, std::optional<double> scaleX,
                                        std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> at = previous(self, reel, segment, sprite, depth, std::nullopt, scaleX, scaleY, x, y);
    Game& game = self.game;
    if (!at || !ShowsChoice(game, reel, segment)) return at;
    const AssetProperties properties = self.GetStaticProperties(self.GetName(reel, segment, sprite));
    const Point& offset = ChoiceSettingsOf(game).ffOffset;
    game.Stage->DrawSprite(Frame, at->x + offset.x, at->y + offset.y, depth.value_or(game.Layer("SymbolStatic")),
                           Surface::GenerateColor(1, 1, 1, 1), nullptr, properties.scaleX, properties.scaleY, {});
    return at;
}

// The frame does not hold the win movie up: the symbol's own movie decides.
bool FrameAnimatedChoice(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                         std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                         std::optional<double> y) {
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    const host::Award* const award = game.CurrentAward();
    if (!award || !ShowsChoice(game, reel, segment) || !self.GetAnimationSurface().MovieExists(movie)) return playing;
    // Where the symbol's own movie went, pop-up included.
    const host::Placement at = self.GetAnimationPlacement(reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    const SymbolChoiceSettings& choices = ChoiceSettingsOf(game);
    FeatureFrame& frame = self.Ext<FeatureFrame>();
    const double frameX = at.x + (frame.Shift ? frame.Shift() : 0);
    if (award->paylines.empty())
        game.Stage->DrawMovie(WinFrame, frameX + choices.ffAnimOffset.x, at.y + choices.ffAnimOffset.y, at.layer, at.scaleX, at.scaleY, {},
                              nullptr);
    else
        game.Stage->DrawSprite(Frame, frameX + choices.ffOffset.x, at.y + choices.ffOffset.y, at.layer, {}, nullptr, at.scaleX, at.scaleY,
                               {});
    return playing;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Configure.Wrap(WithFramedChoice);
    reel.Configure();
    game.Symbol->Draw.Wrap(FrameRestingChoice);
    game.Symbol->Animate.Wrap(FrameAnimatedChoice);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM196
