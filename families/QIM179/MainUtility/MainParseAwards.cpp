// The main game's win sound: a wild award sounds as the wild, and a royal one as the wild where the earlier choice was a
// tagged wild, else as no symbol at all, so that the next award's sound plays. The free games keep the earlier choice.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

constexpr int Wild = 0;
// No symbol of the family's games has this index, nor therefore a win sound.
constexpr int NoSound = 100;

int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    Game& game = self.game;
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    if (game.StageName() != "Main" || !award) return earlier;
    Symbol& symbol = *game.Symbol;
    if (symbol.Attr(award->type, "Wild")) return Wild;
    if (symbol.Attr(award->type, "Royal")) return symbol.Attr(earlier, "TaggedWilds") ? Wild : NoSound;
    return earlier;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
