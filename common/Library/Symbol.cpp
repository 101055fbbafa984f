#include "common/Library/Symbol.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/Library/DrawRecords.h"
#include "common/Library/Events.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/MonochromeSwaps.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SymbolBridge.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {

Surface& SymbolSurface(Game& game) {
    return game.SymbolDrawObject ? *game.SymbolDrawObject : *game.Stage;
}

double XBridgeScale(Game& game) {
    const host::XBridge* bridge = game.host.xBridge;
    return bridge && bridge->Enabled ? bridge->Scale : 1;
}

const Tree& StageEntry(Game& game, const Tree& entry) {
    const Tree& staged = entry.At(game.StageName());
    return staged.IsTable() ? staged : entry.At("All");
}

namespace {

// The settings' offset of a symbol's sprite, which comes before the layout's.
std::optional<Point> SettingsOffset(const Settings& settings, std::string_view name) {
    const auto found = settings.symbolOffsets.find(name);
    return found != settings.symbolOffsets.end() ? found->second.offset : std::nullopt;
}

// The offset of a symbol's sprite in the layout's SPRITE_PROPERTIES section, for the stage in play.
Point LayoutOffset(Game& game, const Tree& spriteProperties, std::string_view name) {
    const Tree& entry = spriteProperties.At(name);
    if (!entry.IsTable()) return {};
    const Tree& staged = StageEntry(game, entry);
    return {staged.Number("xOffset", 0), staged.Number("yOffset", 0)};
}

}  // namespace

Point SpriteOffset(Game& game, std::string_view name) {
    if (const std::optional<Point> offset = SettingsOffset(ActiveSettings(game), name)) return *offset;
    return LayoutOffset(game, game.LYT.Find("SPRITE_PROPERTIES"), name);
}

bool CellCarries(Game& game, int reel, int segment, std::string_view attribute) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && game.Symbol->Attr(*symbol, attribute);
}

bool DrawsMonochrome(const Symbol& symbol) {
    const Tree& lyt = symbol.game.LYT;
    return (symbol.DrawWincycleMonochrome && lyt.IsSet("WINCYCLE.MONOCHROME.DRAW_MONOCHROME")) ||
           (symbol.DrawAnimateMonochrome && lyt.IsSet("PRESENTATION.ANIMATE.MONOCHROME.DRAW_MONOCHROME"));
}

namespace {

// The bridge scale that the drawer's statics and movies take.
double DrawerBridgeScale(Game& game) {
    const SymbolBridge* const bridge = game.Symbol ? game.Symbol->FindExt<SymbolBridge>() : nullptr;
    return bridge && bridge->unscaled ? 1 : XBridgeScale(game);
}

int VisibleSymbol(Game& game, int reel, int segment) {
    return game.Utility().VisibleSymbols[reel][segment];
}

const std::string& CellName(Game& game, int reel, int segment) {
    return game.Utility().SymbolAttr()[reel][segment].name;
}

bool Attr(Symbol& self, std::optional<int> symbol, std::string_view attribute) {
    if (!symbol || *symbol < 0) return false;
    return self.game.Stage->CheckSymbolAttr(*symbol, attribute);
}

std::string GetName(Symbol& self, int reel, int segment) {
    return self.game.Stage->GetSymbolName(VisibleSymbol(self.game, reel, segment));
}

// The settings' symbol scales at the bridge's scale, which every symbol's static properties share.
AssetProperties StaticScales(Game& game, const Settings& settings) {
    const double bridge = DrawerBridgeScale(game);
    return {.scaleX = settings.horizontalSymbolScale * bridge, .scaleY = settings.verticalSymbolScale * bridge};
}

AssetProperties GetStaticProperties(Symbol& self, std::string_view symbolName) {
    Game& game = self.game;
    const Point offset = SpriteOffset(game, symbolName);
    AssetProperties properties = StaticScales(game, ActiveSettings(game));
    properties.x = offset.x, properties.y = offset.y;
    return properties;
}

// Where a key is a pattern that the movie's name fits: the length of its fixed part, a prefix ("Win*") counted before a
// suffix ("*Win") of the same length.
std::optional<std::size_t> PatternRank(std::string_view key, std::string_view movie) {
    if (key.size() < 2 || key.size() > movie.size() + 1) return {};
    const std::size_t fixed = key.size() - 1;
    if (key.back() == '*' && movie.starts_with(key.substr(0, fixed))) return fixed * 2;
    if (key.front() == '*' && movie.ends_with(key.substr(1))) return fixed * 2 + 1;
    return {};
}

// The shortest pattern wins, and a prefix before a suffix of the same length; the match is kept under the movie's name,
// so the search runs once per name until the layout is loaded again. The keys are read as they stand, so that a movie
// that no pattern fits costs no texts made for it every frame.
Tree MovieEntry(Game& game, std::string_view movie) {
    const Tree& section = game.LYT.Find("MOVIE_PROPERTIES");
    if (!section.IsTable()) return {};
    if (const Tree& exact = section.At(movie); !exact.IsAbsent()) return exact;
    const Tree::Entry* best = nullptr;
    std::size_t bestRank = 0;
    for (const Tree::Entry& entry : section.Entries())
        if (const std::optional<std::size_t> rank = PatternRank(entry.key, movie); rank && (!best || *rank < bestRank))
            best = &entry, bestRank = *rank;
    if (!best) return {};
    const Tree found = best->value;
    Tree(section).SetAt(movie, found);
    return found;
}

AssetProperties GetAnimationProperties(Symbol& self, std::string_view movie) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    AssetProperties properties;
    if (settings.animationsShouldScale)
        properties.scaleX = settings.horizontalAnimationScale, properties.scaleY = settings.verticalAnimationScale;
    if (settings.animationsLayout) properties.scaleX = settings.symbolAnimationScale.x, properties.scaleY = settings.symbolAnimationScale.y;

