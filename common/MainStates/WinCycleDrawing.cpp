// The drawing of a win cycle's award: the dim, the paylines, the winning cells' movies, blinking sprites and zoom, the
// continuous animations and the win boxes. The cycling of the awards is in MainWinCycle.cpp.
#include "common/MainStates/WinCycleDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

#include "common/Game.h"
#include "common/Library/DrawRecords.h"
#include "common/Library/Easing.h"
#include "common/Library/Generations.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/PaylineRule.h"
#include "common/MainStates/PlainBonusArt.h"
#include "common/MainStates/TileOverlay.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

namespace {

using Award = host::Award;

// The zoom curve, found by name on first use.
struct ZoomCurve {
    EasingCurve curve = nullptr;
};

bool ZoomOn(Game& game) {
    return game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
}

// The state's `Ext<DrawingLayout>()`: the switches, layers and win-box adjustments of the drawing of an award.
struct DrawingLayout {
    KeptLayout<DrawingSwitches> switches;
    KeptLayout<int> animationLayer, staticLayer, winBoxLayer;
    KeptLayout<host::Point> winBoxScale, winBoxOffset;
};

// Read again at each use: a layer may write the layout between two.
const DrawingSwitches& Switches(WinCycle& self) {
    return self.Ext<DrawingLayout>().switches.Of([&] {
        const Tree& lyt = self.game.LYT;
        return DrawingSwitches{.zoom = lyt.IsSet("WINCYCLE.ZOOM.ZOOM"),
                               .showPaylines = lyt.IsSet("WINCYCLE.SHOW_PAYLINES"),
                               .groupPaylines = lyt.IsSet("WINCYCLE.GROUP_PAYLINES"),
                               .drawStaticOverride = lyt.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE"),
                               .showWinbox = lyt.IsSet("WINCYCLE.SHOW_WINBOX"),
                               .showDim = lyt.IsSet("WINCYCLE.SHOW_DIM"),
                               .fadeRoyals = lyt.IsSet("WINCYCLE.FADE_ROYALS"),
                               .flashBelowBet = lyt.IsSet("WINCYCLE.FLASH_BELOW_BET"),
                               .zoomShadow = lyt.IsSet("WINCYCLE.ZOOM.SHADOW.SHADOW")};
    });
}

// Read at the first cell that needs it: a layout need not have every layer.
int DrawingLayer(WinCycle& self, KeptLayout<int> DrawingLayout::*member, Tree::Path name) {
    return (self.Ext<DrawingLayout>().*member).Of([&] { return self.game.Layer(name); });
}

int AnimationLayer(WinCycle& self) {
    return DrawingLayer(self, &DrawingLayout::animationLayer, "SymbolAnimation");
}

bool ZoomOn(WinCycle& self) {
    return Switches(self).zoom;
}

// Zoomed drawing pauses under a transition, so the win shows at its normal size beneath it.
bool Zooming(WinCycle& self) {
    return ZoomOn(self) && !self.game.TransitionPlaying;
}

bool IsRealMoney(Game& game) {
    return game.host.metaGame && game.host.metaGame->RAZ();
}

bool ShowingPaylines(WinCycle& self) {
    return Switches(self).showPaylines || IsRealMoney(self.game);
}

bool InGrid(Game& game, int reel, int segment) {
    return FindCell(game.Utility().VisibleSymbols, reel, segment) != nullptr;
}

const CellPoint& CellOf(Game& game, int reel, int segment) {
    return game.Settings2->Cell(reel, segment);
}

// The attributes of a symbol that the win cycle's drawing asks for.
enum class Trait { Wild, Triple, Split, SplitBonus, Royal, Bonus, PickBonus };
constexpr std::array<std::string_view, 7> TraitNames{"Wild", "Triple", "Split", "SplitBonus", "Royal", "Bonus", "PickBonus"};

// The win movies of a symbol: its plain one, its two win-cycle variants and its art without text.
enum class Variant { Plain, Loop, WinCycle, NoText };
constexpr std::array<std::string_view, 4> VariantSuffixes{"", "Loop", "WinCycle", "NoText"};

// The host's answers about one symbol, each asked at its first use.
class SymbolAnswers {
public:
    SymbolAnswers(Game& game, int symbol) : game_(&game), symbol_(symbol) {}

    int Symbol() const { return symbol_; }

    const std::string& Name() {
        if (!name_) name_ = game_->Stage->GetSymbolName(symbol_);
        return *name_;
    }

    bool Has(Trait trait) {
        return Ask(asked_, held_, std::size_t(trait), [&] { return game_->Symbol->Attr(symbol_, TraitNames[std::size_t(trait)]); });
    }

    bool IsBonusSymbol() {
        if (!bonus_) bonus_ = symbol_ == game_->Stage->GetBonusSymbol();
        return *bonus_;
    }

    int WildMultiple() {
        if (!wildMultiple_) wildMultiple_ = game_->Stage->GetWildMultiple(symbol_);
        return *wildMultiple_;
    }

    // The symbol assets have the movie of that variant.
    bool HasMovie(Variant variant) {
        return Ask(moviesAsked_, moviesHeld_, std::size_t(variant), [&] { return SymbolSurface(*game_).MovieExists(Movie(variant)); });
    }

    const std::string& Movie(Variant variant) {
        std::optional<std::string>& movie = movies_[std::size_t(variant)];
        if (!movie) movie = Cat(Name(), VariantSuffixes[std::size_t(variant)]);
        return *movie;
    }

private:
    template <class Question>
    static bool Ask(std::uint8_t& asked, std::uint8_t& held, std::size_t index, Question question) {
        const std::uint8_t bit = std::uint8_t(1u << index);
        if (!(asked & bit)) {
            asked |= bit;
            if (question()) held |= bit;
        }
        return held & bit;
    }

