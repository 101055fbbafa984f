// Placeholder cells become super symbols of a random type as they are decoded. A cell that is read keeps what it became; a
// value that is decoded by itself gets a new type each time. What cannot be decoded is shown as the plain symbol of its value.
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include <cctype>

#include "common/Library/Stage.h"
#include "games/QIM229/QIM229.h"

namespace rw {

Placeholders& PlaceholdersOf(Game& game) {
    return game.Ext<Placeholders>();
}

namespace {

// The size is the first and third characters of the host's attribute text, as in "2x2".
std::optional<int> GenerateSuperSymbol(Game& game, int placeholder) {
    const std::string attribute = game.Stage->GetSymbolAttr(placeholder);
    const auto digit = [&attribute](std::size_t at) {
        return at < attribute.size() && std::isdigit(static_cast<unsigned char>(attribute[at])) && attribute[at] != '0';
    };
    if (!digit(0) || !digit(2)) {
        if (PlaceholdersOf(game).undecodable.insert(placeholder).second)
            game.Print("<!> Symbol {} has no super-symbol size in its attribute \"{}\"", placeholder, attribute);
        return std::nullopt;
    }
    const int generated = (attribute[0] - '0') * 100 + (attribute[2] - '0') * 10 + game.Random(1, 4);
    game.Print("<!> Generating new Super Symbol: {}", generated);
    return generated;
}

bool SuperSymbolNeedsGeneration(Game& game, int value) {
    return value > Supers(game).SuperSymbolFillerIndex && value < PlaceholdersOf(game).SuperSymbolMinimumIndex;
}

// A placeholder is written back into the cell as the value it became, also where the cell holds a filler and the placeholder
// is the saved symbol behind it, so that every later read finds one symbol there.
SuperSymbolInfo GetSuperSymbol(Game& game, int reel, int row) {
    SuperSymbols& supers = Supers(game);
    const auto [aboveRow, above] = supers.IsAbove(row);
    const auto [belowRow, below] = supers.IsBelow(reel, row);
    int* const found = FindCell(supers.GetSuperSymbolTable(above, below), reel, above ? aboveRow : below ? belowRow : row);
    int& cell = found ? *found : SymbolMatrixCell(game, reel, row);
    int value = cell;
    if (value <= supers.SuperSymbolFillerIndex) value = SavedSymbolIndex(game, reel, row).value_or(value);
    Placeholders& placeholders = PlaceholdersOf(game);
    if (placeholders.SuperSymbolNeedsGeneration(value))
        if (const std::optional<int> generated = placeholders.GenerateSuperSymbol(value)) value = cell = *generated;
    return supers.GetSuperSymbolByIndex(value);
}

// A value without the three digits of width, height and symbol, such as a filler with no saved index behind it, is no super
// symbol: the cell shows its own symbol.
SuperSymbolInfo GetSuperSymbolByIndex(Previous<&SuperSymbols::GetSuperSymbolByIndex> previous, Game& game, int value) {
    Placeholders& placeholders = PlaceholdersOf(game);
    if (placeholders.SuperSymbolNeedsGeneration(value)) value = placeholders.GenerateSuperSymbol(value).value_or(value);
    if (value >= 100) return previous(game, value);
    if (placeholders.undecodable.insert(value).second) game.Print("<!> {} is no super symbol; it is shown as its own symbol", value);
    return {.name = game.Stage->GetSymbolName(value), .size = {1, 1}, .symbol = value};
}

void Load(Game& game) {
    SuperSymbols& supers = Supers(game);
    supers.GetSuperSymbol = GetSuperSymbol;
    supers.GetSuperSymbolByIndex.Wrap(GetSuperSymbolByIndex);
    Placeholders& placeholders = PlaceholdersOf(game);
    placeholders.GenerateSuperSymbol = GenerateSuperSymbol;
    placeholders.SuperSymbolNeedsGeneration = SuperSymbolNeedsGeneration;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
