// A feature frame marks every cell that shows the stage's chosen symbol: a sprite over it at rest, while the reels spin and
// while it wins on a payline, and a movie while it wins as a scatter. The animating frame rides on the common drawing,
// whose position, scale and depth it shares.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelDrawers.h"
#include "common/Library/SpritePlacement.h"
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

// Replaces the reel library's drawer. The chosen symbol is always cut as an oversized one, and its frame, clipped as the
// symbol is, and any overlay of the cell are drawn at the frame's point; a layout with an oversized frame cuts the frame from
// the middle of its larger image. Other symbols with sprite properties are cut as oversized too, without a frame.
DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const std::optional<OldDrawCell> asked = AskOldDrawCell(self, symbol, reel, segment);
    if (!asked) return {};
    const auto& [sprite, place, overlay] = *asked;
    const bool chosen = symbol == StageChoice(game).Choice;
    const OldSymbolPlacement placement = OffsetOrSpritePlacement(game, sprite);
    const CellPoint& cell = settings.Cell(place.reel, place.segment);
    const SourceCut cut = self.GetSourceRect(cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight, place.reel, place.segment,
                                             placement.oversized || chosen, placement.offset, place.topSegment, symbolOffset);
    Point offset = placement.offset;
    if (!cut.offsetTop) offset.y = 0;
    std::optional<Rect> source = noClip ? std::nullopt : cut.source;
    // Wholly outside the window: nothing of it shows.
    if (source && (source->Width() <= 0 || source->Height() <= 0)) return {};
    const Point scales = SymbolScales(game);
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("SymbolStatic");
    stage.DrawSprite(sprite, cut.position.x + offset.x, cut.position.y + offset.y, layer, {}, source ? &*source : nullptr, scales.x,
                     scales.y);
    if (chosen) {
        const Point& frame = ChoiceSettingsOf(game).ffOffset;
        offset = {offset.x + frame.x, offset.y + frame.y};
        if (source && game.LYT.IsSet("FEATURE.USE_OVERSIZED_FRAME")) {
            const double across = settings.symbolImageWidth / 2, down = settings.symbolImageHeight / 2;
            *source = {source->left + across, source->top + down, source->right + across, source->bottom + down};
            offset = {};
        }
        stage.DrawSprite(Frame, cut.position.x + offset.x, cut.position.y + offset.y, layer, {}, source ? &*source : nullptr, scales.x,
                         scales.y);
    }
    if (overlay)
        stage.DrawSprite(*overlay, cut.position.x + offset.x, cut.position.y + offset.y, game.Layer("OverLayDepth"), {},
                         source ? &*source : nullptr, scales.x, scales.y);
    return {};
}

void WithFramedChoice(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    self.DrawSymbol = DrawSymbol;
    self.configuredDrawSymbol = self.DrawSymbol;
}

// Replaces the library's drawer of a resting symbol: placed by the symbol the cell shows, at the symbol scales, opaque and
// whole, and the chosen symbol's frame over it. An opacity, scales and a point are not taken.
std::optional<Point> DrawResting(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.SpriteExists(sprite)) return std::nullopt;
    const int* shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (shown && *shown < 0) shown = nullptr;
    const Point offset = shown ? OffsetOrSpritePlacement(game, stage.GetSymbolName(*shown)).offset : Point{};
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    const int layer = depth.value_or(game.Layer("SymbolStatic"));
    const Point scales = SymbolScales(game);
    const Point at{cell.x + offset.x, cell.y + offset.y};
    stage.DrawSprite(sprite, at.x, at.y, layer, {}, nullptr, scales.x, scales.y);
    if (shown && *shown == StageChoice(game).Choice) {
        const Point& frame = ChoiceSettingsOf(game).ffOffset;
        stage.DrawSprite(Frame, at.x + frame.x, at.y + frame.y, layer, {}, nullptr, scales.x, scales.y);
    }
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
    game.Symbol->Draw = DrawResting;
    game.Symbol->Animate.Wrap(FrameAnimatedChoice);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM196