    Game* game_;
    int symbol_;
    std::optional<std::string> name_;
    std::array<std::optional<std::string>, VariantSuffixes.size()> movies_;
    std::optional<bool> bonus_;
    std::optional<int> wildMultiple_;
    std::uint8_t asked_ = 0, held_ = 0, moviesAsked_ = 0, moviesHeld_ = 0;
};

// What kept answers were learnt under: the stage and the symbol surface, and the generations of their answers.
struct AnswerKey {
    const GameStage* stage = nullptr;
    const Surface* surface = nullptr;
    std::uint64_t symbols = 0, symbolAssets = 0, stageAssets = 0;
    bool operator==(const AnswerKey&) const = default;
};

// None while a member that the answers come from is a layer's or watched: they are then asked afresh for each award.
std::optional<AnswerKey> KeepingKey(Game& game) {
    GameStage& stage = *game.Stage;
    Surface& surface = SymbolSurface(game);
    if (!game.host.evaluator || !surface.screen || !stage.screen || !AttrAsksStage(*game.Symbol) || !AsksEvaluatorForSymbols(stage) ||
        !AsksScreenForAssets(surface) || !AsksScreenForAssets(stage))
        return std::nullopt;
    const Generations generations = Generations::Now(*surface.screen, *game.host.evaluator);
    return AnswerKey{.stage = &stage,
                     .surface = &surface,
                     .symbols = generations.symbols,
                     .symbolAssets = generations.assets,
                     .stageAssets = stage.screen->AssetGeneration()};
}

// A cell that DrawAward drew, from 1, with its symbol and, where the pass keeps them, the answers about it.
struct DrawnCell {
    std::pair<int, int> cell;
    int symbol = 0;
    SymbolAnswers* answers = nullptr;
};

// AreWildsPresent's answer about an award, with what it was worked out from besides the kept answers: the award's type and
// the symbols in its cells, in order (none for a cell outside the grid).
struct KeptWilds {
    std::uint64_t learnt = 0;
    std::optional<int> type;
    std::vector<std::optional<int>> symbols;
    WildsPresent wilds;
};

// How DrawWinMovie plays the movies of one drawing. Whether the library plays them straight at rest size, and the symbol
// drawer's era that their kept placements hold in, are worked out at the first movie and again once the layout, the
// active settings or the transition in play has changed: within a pass nothing else changes them.
class WinMovies {
public:
    void Draw(WinCycle& self, int reel, int segment, const std::string& movie, std::optional<int> layer);
    // For the next pass: worked out afresh at its first movie.
    void Forget() { known_ = false; }

private:
    bool known_ = false, transition_ = false, straight_ = false;
    std::uint64_t writes_ = 0, era_ = 0;
    const Settings* settings_ = nullptr;
    DrawRecords records_;
};

// The state's `Ext<AwardPass>()`: while the library's DrawAward draws an award, the host's answers about its symbols and
// assets, asked once for all its cells, since none of them changes meanwhile (a wrapper of a surface's existence
// questions is asked once a symbol, not once a cell). While the members that give them keep the host's bodies, they are
// kept across awards and frames under the generations of the host's answers. Layout values are read at each use, as
// layers write some between cells.
struct AwardPass {
    int depth = 0;
    std::optional<AnswerKey> kept;
    std::vector<SymbolAnswers> symbols;
    // Counts the times that the answers were asked afresh.
    std::uint64_t learnt = 0;
    KeptWilds wilds;
    // The stage has the "WinBox" sprite.
    std::optional<bool> stageWinBox;
    // The cells that the outermost drawing drew, kept for their room.
    std::vector<DrawnCell> drawn;
    // Shared by every movie that the library draws during the pass, whoever draws the cells.
    WinMovies movies;
    // The records of the win boxes that the library hands to the screen.
    DrawRecords boxes;
};

// Room for the symbols of the awards of a game, kept from award to award; past it, answers are asked afresh, so that the
// answers handed out stay where they are.
constexpr std::size_t KnownSymbols = 16;

// Opens the state's pass, and the symbol drawer's, for the drawing of one award; a drawing inside it shares what the outer
// one learnt.
class AwardScope {
public:
    explicit AwardScope(WinCycle& state) : pass_(state.Ext<AwardPass>()), animation_(*state.game.Symbol) {
        if (pass_.depth++ > 0) return;
        const std::optional<AnswerKey> key = KeepingKey(state.game);
        if (!key || key != pass_.kept || pass_.symbols.size() == KnownSymbols) {
            pass_.symbols.clear();
            pass_.symbols.reserve(KnownSymbols);
            ++pass_.learnt;
            pass_.stageWinBox.reset();
        }
        pass_.kept = key;
        pass_.movies.Forget();
    }
    AwardPass& Pass() const { return pass_; }
    bool Outermost() const { return pass_.depth == 1; }
    AwardScope(const AwardScope&) = delete;
    AwardScope& operator=(const AwardScope&) = delete;
    ~AwardScope() { --pass_.depth; }

private:
    AwardPass& pass_;
    const AnimationPass animation_;
};

// The state's pass while one is open; outside one, the pass whose answers still hold under the host's generations, as a
// layer's drawing between the library's asks them; else null.
AwardPass* KnownAnswers(WinCycle& self) {
    AwardPass* const pass = self.FindExt<AwardPass>();
    if (!pass || pass->depth > 0) return pass;
    return pass->kept && pass->kept == KeepingKey(self.game) ? pass : nullptr;
}

// The pass's answers about a symbol, made there at its first question; null once the pass has no room left.
SymbolAnswers* KeptAnswers(Game& game, AwardPass& pass, int symbol) {
    for (SymbolAnswers& known : pass.symbols)
        if (known.Symbol() == symbol) return &known;
    if (pass.symbols.size() == KnownSymbols) return nullptr;
    return &pass.symbols.emplace_back(game, symbol);
}

// The question's answer from the answers about a symbol: the pass's where it keeps them, else fresh ones. (Not an empty
// `std::optional` of answers held ready: making one clears all of its room.)
template <class Question>
auto Answer(Game& game, AwardPass* pass, int symbol, Question question) {
    if (SymbolAnswers* const kept = pass ? KeptAnswers(game, *pass, symbol) : nullptr) return question(*kept);
    SymbolAnswers fresh(game, symbol);
    return question(fresh);
}

// Defined with the drawing below: the library's bodies that DrawTexture passes by, and the drawing of a movie that the
// symbol assets on `owner` were found to have, rewound with the others once it ends.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment);
// GetMovieForPosition's body over the answers about the cell's symbol and the switches read just before: the movie, or null.
const std::string* WinMovie(WinCycle& self, SymbolAnswers& answers, const DrawingSwitches& switches);
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer);
bool UseLoopMovie(WinCycle& self);
void DrawBackgroundOverlay(WinCycle& self, int reel, int segment);
int GetSymbol(WinCycle& self, int reel, int segment);
void AnimateFoundMovie(WinCycle& self, int reel, int segment, std::string_view name, const CellMovie& place, const WinSymbolMovie& rule,
                       const Surface& owner);

// Where a state last placed a movie at a cell on a depth, in the symbol drawer's era and from the settings' point of
// the cell and animation offset that it had then: layers write both in place, even between two cells of an award.
struct PlacedMovie {
    int reel = 0, segment = 0, depth = 0;
    std::uint64_t era = 0;
    double cellX = 0, cellY = 0;
    Point offset;
    std::string movie;
    host::Placement at;
};

// The state's `Ext<PlacedMovies>()`: a cell's movie goes on being drawn where it was while the era lasts and its cell stays,
// so that an award's frames after its first place nothing. One entry a cell and depth, its name's room kept.
struct PlacedMovies {
    std::vector<PlacedMovie> cells;
};

// Room for a grid's cells on two depths; past it, movies are placed afresh.
constexpr std::size_t KnownPlacements = 64;

}  // namespace

host::Placement KeptRestingPlacement(State& owner, int reel, int segment, std::string_view movie, int depth, std::uint64_t era) {
    Game& game = owner.game;
    Symbol& symbol = *game.Symbol;
    if (!era) return RestingAnimationPlacement(symbol, reel, segment, movie, depth);
    const CellPoint& cell = CellOf(game, reel, segment);
    const Point offset = ActiveSettings(game).symbolAnimationOffset;
    std::vector<PlacedMovie>& placed = owner.Ext<PlacedMovies>().cells;
    const auto found = std::ranges::find_if(
        placed, [&](const PlacedMovie& known) { return known.reel == reel && known.segment == segment && known.depth == depth; });
    PlacedMovie* kept = found == placed.end() ? nullptr : &*found;
    if (kept && kept->era == era && kept->cellX == cell.x && kept->cellY == cell.y && kept->offset == offset && kept->movie == movie)
        return kept->at;
    const host::Placement at = RestingAnimationPlacement(symbol, reel, segment, movie, depth);
    if (!kept && placed.size() < KnownPlacements) {
        placed.reserve(KnownPlacements);
        kept = &placed.emplace_back(PlacedMovie{.reel = reel, .segment = segment, .depth = depth});
    }
    if (kept) {
        kept->era = era, kept->cellX = cell.x, kept->cellY = cell.y, kept->offset = offset, kept->at = at;
        kept->movie.assign(movie);
    }
    return at;
}

