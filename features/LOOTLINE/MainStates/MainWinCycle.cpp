// The win cycle shows the loot-line award on the loot symbols of the act, as their base symbols under the overlay, and
// passes over awards without cells until every award has been shown once.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

// Lets the win cycle present an award that has no cells of its own by taking them from the act's
// loot line. DrawAward runs the earlier drawing, then sends each loot cell through the replaced
// DrawSymbolMovieAtPosition, which swaps in the base symbol's name and adds the overlay. The
// overlay goes through the kept common function, so it does not come back into the wrapper.
// SkipAward decides which awards get a turn, and both movie and sprite drawing look at the symbol
// now shown in the cell.
bool LootAt(Game& game, int reel, int segment) {
    const std::optional<int> shown = ShownAt(game, reel, segment);
    return shown && IsLoot(game, *shown);
}

// A cell outside the window gives an empty name, so callers need no optional here.
std::string BaseName(Game& game, int reel, int segment) {
    const std::optional<int> shown = ShownAt(game, reel, segment);
    return shown ? game.Stage->GetSymbolName(BaseOf(game, *shown)) : std::string();
}

void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    // The earlier drawing runs for every award; what follows is added for the loot-line award
    // alone.
    self.Ext<LootWinCycle>().lootlineDrawAward(award);
    if (!IsLootLineAward(award)) return;
    if (const std::optional<std::string> cycle = LootConfig::Asset(game, "LOOT_LINE_ANIMATION");
        cycle && LootConfig::Switch(game, "PLAY_COLORCYC_IN_WINCYCLE")) {
        const LootSettings& settings = LootSettingsOf(game);
        if (!game.Stage->DrawMovie(*cycle, settings.vardleLineColorCyc.x, settings.vardleLineColorCyc.y, game.Layer("VardleLootUIBase") + 2,
                                   settings.vardleLineColorCycScale.x, settings.vardleLineColorCycScale.y, {}, nullptr))
            game.Stage->RewindMovie(*cycle);
    }
    const List<LootEntry>& line = LootLineOf(game.CurrentAct());
    // The award's count may differ from the line's length: a count of 3 on a line of 5 shows
    // entries 1 to 3.
    for (int entry = 1; entry <= std::min(award.ofAKindCount, line.size()); ++entry) {
        const auto [reel, segment] = CellOf(line[entry]);
        // The cell's ordinary symbol is hidden first, as the movie takes its place.
        game.VisibleSymbolAttr->Hide(reel, segment);
        // Where no movie exists the base symbol's name is passed on, so the cell is still drawn by
        // name.
        self.DrawSymbolMovieAtPosition(reel, segment, self.GetMovieForPosition(reel, segment).value_or(BaseName(game, reel, segment)),
                                       std::nullopt);
    }
}

// Until every award has been shown, those without cells are passed over, all but the loot line's.
bool SkipAward(WinCycle& self, const host::Award& award) {
    // An award with no cells and a count of 0 is passed over in the first round, while one with a
    // count of 3 is shown. Once allAwardsShown is set, nothing is passed over.
    return award.involved.empty() && award.ofAKindCount == 0 && !self.game.Utility().allAwardsShown;
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const std::optional<int> shown = ShownAt(game, reel, segment);
    if (!shown) return std::nullopt;
    Surface& owner = SymbolSurface(game);
    const std::string name = game.Stage->GetSymbolName(*shown);
    std::string movie;
    // The order of the cases matters: with looping animations even a loot symbol keeps its own
    // name here, and DrawSymbolMovieAtPosition puts in the base later.
    if (game.Settings2->animationsLoop) {
        movie = name;
    } else if (*shown == game.Stage->GetBonusSymbol()) {
        // The bonus symbol prefers its "Loop" movie, then "WinCycle"; with neither, the check at
        // the end gives nullopt.
        if (owner.MovieExists(Cat(name, "Loop"))) return Cat(name, "Loop");
        movie = Cat(name, "WinCycle");
    } else if (IsLoot(game, *shown)) {
        movie = game.Stage->GetSymbolName(BaseOf(game, *shown));
    } else {
        movie = self.UseLoopMovie() ? Cat(name, "Loop") : name;
    }
    if (!owner.MovieExists(movie)) return std::nullopt;
    return movie;
}

void DrawSymbolSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    Game& game = self.game;
    const bool loot = LootAt(game, reel, segment);
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const int depth = layer.value_or(game.Layer("SymbolAnimation"));
    Surface& owner = SymbolSurface(game);
    // For a loot cell the given sprite is set aside for the base symbol. The overlay follows at
    // the same depth, so it has to be drawn second.
    owner.DrawSprite(loot ? BaseName(game, reel, segment) : std::string(sprite), cell.x, cell.y, depth, {}, nullptr,
                     settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
    if (loot)
        owner.DrawSprite(LootConfig::StaticOverlay(game), cell.x, cell.y, depth, {}, nullptr, settings.horizontalSymbolScale,
                         settings.verticalSymbolScale, {});
}

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    LootWinCycle& loot = self.Ext<LootWinCycle>();
    const bool isLoot = LootAt(game, reel, segment);
    // The name passed in counts only for cells without a loot symbol.
    loot.commonDrawSymbolMovieAtPosition(reel, segment, isLoot ? BaseName(game, reel, segment) : std::string(name), layer);
    if (isLoot) loot.DrawVardleOverlayAtPosition(reel, segment);
}

// The common drawing puts an overlay movie that has ended among the movies to rewind.
void DrawVardleOverlayAtPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    LootWinCycle& loot = self.Ext<LootWinCycle>();
    const std::optional<std::string> movie = LootConfig::Asset(game, "MOVIE_OVERLAY_ASSET");
    // All three conditions are needed for the movie; if the line wins nothing or the movie is
    // missing, the static overlay is used.
    const bool animated = movie && LootLineWinOf(game.CurrentAct()) > 0 && game.Stage->MovieExists(*movie);
    loot.commonDrawSymbolMovieAtPosition(reel, segment, animated ? *movie : LootConfig::StaticOverlay(game), std::nullopt);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    LootWinCycle& loot = winCycle.Ext<LootWinCycle>();
    // Both earlier functions are kept before their members are replaced; read afterwards, they
    // would be the wrappers themselves and would recurse.
    loot.lootlineDrawAward = winCycle.DrawAward.Get();
    loot.commonDrawSymbolMovieAtPosition = winCycle.DrawSymbolMovieAtPosition.Get();
    loot.DrawVardleOverlayAtPosition = DrawVardleOverlayAtPosition;
    winCycle.DrawAward = DrawAward;
    winCycle.SkipAward = SkipAward;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DrawSymbolSpriteAtPosition = DrawSymbolSpriteAtPosition;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