    if (const Tree entry = MovieEntry(game, movie); entry.IsTable()) {
        const Tree& staged = StageEntry(game, entry);
        if (staged.Has("width")) properties.scaleX = staged.Number("width"), properties.scaleY = staged.Number("height");
        if (staged.Has("xOffset")) properties.x = staged.Number("xOffset"), properties.y = staged.Number("yOffset");
        if (const std::optional<double> extra = staged.FindNumber("xBridgeAdditionalScale"))
            properties.scaleX *= *extra, properties.scaleY *= *extra;
    }
    const Point gameScale = settings.scale ? settings.scale->For(game.StageName()) : Point{1, 1};
    const double bridge = DrawerBridgeScale(game);
    return {properties.scaleX * bridge, properties.scaleY * bridge, properties.x * gameScale.x, properties.y * gameScale.y};
}

// What GetAnimationProperties works a movie's properties out from besides its name and the layout: the active settings'
// animation scales, the stage's name and scale, and the scaled build's factor.
struct PropertiesSource {
    const Settings* settings = nullptr;
    bool shouldScale = false, layoutScales = false;
    double horizontal = 1, vertical = 1, bridge = 1;
    Point symbolScale, stageScale;
    bool operator==(const PropertiesSource&) const = default;
};

PropertiesSource SourceOf(Game& game, std::string_view stage) {
    const Settings& settings = ActiveSettings(game);
    return {.settings = &settings,
            .shouldScale = settings.animationsShouldScale,
            .layoutScales = settings.animationsLayout,
            .horizontal = settings.horizontalAnimationScale,
            .vertical = settings.verticalAnimationScale,
            .bridge = DrawerBridgeScale(game),
            .symbolScale = settings.symbolAnimationScale,
            .stageScale = settings.scale ? settings.scale->For(stage) : Point{1, 1}};
}

// `Ext<AnimationLooks>()` of the symbol drawer: the animation properties of the movies played during the open passes.
struct AnimationLooks {
    int open = 0;
    // The first `known` entries hold while the layout, the stage and the source stay as they were when they were learnt;
    // the others are kept so that their names keep their room.
    std::size_t known = 0;
    std::vector<std::pair<std::string, AssetProperties>> movies;
    // Counts the times that the kept properties were forgotten.
    std::uint64_t era = 1;
    // Whether these settings shift any symbol's animation, learnt once a pass.
    Maybe<bool> shifted;
    const Settings* shiftedBy = nullptr;
    // The layout's count of writes that they were learnt under: a hook between two cells may write it.
    std::uint64_t writes = 0;
    // What they were learnt under besides the layout, checked at the first movie of a pass.
    std::string stage;
    PropertiesSource source;
    bool checked = false;
};

// What the open passes learnt, forgotten once the layout has been written to.
AnimationLooks* OpenLooks(Symbol& self) {
    AnimationLooks* const looks = self.FindExt<AnimationLooks>();
    if (!looks || looks->open == 0) return nullptr;
    if (const std::uint64_t writes = Tree::Writes(); looks->writes != writes)
        looks->known = 0, ++looks->era, looks->shifted.reset(), looks->writes = writes;
    return looks;
}

// The kept properties hold while the stage and their source stay as they were when they were learnt.
void CheckSource(Game& game, AnimationLooks& looks) {
    looks.checked = true;
    const std::string_view stage = game.StageName();
    const PropertiesSource source = SourceOf(game, stage);
    if (stage != looks.stage || !(source == looks.source)) looks.known = 0, ++looks.era, looks.stage.assign(stage), looks.source = source;
}

// Room for the movies of an ordinary drawing, kept from pass to pass; past it, properties are asked for afresh.
constexpr std::size_t KnownMovies = 8;