namespace {

// AnimateFoundMovie's path at rest size, where the library's Animate plays the movie on the surface that it was found on.
void PlayWinMovie(WinCycle& self, int reel, int segment, const std::string& movie, int depth, std::uint64_t era, DrawRecords& records) {
    Surface& surface = SymbolSurface(self.game);
    const host::Placement at = KeptRestingPlacement(self, reel, segment, movie, depth, era);
    if (DrawMoviePlaying(surface, movie, at, &records)) return;
    // The bonus symbol's plain movie holds its last frame; its name comes from the kept answers, as it is asked every frame.
    Game& game = self.game;
    if (!Answer(game, KnownAnswers(self), game.Stage->GetBonusSymbol(), [&](SymbolAnswers& answers) { return answers.Name() == movie; }))
        self.MoviesToRewind.insert(movie);
}

// The library's bodies draw the movies that it gives.
bool DrawsOwnMovies(const WinCycle& self) {
    return self.GetMovieForPosition.IsPlain(&GetMovieForPosition) && self.DrawSymbolMovieAtPosition.IsPlain(&DrawSymbolMovieAtPosition);
}

void WinMovies::Draw(WinCycle& self, int reel, int segment, const std::string& movie, std::optional<int> layer) {
    Game& game = self.game;
    const std::uint64_t writes = Tree::Writes();
    const Settings* const settings = game.Settings2.get();
    if (!known_ || writes != writes_ || game.TransitionPlaying != transition_ || settings != settings_) {
        known_ = true, writes_ = writes, transition_ = game.TransitionPlaying, settings_ = settings;
        straight_ = DrawsOwnMovies(self) && !Zooming(self) && AnimatesPlainly(*game.Symbol);
        if (straight_) era_ = LastingAnimationEra(*game.Symbol);
    }
    if (straight_) {
        PlayWinMovie(self, reel, segment, movie, layer ? *layer : AnimationLayer(self), era_, records_);
    } else if (DrawsOwnMovies(self)) {
        AnimateFoundMovie(self, reel, segment, movie, PlaceCellMovie(self, reel, segment, movie, layer), {}, SymbolSurface(game));
    } else {
        // A copy: the kept answers that `movie` lies in are learnt again if the layer's drawer draws an award.
        self.DrawSymbolMovieAtPosition(reel, segment, std::string(movie), layer);
    }
}

// The movie from the pass's answers; from fresh ones, copied into `copy`, once the pass has no room left.
const std::string* PassWinMovie(WinCycle& self, AwardPass& pass, int symbol, std::optional<std::string>& copy) {
    if (SymbolAnswers* const kept = KeptAnswers(self.game, pass, symbol)) return WinMovie(self, *kept, Switches(self));
    SymbolAnswers fresh(self.game, symbol);
    const std::string* const movie = WinMovie(self, fresh, Switches(self));
    return movie ? &copy.emplace(*movie) : nullptr;
}

}  // namespace

const DrawingSwitches& WinCycleSwitches(WinCycle& self) {
    return Switches(self);
}

CellWinMovie::CellWinMovie(WinCycle& self, int reel, int segment) {
    AwardPass* const pass = KnownAnswers(self);
    if (pass && self.GetMovieForPosition.IsPlain(&GetMovieForPosition)) {
        // The library's GetSymbol gives the cell that the grid's search found.
        if (const int* const visible = FindCell(self.game.Utility().VisibleSymbols, reel, segment))
            movie_ = PassWinMovie(self, *pass, self.GetSymbol.IsPlain(&GetSymbol) ? *visible : self.GetSymbol(reel, segment), asked_);
    } else if ((asked_ = self.GetMovieForPosition(reel, segment))) {
        movie_ = &*asked_;
    }
}

bool GivesSymbolAssetMovies(const WinCycle& self) {
    return self.GetMovieForPosition.IsPlain(&GetMovieForPosition);
}

void DrawWinMovie(WinCycle& self, int reel, int segment, const std::string& movie, std::optional<int> layer) {
    if (AwardPass* const pass = self.FindExt<AwardPass>(); pass && pass->depth > 0)
        pass->movies.Draw(self, reel, segment, movie, layer);
    else
        WinMovies().Draw(self, reel, segment, movie, layer);
}

namespace {
// The drawing of one award.

bool ShouldDrawAward(WinCycle& self, int symbol);
void DrawTexture(WinCycle& self, int reel, int segment);
void DrawCellTexture(WinCycle& self, int reel, int segment, SymbolAnswers* known);
bool ShouldDoContinuousAnimation(WinCycle& self);
// What the library's drawing of a cell reads of the layout, read once for the cells of an award: it holds until the
// layout is written to.
struct CellScene {
    std::uint64_t writes = 0;
    DrawingSwitches switches;
    // The layout has a glow for the zoomed cells.
    bool glow = false;
};

void DrawKnownCell(WinCycle& self, int reel, int segment, SymbolAnswers& answers, std::optional<CellScene>& scene,
                   const KnownCellDrawing* layersDrawing);
// The layer's drawing of a cell from its movie, while DrawTexture keeps the layer's body, unwatched; else null.
const KnownCellDrawing* LayersKnownDrawing(WinCycle& self) {
    const KnownCellDrawing* const known = self.FindExt<KnownCellDrawing>();
    return known && known->drawing && known->afterMovie && self.DrawTexture.IsPlain(known->texture) ? known : nullptr;
}
void DrawWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple);
// Where a cell's win box goes besides the cell's point: its scale, its shift and its layer.
struct WinBoxPlace {
    host::Point scale, offset;
    int layer = 0;
};
WinBoxPlace PlaceWinBox(WinCycle& self, int reel, int segment);
// What a place shared by an award's boxes was worked out from besides the layout's values: the layout's count of writes,
// and the fields that layers and the game write in place, compared at each box.
struct WinBoxSource {
    std::uint64_t writes = 0;
    double symbolWidth = 0, symbolHeight = 0, boxWidth = 0, boxHeight = 0, bridge = 1;
    bool transition = false;
    bool operator==(const WinBoxSource&) const = default;
};
WinBoxSource WinBoxSourceOf(WinCycle& self);
// The boxes of every cell have the same place: the drawing is not zoomed and the library adjusts them.
bool SharesWinBoxPlace(WinCycle& self);
void DrawCellWinBox(WinCycle& self, int reel, int segment, const host::Tint& color, bool split, bool triple, SymbolAnswers& answers,
                    AwardPass* open = nullptr, const WinBoxPlace* placed = nullptr);
host::Point AdjustWinboxScale(WinCycle& self, double scaleX, double scaleY);
host::Point AdjustWinboxOffset(WinCycle& self, double x, double y);

// The bodies of AdjustWinboxScale and AdjustWinboxOffset, with the state's drawing layout.
host::Point ScaleWinBox(Game& game, DrawingLayout& layout, double scaleX, double scaleY) {
    const host::Point factor = layout.winBoxScale.Of([&] {
        return host::Point{game.LYT.Number("WINCYCLE.WINBOX_SCALEX", 1), game.LYT.Number("WINCYCLE.WINBOX_SCALEY", 1)};
    });
    return {scaleX * factor.x, scaleY * factor.y};
}

