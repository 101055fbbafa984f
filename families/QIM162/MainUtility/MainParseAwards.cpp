// Award parsing with paired super symbols: a spin that goes to the win cycle or the pre-show has its winning super symbols
// broken up at once, and the burst state after the spin starts the roll-up where it bursts them.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Banners.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const std::string next = previous(self, awards);
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!supers.On() || next == "bell" || next == "animate" || !game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE")) return next;
    // An earlier break-up of this act is undone first, so that one level of saved cells stands for it.
    if (HasBreakUp(game)) supers.RevertSuperSymbols();
    BurstOf(game).ReplacedSS = supers.ReplaceSuperSymbols(next == "winCycle" || next == "preShow").locations;
    return next;
}

void HandleWinCycle(ParseAwards& self, ParseAwards::Awards& awards) {
    if (!BurstOf(self.game).ReplacedSS.empty()) return;
    self.game.Print("Not enough to animate");
    self.EnterWinCycle(awards);
}

void HandlePreShow(Previous<&ParseAwards::HandlePreShow> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    self.game.Symbol->RewindAllSymbolAnimation("", "");
}

// The bell keeps a bonus super symbol whole and bright; its messages are those of a trigger in the main game and of a
// retrigger in the free games.
void HandleBell(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    game.Stage->StopSound("Bell");
    game.Stage->PlaySound("Bell");
    game.BannerManager->GoTo("FGAwardedBanner", true);
    if (game.StageName() == "Bonus")
        game.SystemText->Update->FGRetriggered();
    else
        game.SystemText->Update->FGAwarded();
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
}

// A winning cell's movie is its super symbol's, registered once, and then every visible cell of that super symbol animates.
void PrepMovie(Previous<&ParseAwards::PrepMovie> previous, ParseAwards& self, std::optional<std::string_view> movie, int reel, int row) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    std::optional<std::string> chosen = movie ? std::optional<std::string>(*movie) : std::nullopt;
    if (!chosen) chosen = SuperMovies(game).GetSuperSymbolMovie(reel, row);
    if (SymbolCell* cell = FindCell(utility.SymbolAttr(), reel, row); !chosen && cell && cell->Ext<PairedCell>().drawSmallSuperSymbol)
        if (const std::optional<int> evaluated = cell->Ext<SuperSymbolCell>().evalIndex) chosen = game.Stage->GetSymbolName(*evaluated);
    if (chosen && !movie) {
        SuperSymbols& supers = Supers(game);
        VisibleSymbolGrid& grid = utility.VisibleSymbols;
        if (const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above); found.reel) {
            const SuperSize size = supers.GetSuperSymbol(*found.reel, found.segment).size;
            const VisibleRows visible = supers.CountVisibleSuperSegments(*found.reel, found.segment, size);
            for (int r = *found.reel; r < *found.reel + size.width; ++r)
                for (int s = visible.first; s < visible.first + visible.count; ++s) {
                    if (bool* animates = FindCell(utility.AnimateMatrix, r, s)) *animates = true;
                    if (SymbolCell* covered = FindCell(utility.SymbolAttr(), r, s)) covered->animatedWin = true;
                }
        }
    }
    previous(self, chosen ? std::optional<std::string_view>(*chosen) : std::nullopt, reel, row);
}

// Super symbols that win sound as their symbol's "_Oversized" variant.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    const std::string name = game.Stage->GetSymbolName(symbol);
    return SuperMovies(game).SuperSymbolMovies.empty() ? name : Cat(name, "_Oversized");
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandlePreShow.Wrap(HandlePreShow);
    parse.HandleBell = HandleBell;
    parse.PrepMovie.Wrap(PrepMovie);
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