// The movie's animation properties, learnt once a pass while the library's body gives them.
AssetProperties AnimationPropertiesOf(Symbol& self, std::string_view movie) {
    AnimationLooks* const looks = OpenLooks(self);
    if (!looks || !self.GetAnimationProperties.IsPlain(&GetAnimationProperties)) return self.GetAnimationProperties(movie);
    if (!looks->checked) CheckSource(self.game, *looks);
    for (std::size_t at = 0; at < looks->known; ++at)
        if (looks->movies[at].first == movie) return looks->movies[at].second;
    const AssetProperties properties = self.GetAnimationProperties(movie);
    if (looks->known < KnownMovies) {
        if (looks->known == looks->movies.size()) looks->movies.emplace_back();
        auto& [name, kept] = looks->movies[looks->known++];
        name.assign(movie);
        kept = properties;
    }
    return properties;
}

// Whether the settings shift any symbol's animation.
bool Shifts(const Settings& settings) {
    return std::ranges::any_of(settings.symbolOffsets, [](const auto& entry) {
        const std::optional<Point>& offset = entry.second.animationOffset;
        return offset && (offset->x != 0 || offset->y != 0);
    });
}

// Shifts, learnt once a pass.
bool PassShifts(AnimationLooks& looks, const Settings& settings) {
    if (!looks.shifted || looks.shiftedBy != &settings) looks.shifted = Shifts(settings), looks.shiftedBy = &settings;
    return *looks.shifted;
}

bool AnimationsShifted(Symbol& self, const Settings& settings) {
    AnimationLooks* const looks = OpenLooks(self);
    return looks ? PassShifts(*looks, settings) : Shifts(settings);
}

// Opens a pass; the outermost keeps what the last ones learnt until it is found to be stale.
AnimationLooks& OpenAnimationPass(Symbol& symbol) {
    AnimationLooks& looks = symbol.Ext<AnimationLooks>();
    if (looks.open++ == 0) looks.checked = false, looks.shifted.reset();
    return looks;
}

constexpr std::string_view MonochromeKey = "MONOCHROME";

// Draw's depth, alpha and a pop-up's scales and offsets.
struct StaticDraw {
    Maybe<int> depth;
    Maybe<double> alpha, scaleX, scaleY, x, y;
};

// The sprite at its cell's point, moved and sized by its static properties and the pop-up.
Point Place(Surface& surface, const CellPoint& cell, std::string_view sprite, const AssetProperties& properties, int layer,
            const StaticDraw& draw, std::string_view renderKey) {
    Point at{cell.x + properties.x, cell.y + properties.y};
    double scaleX = properties.scaleX, scaleY = properties.scaleY;
    if (draw.x) scaleX *= draw.scaleX.value_or(1), at.x += *draw.x;
    if (draw.y) scaleY *= draw.scaleY.value_or(1), at.y += *draw.y;
    surface.DrawSprite(sprite, at.x, at.y, layer, Surface::GenerateColor(draw.alpha.value_or(1), 1, 1, 1), nullptr, scaleX, scaleY,
                       {.renderKey = renderKey});
    return at;
}

// Whether the era's settings give the static properties that these settings give.
bool SameSettings(const RestingEra& era, const AssetProperties& scales, const Settings& settings) {
    const auto sameOffset = [](const auto& kept, const auto& now) {
        return kept.first == now.first && kept.second.offset == now.second.offset;
    };
    return era.scales.scaleX == scales.scaleX && era.scales.scaleY == scales.scaleY &&
           std::ranges::equal(era.offsets, settings.symbolOffsets, sameOffset);
}

// Starts the era of a pass's looks: the last one goes on while every answer that a look is made of comes from the library
// and the host's forwarders, and nothing that they depend on has changed.
void BeginEra(Symbol& self, RestingLooks& known, const RestingScene& scene) {
    Game& game = self.game;
    Surface& surface = *scene.surface;
    const Settings& settings = *scene.settings;
    const bool keeps = scene.ownProperties && scene.ownAttr && surface.screen && game.host.evaluator &&
                       AsksEvaluatorForNames(*game.Stage) && AsksEvaluatorForAttributes(*game.Stage) && AsksScreenForSprites(surface);
    RestingEra& kept = known.kept;
    if (keeps) {
        const Generations now = Generations::Now(*surface.screen, *game.host.evaluator);
        if (known.keeps && kept.generations == now && kept.stage == game.Stage.get() && kept.surface == &surface &&
            kept.screen == surface.screen && SameSettings(kept, scene.scales, settings))
            return;
        kept.generations = now, kept.stage = game.Stage.get(), kept.surface = &surface, kept.screen = surface.screen;
        kept.scales = scene.scales, kept.offsets = settings.symbolOffsets;
    }
    known.keeps = keeps;
    known.era = ++known.eras;
    const Tree& lyt = game.LYT;
    known.layout = {.spriteProperties = lyt.Find("SPRITE_PROPERTIES"),
                    .wincycleMonochrome = lyt.IsSet("WINCYCLE.MONOCHROME.DRAW_MONOCHROME"),
                    .animateMonochrome = lyt.IsSet("PRESENTATION.ANIMATE.MONOCHROME.DRAW_MONOCHROME")};
}