host::Point ShiftWinBox(Game& game, DrawingLayout& layout, double x, double y) {
    const host::Point shift = layout.winBoxOffset.Of([&] {
        return host::Point{game.LYT.Number("WINCYCLE.WINBOX_OFFSETX", 0), game.LYT.Number("WINCYCLE.WINBOX_OFFSETY", 0)};
    });
    return {x + shift.x, y + shift.y};
}

// The library's DrawBackgroundOverlay draws nothing without the tile overlay or an overlay asset.
bool OverlaysNothing(const WinCycle& self) {
    return self.DrawBackgroundOverlay.IsPlain(&DrawBackgroundOverlay) && !self.UseBGImage && self.BackgroundOverlayAsset.empty();
}

void DrawAward(WinCycle& self, const Award& award) {
    Game& game = self.game;
    const AwardScope scope(self);
    if (self.ShouldDimNonWinningSymbols()) self.DimNonWinningSymbols();
    PaylineRule* const rule = self.FindExt<PaylineRule>();
    const bool paylines = rule && rule->ShouldDrawPaylines ? rule->ShouldDrawPaylines() : ShowingPaylines(self);
    if (paylines) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    drawing = {.award = &award, .flashing = now - std::floor(now) < self.FlashLength};

    // Grouped paylines repeat their cells: the first repeat ends the walk. An award has a few cells, so a list that is
    // searched beats a tree that allocates a node for each; the outermost drawing keeps its list's room.
    std::vector<DrawnCell> nested;
    std::vector<DrawnCell>& drawn = scope.Outermost() ? scope.Pass().drawn : nested;
    drawn.clear();
    drawn.reserve(award.involved.size());
    // While the library gives the symbol and nothing else runs before the cell's drawing, the drawing (the library's, or a
    // layer's from the movie) takes the symbol's answers from here rather than asking for the symbol again.
    // The library's GetSymbol gives the cell that the grid's search found.
    const bool ownSymbol = self.GetSymbol.IsPlain(&GetSymbol);
    const KnownCellDrawing* const layersDrawing = self.DrawTexture.IsPlain(&DrawTexture) ? nullptr : LayersKnownDrawing(self);
    const bool handsOn = ownSymbol && self.ShouldDrawAward.IsPlain(&ShouldDrawAward) &&
                         (!paylines || self.DrawBackgroundOverlay.IsPlain(&DrawBackgroundOverlay)) &&
                         (self.DrawTexture.IsPlain(&DrawTexture) || layersDrawing);
    std::optional<CellScene> scene;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        const int* const visible = FindCell(game.Utility().VisibleSymbols, reel, segment);
        if (!visible) continue;
        if (std::ranges::any_of(drawn, [&](const DrawnCell& done) { return done.cell == std::pair{reel, segment}; })) break;
        const int symbol = ownSymbol ? *visible : self.GetSymbol(reel, segment);
        // The library's ShouldDrawAward draws every symbol.
        if (!self.ShouldDrawAward.IsPlain(&ShouldDrawAward) && !self.ShouldDrawAward(symbol)) continue;
        if (paylines && !OverlaysNothing(self)) self.DrawBackgroundOverlay(reel, segment);
        SymbolAnswers* const answers = handsOn ? KeptAnswers(game, scope.Pass(), symbol) : nullptr;
        drawn.push_back({{reel, segment}, symbol, answers});
        if (answers)
            DrawKnownCell(self, reel, segment, *answers, scene, layersDrawing);
        else
            self.DrawTexture(reel, segment);
    }
    if (SuperWinCycle* const supers = self.FindExt<SuperWinCycle>()) supers->DrawAwardSuperSymbols();

    if (self.ShouldDoContinuousAnimation()) {
        self.DoContinuousAnimation(&award);
    } else if (self.ContinuousBonusAnimation && (game.CurrentAct().nextStageKey == "Bonus" || game.MainUtility->returnFromBonus) &&
               !game.Symbol->Attr(award.type, "Bonus")) {
        self.DoContinuousBonusAnimation();
    }

    if (Switches(self).showWinbox) {
        const host::Tint color = self.GetAwardColor(award);
        // The boxes go in the order of the cells.
        std::ranges::sort(drawn, {}, &DrawnCell::cell);
        // DrawWinBox's body would find the same answers in the open pass, whoever drew the cells.
        const bool boxes = self.DrawWinIndicator.IsPlain(&DrawWinBox);
        // Placed once for all the cells, and again once what it comes from has changed.
        std::optional<WinBoxPlace> shared;
        WinBoxSource placedFrom;
        for (const auto& [cell, symbol, answers] : drawn) {
            SymbolAnswers* const known = boxes && !answers ? KeptAnswers(game, scope.Pass(), symbol) : answers;
            if (boxes && known) {
                if (const WinBoxSource source = WinBoxSourceOf(self); !shared || !(source == placedFrom)) {
                    shared.reset();
                    if (SharesWinBoxPlace(self)) shared = PlaceWinBox(self, cell.first, cell.second);
                    placedFrom = source;
                }
                DrawCellWinBox(self, cell.first, cell.second, color, wilds.split, wilds.triple, *known, &scope.Pass(),
                               shared ? &*shared : nullptr);
            } else
                self.DrawWinIndicator(symbol, cell.first, cell.second, color, wilds.split, wilds.triple);
        }
    }
    drawing = {};

    Surface& owner = SymbolSurface(game);
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
}

bool ShouldDrawAward(WinCycle&, int) {
    return true;
}

// Tints the glow of a zoomed cell with the award's colour, and draws its shadow.
void DecorateZoomed(WinCycle& self, int reel, int segment, const Award* award) {
    Game& game = self.game;
    const Tree& lyt = game.LYT;
    if (award && self.PaylineGlowColor && lyt.Has("WINCYCLE.ZOOM.GLOW"))
        if (host::Screen* const screen = SymbolSurface(game).screen)
            if (host::Material* const glow = screen->RenderAttrs("GLOW", "GLOWSHADER")) {
                const host::Color color = self.GetAwardColor(*award).value_or(host::Color());
                glow->PSSetFloat4(color.red, color.green, color.blue, color.alpha, "Color");
            }
    if (Switches(self).zoomShadow) self.DrawShadow(reel, segment);
}

// DrawTexture's drawing of a cell that shows its movie; `scene`, where given, is what the award's cells read of the layout,
// unwritten since; `layersDrawing`, where given, the layer's drawing whose own steps follow the movie.
void DrawCellMovie(WinCycle& self, int reel, int segment, const std::string& movie, bool zoom, const CellScene* scene,
                   const KnownCellDrawing* layersDrawing = nullptr) {
    // DoContinuousAnimation draws the cell.
    if (self.ShouldDoContinuousAnimation.IsPlain(&ShouldDoContinuousAnimation) ? self.ContinuousAnimation
                                                                               : self.ShouldDoContinuousAnimation())
        return;
    Game& game = self.game;
    DrawWinMovie(self, reel, segment, movie, std::nullopt);
    if (layersDrawing) return layersDrawing->afterMovie(self, reel, segment, zoom);
    // Only a cell that hides its static, or zooms, is hidden and decorated.
    if (!game.MainStates.winCycle->HideStatics && !zoom) return;
    game.VisibleSymbolAttr->Hide(reel, segment);
    // Where the scene says that neither a glow nor a shadow can draw, nothing decorates the cell.
    const AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    if (!scene || Tree::Writes() != scene->writes || (drawing.award && self.PaylineGlowColor && scene->glow) || scene->switches.zoomShadow)
        DecorateZoomed(self, reel, segment, drawing.award);
}

