// The family spins single reels under the super-symbol library: the standard motion and column drawing, landing once a
// reel has pulled its whole strip, and the library's slam of all reels together where no super symbol would be cut. It
// assembles its own cell drawer, in which each super symbol is one image from its indicator cell, cut at the window.
#include "common/Library/Reel.h"

#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// The library's slam steps read a reel's strip as a one-reel group.
void ShareStrips(Game& game) {
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        BigReel& big = record->Ext<BigReel>();
        big.reels = {record->reelIndex};
        big.advanceReelStrip = {record->advanceReelStrip};
        big.totalStops = record->advanceReelStrip.size();
        big.useCurrAdvCount = false;
    }
    SuperSpinnerOf(game).targetStops = game.StandardSpinner->targetStops;
}

// Once at an advance where no reel still spinning is about to pull a super symbol's body in above its window.
void SlamWhereNothingIsCut(Reel& self) {
    if (!self.ShouldBigSlam || self.DidBigSlam) return;
    Game& game = self.game;
    BigReels& library = self.Ext<BigReels>();
    ShareStrips(game);
    if (library.WillCutoff(game.SpinnerState)) return;
    library.BigSlam(game.SpinnerState);
    self.ShouldBigSlam = false;
    self.DidBigSlam = true;
}

// A reel lands at the end of its own strip, which its start laid out to end on the act's window.
void EndAdvance(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    ++record.advances;
    self.ShiftSymbolMatrix(record, visible, above, below);
    SlamWhereNothingIsCut(self);
    if (record.advances < record.advanceReelStrip.size()) return;
    if (record.dontStop) return;
    LandReel(self.game, record);
}

// The symbol under a super symbol's value: its digits after the width and the height. An indicator not yet filled out has
// no size digits and stands for itself.
int BaseSymbol(Game& game, int symbol) {
    if (symbol <= Supers(game).SuperSymbolIndex) return symbol;
    const std::string digits = std::to_string(symbol);
    return digits.size() > 2 ? std::stoi(digits.substr(2)) : symbol;
}

// The bonus stage's mirrored Majors, among them the super symbols of a Major, as each draw takes its copy of the draw info.
void FlipMajorsInBonus(Reel& self, int symbol, SymbolDrawInfo& info) {
    Game& game = self.game;
    const int base = BaseSymbol(game, symbol);
    if (FlippedInBonus(game, base)) info.scalex = -info.scalex;
}

// The mirrored value is drawn from its right edge, so that it stays on its own cells.
DrawnSymbol DrawMirroredInPlace(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                double rows, bool noClip) {
    Game& game = self.game;
    const int base = BaseSymbol(game, symbol);
    if (FlippedInBonus(game, base)) x += self.GetSymbolWidth(symbol);
    return previous(self, symbol, reel, segment, x, y, rows, noClip);
}

// The landing movie covers two by two cells; false once the block lies wholly outside the window.
bool AnimateSuperSymbol(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    const SuperSize size{2, 2};
    const SuperSourceRect rect = Supers(game).GetSuperSymbolSourceRect(reel, segment, size);
    if (!rect.position) return false;
    const int layer = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, rect.position->x + x, rect.position->y + y, layer, rect.scale.x, rect.scale.y,
                    Surface::GenerateColor(1, 1, 1, 1), rect.source ? &*rect.source : nullptr);
    if (rect.pan != 0) Supers(game).DrawPanningMask(reel, segment, size, layer, false);
    return !stage.MovieIsDone(movie);
}

// The intro, whose last frame stays under the loop once it has played.
bool DrawSmartMovies(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y) {
    Game& game = self.game;
    SuperLanding& landing = game.Reel->Ext<SuperLanding>();
    if (landing.AnimateSuperSymbol(reel, segment, intro, x, y)) return true;
    if (!loop.empty() && !landing.AnimateSuperSymbol(reel, segment, loop, x, y)) game.Stage->RewindMovie(loop);
    return false;
}

// With one art per symbol, the Majors and Splits standing alone draw from their super symbol's art; wilds have their own.
bool SharesSuperArt(Game& game, int value) {
    return game.Symbol->Attr(value, "Major") || game.Symbol->Attr(value, "Split");
}

// The older drawer's sprite: its settings offset, else its sprite-size entry for the stage, which also makes it an
// oversized cut; drawn at the plain symbol scales.
OldSymbolPlacement GetOldSymbolPlacement(Reel& self, std::string_view sprite) {
    return OffsetOrSpritePlacement(self.game, sprite);
}

// The family's assembly in place of the super-symbol library's: the reel library's choice of drawer, wrappers and getters,
// then, on the standard path, a super-symbol game's getters and the free games' mirroring.
void Configure(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.USE_OLD_DRAW_SYMBOL") || !game.STAGE_INIT_FLAGS) return;
    if (Supers(game).On()) InstallSuperSymbolGetters(self);
    if (game.LYT.IsSet("PRESENTATION.FLIP_SYMBOLS_IN_BONUS")) {
        self.SetModifySymbolInfo(FlipMajorsInBonus);
        self.DrawSymbol.Wrap(DrawMirroredInPlace);
    }
    self.configuredDrawSymbol = self.DrawSymbol;
}

// The family draws on the current stage, never through a surface shared between the stages.
Surface& CurrentStage(Reel& self) {
    return *self.game.Stage;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    SuperSymbols& supers = Supers(game);
    supers.SharesSuperArt = SharesSuperArt;
    const Ref<Reel> standard = reel.Ext<BigReels>().standard;
    InstallReelMotion(reel);
    // A reel's record is its own, not a big reel's.
    reel.GetReelRecord = standard->GetReelRecord;
    reel.Draw = standard->Draw;
    reel.EndAdvance = EndAdvance;
    reel.DrawSmartAnimation->Draw = DrawSmartMovies;
    // Every symbol is drawn at the settings' own scales, on the static layer and cut at the window, on the current stage; the
    // progressive symbol is one among the others.
    reel.BridgeScalesSymbols = false;
    reel.OversizedApart = false;
    reel.ProgressiveApart = false;
    reel.GetSymbolSurface = CurrentStage;
    reel.GetOldSymbolPlacement = GetOldSymbolPlacement;
    reel.Ext<SuperLanding>().AnimateSuperSymbol = AnimateSuperSymbol;
    reel.Configure = standard->Configure;
    reel.Configure.Wrap(Configure);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