// What the cells of the pass under way share, learnt at its first cell.
RestingScene& LearnScene(Symbol& self, RestingLooks& known) {
    RestingScene& scene = known.scene;
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const bool ownLooks = self.GetName.IsPlain(&GetName) && self.GetStaticProperties.IsPlain(&GetStaticProperties);
    scene = {.pass = known.pass,
             .surface = &SymbolSurface(game),
             .visible = &game.Utility().VisibleSymbols,
             .settings = &settings,
             .ownLooks = ownLooks,
             .ownProperties = ownLooks && self.GetStaticProperties.IsPlain(&GetStaticProperties),
             .scales = StaticScales(game, settings),
             .ownAttr = self.Attr.IsPlain(&Attr)};
    BeginEra(self, known, scene);
    // DrawsMonochrome, with the layout's switches of the era.
    const RestingLayout& layout = known.layout;
    if ((self.DrawWincycleMonochrome && layout.wincycleMonochrome) || (self.DrawAnimateMonochrome && layout.animateMonochrome))
        scene.renderKey = MonochromeKey;
    return scene;
}

const RestingScene& PassScene(Symbol& self, RestingLooks& known) {
    return known.scene.pass == known.pass ? known.scene : LearnScene(self, known);
}

RestingLook& FreshLook(RestingLooks& known, int symbol) {
    if (symbol >= std::ssize(known.looks)) known.looks.resize(symbol + 1);
    RestingLook& look = known.looks[symbol];
    look.era = known.era, look.surface = nullptr, look.learnt = false, look.restingLayer.reset();
    return look;
}

// A symbol's look in the era under way, fresh at its first cell in the era.
RestingLook& EraLook(RestingLooks& known, int symbol) {
    if (symbol < std::ssize(known.looks) && known.looks[symbol].era == known.era) return known.looks[symbol];
    return FreshLook(known, symbol);
}

// The look for a cell through the hook, where a layer may draw the symbol on a surface whose assets the era does not
// follow: what such a surface answered lasts the pass.
RestingLook& HookLook(RestingLooks& known, int symbol) {
    RestingLook& look = EraLook(known, symbol);
    if (look.pass != known.pass) {
        look.pass = known.pass;
        if (look.surface != known.scene.surface) look.surface = nullptr;
    }
    return look;
}

bool AskSpriteExists(RestingLook& look, Surface& surface, std::string_view sprite) {
    look.surface = &surface, look.sprite = sprite;
    return look.spriteExists = surface.SpriteExists(sprite);
}

// Whether the surface has the sprite, asked once for the cells of a symbol that show the same art on the same surface.
bool KnownSpriteExists(RestingLook& look, Surface& surface, std::string_view sprite) {
    return look.surface == &surface && look.sprite == sprite ? look.spriteExists : AskSpriteExists(look, surface, sprite);
}

// The symbol's name, static properties and size, as the library's GetName, GetStaticProperties and Attr give them.
void Learn(Symbol& self, RestingLooks& known, RestingLook& look, int symbol) {
    Game& game = self.game;
    const RestingScene& scene = known.scene;
    look.learnt = true;
    look.name = game.Stage->GetSymbolName(symbol);
    if (scene.ownProperties) {
        // GetStaticProperties' body, from what the pass learnt.
        const std::optional<Point> set = SettingsOffset(*scene.settings, look.name);
        const Point offset = set ? *set : LayoutOffset(game, known.layout.spriteProperties, look.name);
        look.properties = scene.scales;
        look.properties.x = offset.x, look.properties.y = offset.y;
    } else {
        look.properties = self.GetStaticProperties(look.name);
    }
    // Attr's body asks the stage of a symbol that is not negative.
    look.oversized = scene.ownAttr ? game.Stage->CheckSymbolAttr(symbol, "Oversized") : self.Attr(symbol, "Oversized");
}

}  // namespace

bool AttrAsksStage(const Symbol& symbol) {
    return symbol.Attr.IsPlain(&Attr);
}

RestingLook* PassLook(Symbol& self, int symbol) {
    RestingLooks& known = self.Ext<RestingLooks>();
    if (!known.pass || symbol < 0 || !PassScene(self, known).ownLooks) return nullptr;
    RestingLook& look = EraLook(known, symbol);
    if (!look.learnt) Learn(self, known, look, symbol);
    return &look;
}