// The rest of DrawTexture's body once the cell's movie is known; `zoom` as the switches were before it was asked for.
void DrawCellArt(WinCycle& self, int reel, int segment, const std::string* movie, bool zoom) {
    Game& game = self.game;
    const AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    if (movie && !Switches(self).drawStaticOverride) {
        DrawCellMovie(self, reel, segment, *movie, zoom, nullptr);
    } else if (zoom) {
        game.VisibleSymbolAttr->Hide(reel, segment);
        self.DrawSymbolMovieAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, drawing.award));
        DecorateZoomed(self, reel, segment, drawing.award);
    } else if (!game.LITE) {
        const std::string sprite = self.GetSpriteForPosition(reel, segment, drawing.award);
        if (Switches(self).fadeRoyals)
            self.DrawFadedSpriteAtPosition(reel, segment, sprite);
        else if (!drawing.flashing)
            self.DrawSymbolSpriteAtPosition(reel, segment, sprite);
    } else {
        self.DrawSymbolSpriteAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, drawing.award));
    }
}

// DrawTexture's body; `known`, where given, holds the answers about the cell's symbol, in the grid.
void DrawCellTexture(WinCycle& self, int reel, int segment, SymbolAnswers* known) {
    // Nothing runs between these two reads of the switches.
    const DrawingSwitches& switches = Switches(self);
    const bool zoom = switches.zoom;
    const CellWinMovie found = known && self.GetMovieForPosition.IsPlain(&GetMovieForPosition)
                                   ? CellWinMovie(WinMovie(self, *known, switches))
                                   : CellWinMovie(self, reel, segment);
    DrawCellArt(self, reel, segment, found.Get(), zoom);
}

const CellScene& SceneOf(WinCycle& self, std::optional<CellScene>& scene) {
    const std::uint64_t writes = Tree::Writes();
    if (!scene || scene->writes != writes)
        scene = CellScene{.writes = writes, .switches = Switches(self), .glow = self.game.LYT.Has("WINCYCLE.ZOOM.GLOW")};
    return *scene;
}

// DrawCellTexture's body, or the layer's drawing from the movie, for a cell whose symbol's answers the drawing holds, with
// what the award's cells share.
void DrawKnownCell(WinCycle& self, int reel, int segment, SymbolAnswers& answers, std::optional<CellScene>& shared,
                   const KnownCellDrawing* layersDrawing) {
    if (!self.GetMovieForPosition.IsPlain(&GetMovieForPosition))
        return layersDrawing ? self.DrawTexture(reel, segment) : DrawCellTexture(self, reel, segment, &answers);
    const CellScene& scene = SceneOf(self, shared);
    const std::string* const movie = WinMovie(self, answers, scene.switches);
    // A layer's UseLoopMovie or plain-art rule may have written the layout.
    const bool written = Tree::Writes() != scene.writes;
    if (!movie || written || scene.switches.drawStaticOverride) {
        if (layersDrawing)
            return layersDrawing->drawing(self, reel, segment, movie, scene.switches.zoom, written ? Switches(self) : scene.switches);
        return DrawCellArt(self, reel, segment, movie, scene.switches.zoom);
    }
    DrawCellMovie(self, reel, segment, *movie, scene.switches.zoom, &scene, layersDrawing);
}

void DrawTexture(WinCycle& self, int reel, int segment) {
    DrawCellTexture(self, reel, segment, nullptr);
}

bool ShouldDimNonWinningSymbols(WinCycle& self) {
    return Switches(self).showDim;
}

void DimNonWinningSymbols(WinCycle& self) {
    Game& game = self.game;
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(AnimationLayer(self));
}

void DrawPaylines(WinCycle& self, const Award& award) {
    Game& game = self.game;
    if (Switches(self).groupPaylines) {
        for (int line = award.paylines.size(); line >= 1; --line) game.Stage->DrawPayline(award.paylines[line]);
    } else if (const int* const payline = award.paylines.Find(game.Utility().CurrentLine)) {
        game.Stage->DrawPayline(*payline);
    }
}

void DrawShadow(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const host::Point scale = self.GetScale();
    const host::Point offset = self.GetOffset(reel, segment, scale.x, scale.y, std::nullopt);
    const double factor = game.LYT.Number("WINCYCLE.ZOOM.SHADOW.SHADOW_OFFSET", 0);
    const CellPoint& cell = CellOf(game, reel, segment);
    game.Stage->DrawSprite("PaylineGlow", cell.x - offset.x * factor, cell.y - offset.y * factor, 3, {}, nullptr, scale.x, scale.y, {});
}

// The kept answer holds while the award's type and its cells' symbols are those that it was worked out from, under the same
// kept answers.
bool WildsHold(const KeptWilds& kept, const VisibleSymbolGrid& grid, const Award& award, std::uint64_t learnt) {
    if (kept.learnt != learnt || kept.type != award.type || kept.symbols.size() != std::size_t(award.involved.size())) return false;
    auto symbol = kept.symbols.begin();
    for (const host::Cell& cell : award.involved) {
        const int* const visible = FindCell(grid, cell.reel + 1, cell.segment + 1);
        if (visible ? *symbol != *visible : symbol->has_value()) return false;
        ++symbol;
    }
    return true;
}

WildsPresent AreWildsPresent(WinCycle& self, const Award& award) {
    Game& game = self.game;
    AwardPass* const pass = KnownAnswers(self);
    // The library's GetSymbol gives the cell that InGrid finds; a layer's is asked, and the grid found again after it.
    const bool ownSymbol = self.GetSymbol.IsPlain(&GetSymbol);
    // Kept across frames where the symbols are the grid's and the answers are kept under the host's generations.
    KeptWilds* const kept = ownSymbol && pass && pass->kept ? &pass->wilds : nullptr;
    if (kept && WildsHold(*kept, game.Utility().VisibleSymbols, award, pass->learnt)) return kept->wilds;
    if (kept) kept->learnt = pass->learnt, kept->type = award.type, kept->symbols.clear();
    WildsPresent wilds;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        const int* const visible = FindCell(game.Utility().VisibleSymbols, reel, segment);
        if (kept) kept->symbols.push_back(visible ? std::optional(*visible) : std::nullopt);
        if (!visible) continue;
        if (!Answer(game, pass, ownSymbol ? *visible : self.GetSymbol(reel, segment),
                    [](SymbolAnswers& answers) { return answers.Has(Trait::Wild); }))
            continue;
        wilds.wild = true;
        const int multiple =
            award.type ? Answer(game, pass, *award.type, [](SymbolAnswers& answers) { return answers.WildMultiple(); }) : 1;
        if (multiple > 1) wilds.split = true;
        if (multiple == 3) wilds.triple = true;
    }
    if (kept) kept->wilds = wilds;
    return wilds;
}

bool ShouldDoContinuousAnimation(WinCycle& self) {
    return self.ContinuousAnimation;
}

}  // namespace

