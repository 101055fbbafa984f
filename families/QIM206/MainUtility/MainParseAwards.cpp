// The main game's award parsing: the pick's win is left out of the base game's roll-up, a pick trigger or a free-games
// trigger rings the bell with its own banner, a jackpot always goes to the animate state and sounds "Jackpot", and a wild
// variant on the award's cells gives the award its sound.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM206/QIM206.h"

namespace rw {

// Supplies the jackpot test and the decisions of the main stage's award parsing: what the base
// game rolls up, which state follows and which sound plays. Some bodies replace the earlier ones
// outright, while the animate decision and the symbol sound fall back on bodies saved in
// QIM206Parse. A non-empty optionsList marks a pick trigger throughout, and a type of -1 marks a
// jackpot.
bool JackpotActiveOf(StageUtility& self, const List<host::Award>& awards) {
    for (const host::Award& award : awards)
        if (award.type == -1) {
            self.game.Print("Hit JackpotActive");
            return true;
        }
    return false;
}

namespace {

using Awards = List<host::Award>;

bool HasOptions(Game& game) {
    return !game.MainUtility->ActInPlay().optionsList.empty();
}

// Takes the pick award's win off the act's, so an act of 70 with a pick award of 50 leaves 20. It
// depends on PreparePickAward having given the untyped award the pick-bonus symbol at the spin's
// start.
Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.MainUtility->ActInPlay();
    if (!HasOptions(game)) return act.win;
    const int pick = PickBonusSymbol(game);
    for (const host::Award& award : act.awards)
        if (award.type == pick) return act.win - award.win;
    // With options but no award of the pick's type, nothing is rolled up.
    return Money{};
}

bool ShouldGoToBell(ParseAwards& self, Awards&) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    return (act.nextStageKey && *act.nextStageKey == "Bonus") || HasOptions(game);
}

// The jackpot only adds a reason to animate; when the earlier body already says yes, the awards
// are not searched.
bool ShouldGoToAnimate(ParseAwards& self, Awards& awards) {
    return self.Ext<QIM206Parse>().common_ShouldGoToAnimate(self, awards) || HoldsJackpot(self.game, awards);
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    self.HandleAnimate(awards);
    game.Stage->PlaySound("Bell", std::nullopt);
    if (HasOptions(game)) {
        banners.GoTo("PBAwardedBanner", true);
        // Set after HandleAnimate, so that this value stands over whatever that call leaves; the
        // free-games path below does the same.
        game.Utility().highestWin = game.LYT.Int("FEATURE.PickBonusSymbolIndex");
        self.UpdateBellText(awards);
        return;
    }
    banners.GoTo("FGAwardedBanner", true);
    if (game.InBonus())
        game.SystemText->Update->FGRetriggered();
    else
        game.SystemText->Update->FGAwarded();
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
}

void HandleWinCycle(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    game.Print("Not enough to animate");
    self.AudioControl(awards);
    (*game.Utility().GoToWinCycle)();
}

// Deliberately empty: it replaces the earlier body, so this step does nothing.
void HandlePreShow(ParseAwards&, Awards&) {}

// A jackpot in the act overrides the sound of whichever symbol is asked about; with no current act
// the earlier body answers.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    if (const host::Act* act = game.FindCurrentAct(); act && HoldsJackpot(game, act->awards)) return "Jackpot";
    return self.Ext<QIM206Parse>().common_GetWinSoundForSymbolType(self, symbol);
}

// A wild variant among the award's cells, above the pick-bonus symbol, gives the award its sound; a cell of symbol 0 the
// first symbol's.
int GetWinningSymbolSoundType(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    if (!award) return -1;
    int type = award->type.value_or(-1);
    // Only royal and wild awards look at their cells; others keep the sound of their own type.
    if (!game.Symbol->Attr(type, "Royal") && !game.Symbol->Attr(type, "Wild")) return type;
    const int pick = PickBonusSymbol(game);
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (const host::Cell& cell : award->involved) {
        // The host's cells count from 0 and the grid from 1, hence the added ones; a cell missing
        // from the grid reads as -1.
        const int symbol = visible.ValueOr(cell.reel + 1).ValueOr(cell.segment + 1, -1);
        // The order of the cells matters, since a 0 resets the type and a later variant can raise
        // it again. With pick symbol 11 and type 3, cells 13, 0, 12 give 13, then 0, then 12.
        if (symbol > pick && symbol > type) type = symbol;
        if (symbol == 0) type = 0;
    }
    return type;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    // Fills the hook on the main utility alone; HoldsJackpot calls it on the utility that
    // game.Utility() returns.
    main.Ext<QIM206Utility>().jackpotActive = JackpotActiveOf;
    ParseAwards& parse = *main.parseAwards;
    parse.ComputeWin = ComputeWin;
    parse.ShouldGoToBell = ShouldGoToBell;
    QIM206Parse& earlier = parse.Ext<QIM206Parse>();
    // Both earlier bodies must be saved before their members are assigned, or the wrappers would
    // call themselves.
    earlier.common_ShouldGoToAnimate = parse.ShouldGoToAnimate.Get();
    parse.ShouldGoToAnimate = ShouldGoToAnimate;
    parse.HandleBell = HandleBell;
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandlePreShow = HandlePreShow;
    earlier.common_GetWinSoundForSymbolType = parse.GetWinSoundForSymbolType.Get();
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