bool PassSpriteExists(Symbol& self, int symbol, Surface& surface, std::string_view sprite) {
    RestingLooks& known = self.Ext<RestingLooks>();
    if (!known.pass || symbol < 0 || !PassScene(self, known).ownLooks) return surface.SpriteExists(sprite);
    return KnownSpriteExists(HookLook(known, symbol), surface, sprite);
}

std::uint64_t LastingPassEra(Symbol& self) {
    RestingLooks& known = self.Ext<RestingLooks>();
    if (!known.pass || !PassScene(self, known).ownLooks || !known.keeps) return 0;
    return known.era;
}

namespace {

// A cell through the hook. A layer around the call may change the surface, the layers or the cell's point for it alone,
// so they are asked at each call; in a pass, as long as the library names and places the symbols, a symbol's look is
// learnt at its first cell, and whether its art exists once a surface.
std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                          std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                          std::optional<double> y) {
    Game& game = self.game;
    RestingLooks& known = self.Ext<RestingLooks>();
    Surface& surface = SymbolSurface(game);
    const int* const shown = known.pass ? FindCell(game.Utility().VisibleSymbols, reel, segment) : nullptr;
    RestingLook* const look = shown && *shown >= 0 && PassScene(self, known).ownLooks ? &HookLook(known, *shown) : nullptr;
    if (!(look ? KnownSpriteExists(*look, surface, sprite) : surface.SpriteExists(sprite))) return {};
    const int symbol = look ? *shown : VisibleSymbol(game, reel, segment);
    if (look && !look->learnt) Learn(self, known, *look, symbol);
    const AssetProperties properties = look ? look->properties : self.GetStaticProperties(self.GetName(reel, segment, sprite));
    // A literal path is found again by its address, a path chosen between two by its text: each name stays a literal.
    int layer = 0;
    if (depth)
        layer = *depth;
    else
        layer = (look ? look->oversized : self.Attr(symbol, "Oversized")) ? game.Layer("OversizedStatic") : game.Layer("SymbolStatic");
    return Place(surface, ActiveSettings(game).Cell(reel, segment), sprite, properties, layer, {depth, alpha, scaleX, scaleY, x, y},
                 DrawsMonochrome(self) ? MonochromeKey : std::string_view());
}

int EraLayer(Game& game, std::optional<int>& layer, Tree::Path name) {
    if (!layer) layer = game.Layer(name);
    return *layer;
}

// A cell of the library's own pass, where no layer runs around the drawer: what the cells share is asked once a pass or
// an era, and a symbol's look and sprite once for all its cells. A cell outside the window, a negative symbol and a layer
// that names or places the symbols are drawn as through the hook.
std::optional<Point> DrawResting(Symbol& self, RestingLooks& known, int reel, int segment, std::string_view sprite,
                                 const StaticDraw& draw) {
    Game& game = self.game;
    const RestingScene& scene = PassScene(self, known);
    const int* const symbol = FindCell(*scene.visible, reel, segment);
    if (!scene.ownLooks || !symbol || *symbol < 0)
        return Draw(self, reel, segment, sprite, draw.depth, draw.alpha, draw.scaleX, draw.scaleY, draw.x, draw.y);
    RestingLook& look = EraLook(known, *symbol);
    if (!KnownSpriteExists(look, *scene.surface, sprite)) return {};
    if (!look.learnt) Learn(self, known, look, *symbol);
    RestingLayout& layout = known.layout;
    int layer = 0;
    if (draw.depth)
        layer = *draw.depth;
    else
        layer = *(look.restingLayer = look.oversized ? EraLayer(game, layout.oversizedLayer, "OversizedStatic")
                                                     : EraLayer(game, layout.staticLayer, "SymbolStatic"));
    return Place(*scene.surface, scene.settings->Cell(reel, segment), sprite, look.properties, layer, draw, scene.renderKey);
}

bool AnimationExists(Symbol& self, int reel, int segment) {
    return self.game.Stage->MovieExists(CellName(self.game, reel, segment));
}

Point GetAnimationOffset(Symbol& self, int reel, int segment, std::string_view, double scaleX, double scaleY);

host::Placement GetAnimationPlacement(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                                      std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                                      std::optional<double> y) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double popX = scaleX.value_or(1), popY = scaleY.value_or(1);
    AssetProperties properties = AnimationPropertiesOf(self, movie);

    // The library's offset needs no call through the hook.
    Point offset = self.GetAnimationOffset.IsPlain(&GetAnimationOffset) ? GetAnimationOffset(self, reel, segment, movie, popX, popY)
                                                                        : self.GetAnimationOffset(reel, segment, movie, popX, popY);
    offset.x += properties.x, offset.y += properties.y;
    const CellPoint& cell = settings.Cell(reel, segment);
    double atX = cell.x + settings.symbolAnimationOffset.x * popX + offset.x;
    double atY = cell.y + settings.symbolAnimationOffset.y * popY + offset.y;
    // An oversized movie is centred on its cell's corner and never pops up.
    if (oversize) {
        atX -= settings.symbolWidth / 2;
        atY -= settings.symbolHeight / 2;
    } else {
        if (x) properties.scaleX *= popX, atX += *x;
        if (y) properties.scaleY *= popY, atY += *y;
    }
    return {.x = atX,
            .y = atY,
            .layer = depth ? *depth : game.Layer("SymbolAnimation"),
            .scaleX = properties.scaleX,
            .scaleY = properties.scaleY};
}