void AnimateWinCells(WinCycle& self, CellTest filter, CellTest onTop, bool reducedWins) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int animationLayer = AnimationLayer(self);
    const int staticLayer = DrawingLayer(self, &DrawingLayout::staticLayer, "SymbolStatic");
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            SymbolCell& cell = cells[reel][segment];
            if (!filter(game, cell)) continue;
            const bool* const mark = FindCell(utility.AnimateMatrix, reel, segment);
            const bool animates = mark && *mark;
            // Only a cell that animates needs its movie.
            if (animates) {
                const CellWinMovie found(self, reel, segment);
                if (const std::string* const movie = found.Get()) {
                    DrawWinMovie(self, reel, segment, *movie, onTop(game, cell) ? animationLayer : staticLayer);
                    if (game.MainStates.winCycle->HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
                }
            } else if (reducedWins && game.LITE && cell.win) {
                self.DrawSymbolMovieAtPosition(reel, segment, cell.name, onTop(game, cell) ? animationLayer : staticLayer);
            }
        }
}

namespace {

bool EveryCell(Game&, const SymbolCell&) {
    return true;
}
bool NoCell(Game&, const SymbolCell&) {
    return false;
}
bool BonusCell(Game& game, const SymbolCell& cell) {
    return game.Symbol->Attr(cell.index, "Bonus");
}
bool WinningOrZoomed(Game& game, const SymbolCell& cell) {
    return cell.winningSymbol || ZoomOn(game);
}

void DoContinuousAnimation(WinCycle& self, const Award*) {
    AnimateWinCells(self, EveryCell, WinningOrZoomed);
}

void DoContinuousBonusAnimation(WinCycle& self) {
    AnimateWinCells(self, BonusCell, NoCell);
}

using Box = WinBoxKind;

// The stage where it has the box's art of its own (its movie where the boxes are animated, else the plain box's sprite),
// else the slot.
Surface& WinBoxOwner(WinCycle& self, AwardPass* pass, Box box) {
    Game& game = self.game;
    bool own = false;
    if (self.AnimatedWinbox) {
        own = game.Stage->MovieExists(WinBoxArt(box));
    } else if (!pass) {
        own = game.Stage->SpriteExists("WinBox");
    } else {
        if (!pass->stageWinBox) pass->stageWinBox = game.Stage->SpriteExists("WinBox");
        own = *pass->stageWinBox;
    }
    return own ? static_cast<Surface&>(*game.Stage) : *game.Slot;
}

// Where a cell's win box goes besides the cell's point.
WinBoxPlace PlaceWinBox(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& definition = *game.Settings_Definition;
    host::Point scale{definition.symbolWidth / self.WinBoxSize.Width, definition.symbolHeight / self.WinBoxSize.Height};
    host::Point offset;
    if (Zooming(self)) {
        const host::Point zoom = self.GetScale();
        scale = {scale.x * zoom.x, scale.y * zoom.y};
        offset = self.GetOffset(reel, segment, zoom.x, zoom.y, std::nullopt);
    }
    // The library's adjustments need no call through their hooks.
    DrawingLayout& layout = self.Ext<DrawingLayout>();
    scale = self.AdjustWinboxScale.IsPlain(&AdjustWinboxScale) ? ScaleWinBox(game, layout, scale.x, scale.y)
                                                               : self.AdjustWinboxScale(scale.x, scale.y);
    offset = self.AdjustWinboxOffset.IsPlain(&AdjustWinboxOffset) ? ShiftWinBox(game, layout, offset.x, offset.y)
                                                                  : self.AdjustWinboxOffset(offset.x, offset.y);
    const double bridge = XBridgeScale(game);
    return {.scale = {scale.x * bridge, scale.y * bridge}, .offset = offset, .layer = layout.winBoxLayer.Of([&] {
                return game.Layer("WinBox");
            })};
}

WinBoxSource WinBoxSourceOf(WinCycle& self) {
    Game& game = self.game;
    const Settings& definition = *game.Settings_Definition;
    return {.writes = Tree::Writes(),
            .symbolWidth = definition.symbolWidth,
            .symbolHeight = definition.symbolHeight,
            .boxWidth = self.WinBoxSize.Width,
            .boxHeight = self.WinBoxSize.Height,
            .bridge = XBridgeScale(game),
            .transition = game.TransitionPlaying};
}

bool SharesWinBoxPlace(WinCycle& self) {
    return !Zooming(self) && self.AdjustWinboxScale.IsPlain(&AdjustWinboxScale) && self.AdjustWinboxOffset.IsPlain(&AdjustWinboxOffset);
}

// DrawWinBox's body, over the answers about the cell's symbol; `open`, where given, is the pass of the drawing in progress,
// and `placed` the place that its boxes share.
void DrawCellWinBox(WinCycle& self, int reel, int segment, const host::Tint& color, bool split, bool triple, SymbolAnswers& answers,
                    AwardPass* open, const WinBoxPlace* placed) {
    Game& game = self.game;
    const auto [scale, offset, layer] = placed ? *placed : PlaceWinBox(self, reel, segment);
    AwardPass* const pass = open ? open : KnownAnswers(self);
    Box box = Box::Single;
    if (answers.Has(Trait::Triple) || (triple && answers.Has(Trait::Wild)))
        box = Box::Triple;
    else if (answers.Has(Trait::Split) || answers.Has(Trait::SplitBonus) || (split && answers.Has(Trait::Wild)))
        box = Box::Double;
    const std::string_view art = WinBoxArt(box);

    const CellPoint& cell = CellOf(game, reel, segment);
    double x = cell.x + offset.x, y = cell.y + offset.y;
    if (self.AnimatedWinbox && !game.LITE) {
        Surface& owner = WinBoxOwner(self, pass, box);
        owner.DrawMovie(art, x, y, layer, scale.x, scale.y, color, nullptr);
        if (owner.MovieIsDone(art)) owner.RewindMovie(art);
    } else if (self.AnimatedWinbox) {
        DrawSharedWinBoxMovie(self, box, x, y, layer, scale, color, answers.Has(Trait::Royal));
    } else {
        Surface& owner = WinBoxOwner(self, pass, Box::Single);
        // Through the pass's records of the boxes; outside a pass, through the owner's member.
        const auto draw = [&](double scaleX) {
            if (pass)
                pass->boxes.Sprite(owner, "WinBox", x, y, layer, color, scaleX, scale.y);
            else
                owner.DrawSprite("WinBox", x, y, layer, color, nullptr, scaleX, scale.y, {});
        };
        DrawDividedWinBox(box, scale.x, draw);
    }
}

void DrawWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple) {
    if (!symbol) return;
    Answer(self.game, KnownAnswers(self), *symbol,
           [&](SymbolAnswers& answers) { DrawCellWinBox(self, reel, segment, color, split, triple, answers); });
}

host::Point AdjustWinboxScale(WinCycle& self, double scaleX, double scaleY) {
    return ScaleWinBox(self.game, self.Ext<DrawingLayout>(), scaleX, scaleY);
}

host::Point AdjustWinboxOffset(WinCycle& self, double x, double y) {
    return ShiftWinBox(self.game, self.Ext<DrawingLayout>(), x, y);
}

void DimNonWinningSymbol(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint&, bool) {
    if (symbol) return;
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = CellOf(game, reel, segment);
    game.Slot->DrawSprite("common_Dim", cell.x, cell.y, DrawingLayer(self, &DrawingLayout::winBoxLayer, "WinBox"),
                          Surface::GenerateColor(0.6, 1, 1, 1), nullptr, settings.symbolWidth, cell.height.value_or(settings.symbolHeight),
                          {});
}

}  // namespace

