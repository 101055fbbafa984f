// Awards are shown by blocks: every act with awards animates, free games and the pick ring the bell first, a win of two
// or more blocks of a symbol plays its 2x2 sound, and the bell holds no banner of its own.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// The distance from a symbol to the index that stands for its 2x2 sound.
constexpr int BlockSound = 12;

void HandleAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    BlockUtility& blocks = BlocksOf(game);
    const BlockGeometry& settings = BlockGeometryOf(game);
    const Ref<Animate> animate = game.StageState(&StageStates::animate);
    for (const host::Award& award : awards) {
        const bool animates = award.ofAKindCount >= 2 || IsTrigger(game, award);
        for (const int block : BlocksOf(award)) {
            blocks.InactiveBlocks[block + 1] = false;
            blocks.BigSymbols[block + 1] = true;
            blocks.AnimateSymbols[block + 1] = blocks.AnimateSymbols[block + 1] || animates;
            const BlockDefinition& definition = settings.BlockDefinitions[block + 1];
            const std::optional<std::string> movie = animate && animate->GetMovieForPosition
                                                         ? animate->GetMovieForPosition(definition.DrawReel, definition.DrawSegment)
                                                         : std::nullopt;
            self.PrepMovie(movie, definition.DrawReel, definition.DrawSegment);
        }
    }
}

bool ShouldGoToAnimate(ParseAwards& self, ParseAwards::Awards&) {
    return !self.game.CurrentAct().awards.empty();
}

bool ShouldGoToBell(ParseAwards& self, ParseAwards::Awards&) {
    const std::optional<std::string>& next = self.game.CurrentAct().nextStageKey;
    return next == "Bonus" || next == "PickState";
}

int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int symbol = previous(self, awards);
    Game& game = self.game;
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    if (award && award->ofAKindCount > 1 && !game.Symbol->Attr(symbol, "Royal") && !game.Symbol->Attr(symbol, "Bonus"))
        return symbol + BlockSound;
    return symbol;
}

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    if (game.Symbol->Attr(symbol, "Royal")) return "LP_2x2";
    if (symbol >= BlockSound) return Cat(game.Stage->GetSymbolName(symbol - BlockSound), "_2x2");
    return game.Stage->GetSymbolName(symbol);
}

// The bell draws its awarded banner itself.
void HoldNoBanner(ParseAwards&, ParseAwards::Awards&) {}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.HandleAnimate.Wrap(HandleAnimate);
    parse.ShouldGoToAnimate = ShouldGoToAnimate;
    parse.ShouldGoToBell = ShouldGoToBell;
    parse.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse.HoldBellBanner = HoldNoBanner;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