// Animate past its look for the movie on the surface.
bool DrawAnimation(Symbol& self, Surface& surface, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                   std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const host::Placement at = self.GetAnimationPlacement.IsPlain(&GetAnimationPlacement)
                                   ? GetAnimationPlacement(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y)
                                   : self.GetAnimationPlacement(reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    return DrawMoviePlaying(surface, movie, at);
}

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Surface& surface = self.GetAnimationSurface();
    if (!surface.MovieExists(movie)) return false;
    return DrawAnimation(self, surface, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

// In this namespace `Animate` also names the animate state, so the body is named apart where a hook is compared with it.
constexpr auto LibraryAnimate = &Animate;

Surface& GetAnimationSurface(Symbol& self) {
    return SymbolSurface(self.game);
}

// The cell's symbol's own animation offset, which the pop-up scales.
Point GetAnimationOffset(Symbol& self, int reel, int segment, std::string_view, double scaleX, double scaleY) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    // Where no symbol is shifted, the cell's symbol need not be named.
    if (!AnimationsShifted(self, settings)) return {};
    const std::string name = game.Stage->GetSymbolName(VisibleSymbol(game, reel, segment));
    const auto found = settings.symbolOffsets.find(name);
    if (found == settings.symbolOffsets.end() || !found->second.animationOffset) return {};
    return {found->second.animationOffset->x * scaleX, found->second.animationOffset->y * scaleY};
}

bool AnimateStatic(Symbol& self, int reel, int segment, std::string_view sprite, bool, std::optional<int> depth, double scaleX,
                   double scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double bridge = DrawerBridgeScale(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    SymbolSurface(game).DrawSprite(sprite, cell.x + x.value_or(0), cell.y + y.value_or(0), depth ? *depth : game.Layer("SymbolStatic"), {},
                                   nullptr, settings.horizontalSymbolScale * bridge * scaleX,
                                   settings.verticalSymbolScale * bridge * scaleY);
    return false;
}

void Rewind(Symbol& self, int reel, int segment, std::string_view prefix, std::string_view suffix) {
    SymbolSurface(self.game).RewindMovie(Cat(prefix, CellName(self.game, reel, segment), suffix));
}

void RewindAllSymbolAnimation(Symbol& self, std::string_view prefix, std::string_view suffix) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment)
            if (const std::string movie = Cat(prefix, CellName(game, reel, segment), suffix); surface.MovieExists(movie))
                surface.RewindMovie(movie);
    }
}

void DrawReelTextureRect(Symbol& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const PanelPoint& texture = Require(settings.reelTexture, "reelTexture of the settings");
    Rect source;
    source.left = settings.reelStripStart.x - texture.x + (reel - 1) * (settings.symbolWidth + settings.dividerWidth);
    source.top = settings.reelStripStart.y - texture.y + (segment - 1) * settings.symbolHeight;
    source.right = source.left + settings.symbolWidth;
    source.bottom = source.top + settings.symbolHeight;
    const CellPoint& cell = settings.Cell(reel, segment);
    game.Stage->DrawSprite("ReelTexture", cell.x, cell.y, game.Layer("SymbolAnimation"), {}, &source, 1, 1);
}

// Each Start turns the look on and the matching End turns it off again.
void Swap(Game& game, bool& flag, std::string_view section) {
    const Tree& monochrome = game.LYT.Find(section);
    if (!monochrome.IsSet("DRAW_MONOCHROME")) return;
    flag = !flag;
    host::Screen* const screen = SymbolSurface(game).screen;
    if (host::Material* const material = screen ? screen->RenderAttrs("MONOCHROME", "MONOCHROMESHADER") : nullptr)
        material->PSSetFloat(monochrome.Number(game.InBonus() ? "BONUS_DESATURATION" : "MAIN_DESATURATION"), "monochromaticRatio");
}

void AnimateSwap(Symbol& self) {
    Swap(self.game, self.DrawAnimateMonochrome, "PRESENTATION.ANIMATE.MONOCHROME");
}

void WinCycleSwap(Symbol& self) {
    Swap(self.game, self.DrawWincycleMonochrome, "WINCYCLE.MONOCHROME");
}

void OnAnimateStartOrEnd(Game& game) {
    game.Symbol->Ext<MonochromeSwaps>().AnimateSwap();
}