BackgroundPiece CellBackgroundPiece(Game& game, int reel, int segment) {
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = CellOf(game, reel, segment);
    host::Point offset, scale{1, 1};
    const auto stageOffset = settings.backgroundOffsets ? settings.backgroundOffsets->find(game.StageName())
                                                        : std::map<std::string, Point, std::less<>>::const_iterator();
    // The stage's own background, else the one that a record places for every stage; without either, the piece is cut
    // from the reel texture, or at scale 1 from the origin.
    const bool ownBackground = settings.backgroundOffsets && stageOffset != settings.backgroundOffsets->end();
    if (ownBackground || settings.background) {
        offset = ownBackground ? stageOffset->second : Point{settings.background->x, settings.background->y};
        if (settings.scale) scale = settings.scale->For(game.StageName());
    } else if (settings.reelTexture) {
        offset = {settings.reelTexture->x, settings.reelTexture->y};
    }
    BackgroundPiece piece{.scale = scale};
    // A background drawn at no size, as one whose size the layout lacks or gives as no number, has an empty piece.
    if (!(scale.x > 0 && scale.y > 0)) return piece;
    piece.source.left = (cell.x - offset.x) / scale.x;
    piece.source.right = piece.source.left + settings.symbolWidth / scale.x;
    piece.source.top = (cell.y - offset.y) / scale.y;
    piece.source.bottom = piece.source.top + settings.symbolHeight / scale.y;
    return piece;
}

std::optional<std::string> StageWinMovie(WinCycle& self, int reel, int segment, SymbolRule plain) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const std::string name = stage.GetSymbolName(symbol);
    std::string movie;
    if (ActiveSettings(game).animationsLoop) {
        movie = name;
    } else if (symbol == stage.GetBonusSymbol()) {
        if (stage.MovieExists(Cat(name, "Loop"))) return Cat(name, "Loop");
        movie = Cat(name, "WinCycle");
    } else if (plain(game, symbol)) {
        movie = name;
    } else {
        movie = Cat(name, self.UseLoopMovie() ? "Loop" : "WinCycle");
    }
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

bool DrawTileOverlay(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (self.TileOverlayAsset.empty() || !game.Stage->SpriteExists(self.TileOverlayAsset)) return false;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = CellOf(game, reel, segment);
    game.Stage->DrawSprite(self.TileOverlayAsset, cell.x, cell.y, AnimationLayer(self), {}, nullptr, settings.horizontalSymbolScale,
                           settings.verticalSymbolScale, {});
    return true;
}

namespace {

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (self.UseBGImage && DrawTileOverlay(self, reel, segment)) return;
    const std::string& asset = self.BackgroundOverlayAsset;
    if (asset.empty()) return;
    const CellPoint& cell = CellOf(game, reel, segment);
    const int layer = AnimationLayer(self);
    const BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    if (game.Stage->SpriteExists(asset))
        game.Stage->DrawSprite(asset, cell.x, cell.y, layer, {}, &piece.source, piece.scale.x, piece.scale.y, {});
    else
        game.Stage->DrawMovie(asset, cell.x, cell.y, layer, piece.scale.x, piece.scale.y, {}, &piece.source);
}

const std::string* SymbolWinMovie(WinCycle& self, SymbolAnswers& answers, const DrawingSwitches& switches) {
    Game& game = self.game;
    if (switches.flashBelowBet && game.CurrentAct().win <= game.Utility().GetBet() &&
        !(answers.Has(Trait::Bonus) || answers.Has(Trait::PickBonus)))
        return nullptr;
    if (answers.IsBonusSymbol())
        for (const Variant variant : {Variant::Loop, Variant::WinCycle})
            if (answers.HasMovie(variant)) return &answers.Movie(variant);
    Variant variant = Variant::Plain;
    if (!(game.Settings2->animationsLoop || self.UseAnimateMovie)) {
        // The library's UseLoopMovie is false and needs no call.
        const bool loop = !self.UseLoopMovie.IsPlain(&UseLoopMovie) && self.UseLoopMovie();
        variant = loop ? Variant::Loop : Variant::WinCycle;
    }
    if (!answers.HasMovie(variant)) return nullptr;
    return &answers.Movie(variant);
}

const std::string* WinMovie(WinCycle& self, SymbolAnswers& answers, const DrawingSwitches& switches) {
    const std::string* const movie = SymbolWinMovie(self, answers, switches);
    if (!answers.IsBonusSymbol()) return movie;
    PlainBonusArt* const art = self.FindExt<PlainBonusArt>();
    if (art && art->Shows && art->Shows() && answers.HasMovie(Variant::NoText)) return &answers.Movie(Variant::NoText);
    return movie;
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (!InGrid(game, reel, segment)) return {};
    return Answer(game, KnownAnswers(self), self.GetSymbol(reel, segment), [&](SymbolAnswers& answers) -> std::optional<std::string> {
        const std::string* const movie = WinMovie(self, answers, Switches(self));
        if (!movie) return {};
        return *movie;
    });
}

bool UseLoopMovie(WinCycle&) {
    return false;
}

std::string GetSpriteForPosition(WinCycle& self, int reel, int segment, const Award*) {
    return Answer(self.game, KnownAnswers(self), self.GetSymbol(reel, segment), [](SymbolAnswers& answers) { return answers.Name(); });
}

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    DrawWinSymbolMovie(self, reel, segment, name, layer, {});
}

}  // namespace

void DrawWinSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer,
                        const WinSymbolMovie& rule) {
    const CellMovie place = PlaceCellMovie(self, reel, segment, name, layer, rule);
    if (!name.empty()) AnimateCellMovie(self, reel, segment, name, place, rule);
}

namespace {

void DrawFadedSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const double period = self.CycleLength / game.LYT.Number("WINCYCLE.FADE_ROYALS_FREQUENCY");
    const double alpha = std::abs(std::cos(std::numbers::pi * (game.Now() - self.blendTimer) / period));
    const CellPoint& cell = CellOf(game, reel, segment);
    SymbolSurface(game).DrawSprite(sprite, cell.x, cell.y, layer ? *layer : AnimationLayer(self), Surface::GenerateColor(alpha, 1, 1, 1),
                                   nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
}

host::Point GetScale(WinCycle& self, std::optional<std::string_view>) {
    Game& game = self.game;
    if (!self.zoomScale) {
        EasingCurve& curve = self.Ext<ZoomCurve>().curve;
        if (!curve) curve = GetLayoutEasing(game, "WINCYCLE.ZOOM.EASING_FUNCTION");
        const double up = self.CycleLength * game.LYT.Number("WINCYCLE.ZOOM.SCALE_UP_TIMER");
        const double down = self.CycleLength * game.LYT.Number("WINCYCLE.ZOOM.SCALE_DOWN_TIMER");
        self.zoomScale = 1 + EaseFade(game, curve, 0, up, self.CycleLength - down, down, self.animateStartTime) * self.ScalePercent;
    }
    return {*self.zoomScale, *self.zoomScale};
}

host::Point GetOffset(WinCycle& self, int reel, int segment, double scaleX, double scaleY, std::optional<std::string_view>) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    if (game.LYT.IsSet("WINCYCLE.ZOOM.OVERLAP"))
        return {-(settings.symbolWidth * (scaleX - 1) / 2), -(settings.symbolHeight * (scaleY - 1) / 2)};
    const host::Point centre = ReelAreaCentre(game);
    const CellPoint& cell = CellOf(game, reel, segment);
    return {(cell.x - centre.x) * (scaleX - 1), (cell.y - centre.y) * (scaleY - 1)};
}

void DrawSymbolSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const double bridge = XBridgeScale(game);
    const CellPoint& cell = CellOf(game, reel, segment);
    SymbolSurface(game).DrawSprite(sprite, cell.x, cell.y, layer ? *layer : AnimationLayer(self), {}, nullptr,
                                   settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge, {});
}

int GetSymbol(WinCycle& self, int reel, int segment) {
    return self.game.Utility().VisibleSymbols[reel][segment];
}

void AnimateFoundMovie(WinCycle& self, int reel, int segment, std::string_view name, const CellMovie& place, const WinSymbolMovie& rule,
                       const Surface& owner) {
    Game& game = self.game;
    const auto [scale, offset, depth] = place;
    if (AnimateFound(*game.Symbol, owner, reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y)) return;
    // The bonus symbol's plain movie holds its last frame where the rule says so.
    if (rule.holdBonusMovie && name == game.Stage->GetSymbolName(game.Stage->GetBonusSymbol())) return;
    self.MoviesToRewind.insert(std::string(name));
}

}  // namespace

CellMovie PlaceCellMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer,
                         const WinSymbolMovie& rule) {
    Game& game = self.game;
    CellMovie place{.depth = layer ? *layer : AnimationLayer(self)};
    if (!Zooming(self)) return place;
    place.scale = self.GetScale(name);
    place.depth =
        std::max(AnimationLayer(self), game.Layer("Bezel")) + rule.zoomLayerOffset.value_or(game.LYT.Int("WINCYCLE.ZOOM.LAYER_OFFSET", 0));
    place.offset = self.GetOffset(reel, segment, place.scale.x, place.scale.y, name);
    if (name.empty() || !game.LYT.IsSet("WINCYCLE.ZOOM.GLOW.GLOW")) return place;
    Surface& owner = rule.owner ? *rule.owner : SymbolSurface(game);
    if (host::Material* const glow = owner.screen ? owner.screen->RenderAttrs("GLOW", "GLOWSHADER") : nullptr) glow->PSSetTexture(name, 0);
    const Settings& settings = *game.Settings2;
    const double shift = game.LYT.Number("WINCYCLE.ZOOM.GLOW.OFFSET", 0);
    const CellPoint& cell = CellOf(game, reel, segment);
    owner.DrawSprite(name, cell.x + place.offset.x - shift, cell.y + place.offset.y - shift, place.depth, {}, nullptr,
                     settings.horizontalSymbolScale * place.scale.x + 0.1, settings.verticalSymbolScale * place.scale.y + 0.1,
                     {.renderKey = "GLOW"});
    return place;
}

void AnimateCellMovie(WinCycle& self, int reel, int segment, std::string_view name, const CellMovie& place, const WinSymbolMovie& rule,
                      bool still) {
    Game& game = self.game;
    const auto [scale, offset, depth] = place;
    Surface& owner = rule.owner ? *rule.owner : SymbolSurface(game);
    if (still || !owner.MovieExists(name)) {
        game.Symbol->AnimateStatic(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
        return;
    }
    AnimateFoundMovie(self, reel, segment, name, place, rule, owner);
}

namespace {

// The drawing's layout values, read once when the state is made.
void ReadLayout(WinCycle& state) {
    Game& game = state.game;
    const Tree& lyt = game.LYT;
    state.FlashLength = lyt.Number("WINCYCLE.FLASH_LENGTH", 0);
    state.ShowPaylines = lyt.Is("WINCYCLE.SHOW_PAYLINES", "TRUE");
    state.AnimatedWinbox = lyt.Is("WINCYCLE.ANIMATED_WINBOX", "TRUE");
    state.HideStatics = lyt.Is("WINCYCLE.HIDE_STATICS", "TRUE");
    state.UseBGImage = lyt.IsSet("WINCYCLE.USE_BG_IMAGE");
    state.UseAnimateMovie = lyt.IsSet("WINCYCLE.USE_ANIMATE_MOVIE");
    // Required: the win box is scaled by its art's size.
    state.WinBoxSize = {.Width = lyt.Number("WINCYCLE.WINBOX_WIDTH"), .Height = lyt.Number("WINCYCLE.WINBOX_HEIGHT")};
    if (game.host.scenes) state.BackgroundOverlayAsset = game.host.scenes->GetSceneString("SRCRECT", "ASSET");
    state.ScalePercent = lyt.Number("WINCYCLE.ZOOM.SCALE_PERCENTAGE", 0);
}

}  // namespace

void LoadWinCycleDrawing(WinCycle& winCycle) {
    // Made first, so that they come first in its extensions: the drawing asks for them several times a cell.
    winCycle.Ext<DrawingLayout>();
    winCycle.Ext<AwardPass>();
    winCycle.Ext<PlacedMovies>();
    ReadLayout(winCycle);
    winCycle.DrawAward = DrawAward;
    winCycle.ShouldDrawAward = ShouldDrawAward;
    winCycle.DrawTexture = DrawTexture;
    winCycle.ShouldDimNonWinningSymbols = ShouldDimNonWinningSymbols;
    winCycle.DimNonWinningSymbols = DimNonWinningSymbols;
    winCycle.DrawPaylines = DrawPaylines;
    winCycle.DrawShadow = DrawShadow;
    winCycle.AreWildsPresent = AreWildsPresent;
    winCycle.ShouldDoContinuousAnimation = ShouldDoContinuousAnimation;
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
    winCycle.DoContinuousBonusAnimation = DoContinuousBonusAnimation;
    winCycle.DrawWinBox = DrawWinBox;
    winCycle.AdjustWinboxScale = AdjustWinboxScale;
    winCycle.AdjustWinboxOffset = AdjustWinboxOffset;
    winCycle.DimNonWinningSymbol = DimNonWinningSymbol;
    // Bound now: a later DrawWinBox leaves the indicator as it is.
    winCycle.DrawWinIndicator = winCycle.DrawWinBox;
    winCycle.DrawBackgroundOverlay = DrawBackgroundOverlay;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.UseLoopMovie = UseLoopMovie;
    winCycle.GetSpriteForPosition = GetSpriteForPosition;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    winCycle.DrawFadedSpriteAtPosition = DrawFadedSpriteAtPosition;
    winCycle.GetScale = GetScale;
    winCycle.GetOffset = GetOffset;
    winCycle.DrawSymbolSpriteAtPosition = DrawSymbolSpriteAtPosition;
    winCycle.GetSymbol = GetSymbol;
}

std::string_view WinBoxArt(WinBoxKind kind) {
    constexpr std::array<std::string_view, 3> art{"WinBox", "DoubleWinBox", "TripleWinBox"};
    return art[std::size_t(kind)];
}

void DrawSharedWinBoxMovie(WinCycle& self, WinBoxKind kind, double x, double y, int layer, host::Point scale, const host::Tint& color,
                           bool royal) {
    SlotObject& slot = *self.game.Slot;
    const std::string shared = Cat("common_", WinBoxArt(kind));
    x -= scale.x * self.WinBoxSize.Width / 2;
    y -= scale.y * self.WinBoxSize.Height / 2;
    slot.DrawMovie(shared, x, y, layer, scale.x, scale.y, color, nullptr);
    if (slot.MovieIsDone(shared)) slot.RewindMovie(shared);
    if (royal) return;
    const std::string companion = Cat(shared, "_HP");
    slot.DrawMovie(companion, x, y, layer, scale.x, scale.y, {}, nullptr);
    if (slot.MovieIsDone(companion)) slot.RewindMovie(companion);
}

}  // namespace rw
