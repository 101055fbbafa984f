// What the loot-line pack's modules share: the act's loot line and its win, the layout's loot keys and the pack's records.
#include "features/LOOTLINE/LootLine.h"

#include "common/Library/Stage.h"

namespace rw {

// Gives the pack's modules common lookups, so that none handles missing data by itself. An act
// without the host's fields yields an empty line and a win that is not above zero, so callers loop
// and compare without null checks. A loot symbol is known by the attribute that the layout names,
// and its base is found by taking off the layout's offset. Lists are indexed from 1 while a line
// entry's cell counts from 0, and CellOf bridges the two. Settings, flags and spinner records are
// extensions of shared objects, so a change made by one module is seen by the others.
const List<LootEntry>& LootLineOf(const Act& act) {
    static const List<LootEntry> none;
    const LootAct* const fields = act.FindExt<LootAct>();
    return fields && fields->LootLine ? *fields->LootLine : none;
}

Money LootLineWinOf(const Act& act) {
    const LootAct* const fields = act.FindExt<LootAct>();
    return fields && fields->LootLineWin ? *fields->LootLineWin : Money();
}

// The empty list is static because a reference is returned and must outlive the call.
const List<LootEntry>& CurrentLootLine(Game& game) {
    static const List<LootEntry> none;
    const Act* const act = game.Utility().GetCurrentAct();
    return act ? LootLineOf(*act) : none;
}

// The count is what tells this award from others without cells, which have an ofAKindCount of 0.
bool IsLootLineAward(const host::Award& award) {
    return award.involved.empty() && award.ofAKindCount > 0;
}

// An entry at reel 0, segment 2 gives {1, 3}, the form that ShownAt and the drawing calls take.
std::pair<int, int> CellOf(const LootEntry& entry) {
    return {entry.position.reel + 1, entry.position.segment + 1};
}

const Tree& LootConfig::Section(Game& game) {
    return game.LYT.Find("FEATURE.LOOT_LINE_CONFIG");
}

std::string LootConfig::SymbolAttr(Game& game) {
    return std::string(game.LYT.Text("FEATURE.LOOT_LINE_CONFIG.LOOT_LINE_SYMBOL_ATTR"));
}

int LootConfig::Offset(Game& game) {
    return game.LYT.Int("FEATURE.LOOT_LINE_CONFIG.LL_SYMBOL_OFFSET");
}

std::string LootConfig::StaticOverlay(Game& game) {
    return std::string(game.LYT.Text("FEATURE.LOOT_LINE_CONFIG.ASSETS.STATIC_OVERLAY_ASSET"));
}

// The name is copied into a string of its own. Callers take nullopt as a layout without that piece
// and leave it out.
std::optional<std::string> LootConfig::Asset(Game& game, std::string_view key) {
    const std::optional<std::string_view> name = game.LYT.FindText(Cat("FEATURE.LOOT_LINE_CONFIG.ASSETS.", key));
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

bool LootConfig::Switch(Game& game, std::string_view key) {
    return game.LYT.IsTrue(Cat("FEATURE.LOOT_LINE_CONFIG.", key));
}

bool IsLoot(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, LootConfig::SymbolAttr(game));
}

// With an offset of 100, loot symbol 103 gives 3; a symbol without the loot attribute comes back
// unchanged, so callers need not test first.
int BaseOf(Game& game, int symbol) {
    return IsLoot(game, symbol) ? symbol - LootConfig::Offset(game) : symbol;
}

std::optional<int> ShownAt(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol ? std::optional<int>(*symbol) : std::nullopt;
}

LootSettings& LootSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<LootSettings>();
}

LootFlags& LootFlagsOf(Game& game) {
    return game.MainUtility->Ext<LootFlags>();
}

LootSpinner& LootSpinnerOf(Game& game) {
    return game.StandardSpinner->Ext<LootSpinner>();
}

// The state exists only once its module's Load has added it, so an earlier call ends in Fail.
VardleLineDance& DanceOf(Game& game) {
    const Ref<State> state = game.MainStates.Find("VardleLineDance");
    if (!state) Fail("the main stage has no \"VardleLineDance\" state");
    return state->As<VardleLineDance>();
}

bool DrawCharacterAnimation(Game& game, std::string_view movie, int number, int layer) {
    const LootSettings& settings = LootSettingsOf(game);
    // A number without a placement is drawn at the character's own spot at scale 1.
    const DanceMovie place = settings.zantorDance.Has(number) ? settings.zantorDance[number] : DanceMovie{};
    return game.Stage->DrawMovie(movie, settings.zantor.x + place.x, settings.zantor.y + place.y, layer, place.scale,
                                 place.scaleY.value_or(place.scale), {}, nullptr);
}

std::string DescribeAsLootLine(Previous<&DescribeAward::DescribeScatterWin> previous, DescribeAward& self, const host::Award& award) {
    if (LootLineWinOf(self.game.CurrentAct()) > 0) return self.Ext<LootDescribe>().DescribeLootLine(award);
    return previous(self, award);
}

void DrawPanelSymbols(Game& game, const List<LootEntry>& line, int count, int layer) {
    const LootSettings& settings = LootSettingsOf(game);
    // The smaller of the two bounds the loop: a count of 5 on a line of 3 draws entries 1 to 3.
    for (int entry = 1; entry <= std::min(count, line.size()); ++entry) {
        const Point* const place = settings.lootLine.Find(entry);
        // An entry without a place is left out, and the later ones are still drawn.
        if (!place) continue;
        game.Stage->DrawSprite(game.Stage->GetSymbolName(line[entry].symbol), place->x, place->y, layer, {}, nullptr,
                               settings.lootLineSizeX, settings.lootLineSizeY, {});
    }
}

}  // namespace rw