void OnWinCycleStartOrEnd(Game& game) {
    game.Symbol->Ext<MonochromeSwaps>().WinCycleSwap();
}

void Load(Game& game) {
    game.Symbol = game.Make<Symbol>();
    Symbol& symbol = *game.Symbol;
    symbol.Attr = Attr;
    symbol.GetName = GetName;
    symbol.Draw = Draw;
    symbol.GetStaticProperties = GetStaticProperties;
    symbol.AnimationExists = AnimationExists;
    symbol.GetAnimationSurface = GetAnimationSurface;
    symbol.GetAnimationOffset = GetAnimationOffset;
    symbol.GetAnimationPlacement = GetAnimationPlacement;
    symbol.Animate = Animate;
    symbol.AnimateStatic = AnimateStatic;
    symbol.Rewind = Rewind;
    symbol.RewindAllSymbolAnimation = RewindAllSymbolAnimation;
    symbol.GetAnimationProperties = GetAnimationProperties;
    symbol.DrawReelTextureRect = DrawReelTextureRect;
    MonochromeSwaps& swaps = symbol.Ext<MonochromeSwaps>();
    swaps.AnimateSwap = AnimateSwap;
    swaps.WinCycleSwap = WinCycleSwap;
    for (const std::string_view event : {"Mainanimate:Start", "Bonusanimate:Start", "Mainanimate:End", "Bonusanimate:End"})
        game.Event->Register(event, OnAnimateStartOrEnd);
    for (const std::string_view event : {"MainwinCycle:Start", "BonuswinCycle:Start", "MainwinCycle:End", "BonuswinCycle:End"})
        game.Event->Register(event, OnWinCycleStartOrEnd);
}

const Module module{"Library/Symbol", Load};

}  // namespace

RestingPass::RestingPass(Symbol& symbol)
    : symbol_(symbol), looks_(symbol.Ext<RestingLooks>()), outer_(looks_.pass), direct_(symbol.Draw.IsPlain(&rw::Draw)) {
    if (!direct_ && looks_.over && symbol.Draw.IsPlain(looks_.overDraw)) direct_ = true, over_ = looks_.over;
    if (over_ && looks_.overFrom) overFrom_ = looks_.overFrom(symbol);
    if (direct_) visible_ = &symbol.game.Utility().VisibleSymbols;
    looks_.pass = ++looks_.passes;
}

void DrawOverCells(Symbol& symbol, OverCell over, OverFrom from) {
    RestingLooks& looks = symbol.Ext<RestingLooks>();
    const bool own = symbol.Draw.IsPlain(&rw::Draw);
    symbol.Draw = symbol.Draw.Get().WrappedCapturing([over](Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment,
                                                            std::string_view sprite, std::optional<int> depth, std::optional<double> alpha,
                                                            std::optional<double> scaleX, std::optional<double> scaleY,
                                                            std::optional<double> x, std::optional<double> y) {
        const std::optional<Point> drawn = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
        over(self, reel, segment, nullptr);
        return drawn;
    });
    // Only a wrapping of the library's own Draw may be run past the hook.
    looks.over = own ? over : nullptr;
    looks.overFrom = from;
    looks.overDraw = symbol.Draw.Get();
}

RestingColumn* RestingPass::Keeping(int reel) const {
    // LastingPassEra's question, of the pass's own looks.
    if (!direct_ || !PassScene(symbol_, looks_).ownLooks || !looks_.keeps || !DrawsStraight(*looks_.scene.surface)) return nullptr;
    std::vector<RestingColumn>& columns = looks_.columns;
    if (columns.size() < std::size_t(reel)) columns.resize(reel);
    return &columns[reel - 1];
}

int RestingPass::DrawKept(int reel, const List<int>* shown, const List<SymbolCell>& cells, int segments) const {
    // A column that shows no cell draws nothing, and leaves the pass's scene to be learnt at the first cell that shows.
    bool shows = false;
    for (int segment = 1; segment <= segments && !shows; ++segment)
        if (const SymbolCell* const cell = cells.Find(segment)) shows = cell->show;
    if (!shows) return segments + 1;
    RestingColumn* const kept = Keeping(reel);
    if (!kept || !kept->known || kept->era != looks_.era || kept->renderKey != looks_.scene.renderKey ||
        std::ssize(kept->cells) != segments || !shown || shown->size() < segments)
        return 1;
    const RestingScene& scene = looks_.scene;
    const List<CellPoint>* const points = scene.settings->reel.Find(reel);
    // Found afresh at each cell, as the pack's art over the cell before may have changed them.
    for (int segment = 1; segment <= segments; ++segment) {
        RestingColumn::Cell& cell = kept->cells[segment - 1];
        const SymbolCell* const now = cells.Find(segment);
        const int* const symbol = shown->Find(segment);
        const bool shows = now && now->show;
        if (shows != cell.shows || (shows && (!symbol || *symbol != cell.shown || now->name != cell.name))) return segment;
        if (!shows) continue;
        if (cell.drawn) {
            // A pack's art drawn over the cell before may have changed how the surface draws.
            const CellPoint* const point = points ? points->Find(segment) : nullptr;
            if (!point || (over_ && !DrawsStraight(*scene.surface))) return segment;
            cell.record.x = point->x + cell.offset.x, cell.record.y = point->y + cell.offset.y;
            cell.record.renderKey = kept->renderKey;
            scene.surface->screen->DrawSprite(cell.name, cell.record);
        }
        if (over_) DrawOver(reel, segment, symbol);
    }
    return segments + 1;
}

void RestingPass::Learn(int reel, const List<int>* shown, const List<SymbolCell>& cells, int segments) const {
    RestingColumn* const column = Keeping(reel);
    if (!column) return;
    RestingColumn& kept = *column;
    kept.known = false;
    if (!shown || shown->size() < segments) return;
    kept.cells.resize(segments);
    for (int segment = 1; segment <= segments; ++segment) {
        const SymbolCell* const named = cells.Find(segment);
        RestingColumn::Cell& cell = kept.cells[segment - 1];
        cell.shows = named && named->show, cell.drawn = false;
        if (!cell.shows) continue;
        cell.shown = (*shown)[segment];
        cell.name.assign(named->name);
        const RestingLook* const look = KnownLook(&cell.shown, cell.name);
        if (!look) return;
        if (!look->spriteExists) continue;
        cell.drawn = true;
        cell.offset = {look->properties.x, look->properties.y};
        cell.record = {{.layer = *look->restingLayer, .scaleX = look->properties.scaleX, .scaleY = look->properties.scaleY},
                       Surface::GenerateColor(1, 1, 1, 1)};
    }
    kept.known = true, kept.era = looks_.era, kept.renderKey = looks_.scene.renderKey;
}

void RestingPass::DrawDirectly(int reel, int segment, std::string_view sprite) const {
    static constexpr StaticDraw atRest{.alpha = 1.0};
    DrawResting(symbol_, looks_, reel, segment, sprite, atRest);
}

AnimationPass::AnimationPass(Symbol& symbol) : open_(OpenAnimationPass(symbol).open) {}

AnimationPass::~AnimationPass() {
    --open_;
}

std::uint64_t LastingAnimationEra(Symbol& symbol) {
    AnimationLooks* const looks = OpenLooks(symbol);
    if (!looks || !symbol.GetAnimationPlacement.IsPlain(&GetAnimationPlacement) ||
        !symbol.GetAnimationProperties.IsPlain(&GetAnimationProperties) || !symbol.GetAnimationOffset.IsPlain(&GetAnimationOffset))
        return 0;
    if (!looks->checked) CheckSource(symbol.game, *looks);
    // A shifted symbol's offset goes with the cell's symbol.
    return PassShifts(*looks, ActiveSettings(symbol.game)) ? 0 : looks->era;
}

bool AnimatesPlainly(const Symbol& symbol) {
    return symbol.Animate.IsPlain(LibraryAnimate) && symbol.GetAnimationSurface.IsPlain(&GetAnimationSurface) &&
           symbol.GetAnimationPlacement.IsPlain(&GetAnimationPlacement);
}

host::Placement RestingAnimationPlacement(Symbol& symbol, int reel, int segment, std::string_view movie, int depth) {
    return GetAnimationPlacement(symbol, reel, segment, movie, false, depth, 1.0, 1.0, 0.0, 0.0);
}

bool DrawMoviePlaying(Surface& surface, std::string_view movie, const host::Placement& at, DrawRecords* records) {
    // The host's drawing answers whether the movie plays on, as its MovieIsDone would after it.
    const bool straight = surface.screen && surface.DrawMovie.IsPlain(HostDrawMovie) && surface.MovieIsDone.IsPlain(HostMovieIsDone);
    const bool playing = records ? records->Movie(surface, movie, at.x, at.y, at.layer, at.scaleX, at.scaleY)
                                 : surface.DrawMovie(movie, at.x, at.y, at.layer, at.scaleX, at.scaleY, {}, nullptr);
    return straight ? playing : !surface.MovieIsDone(movie);
}

bool AnimateFound(Symbol& symbol, const Surface& searched, int reel, int segment, std::string_view movie, bool oversize,
                  std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                  std::optional<double> y) {
    if (!symbol.Animate.IsPlain(LibraryAnimate)) return symbol.Animate(reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Surface& surface = symbol.GetAnimationSurface();
    if (&surface != &searched && !surface.MovieExists(movie)) return false;
    return DrawAnimation(symbol, surface, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

}  // namespace rw
