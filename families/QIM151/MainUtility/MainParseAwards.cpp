// Award parsing knows the pick-bonus award, which rings the bell on the main stage without a way into the free games, and the
// joint win of both bonus symbols, whose symbols then show their "Scatter" movies.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM151/QIM151.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM151 {
namespace {

// Turns the current act's awards into the name of the next state, and supplies the sounds and the
// bell step that go with it. Parse sorts and converts the awards, raises the shared Globals flags
// PickBonusAwarded and PlayScatterAnim, and only then asks for the next state, because
// ShouldGoToBell and HandleBell read the pick flag. The winSymbols set is scratch data for a
// single parse, read by WinningSymbolSoundType.
constexpr std::string_view Id = "QIM151.parseAwards";

// The state's preparation runs on every stage, whatever progressive symbols were replaced.
std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    Globals& globals = GlobalsOf(game);
    ParseAwards::Awards& awards = game.CurrentAct().awards;
    self.winSymbols.reset();
    // Cleared before the empty check, so an act without awards does not keep the scatter movies of
    // the one before.
    globals.PlayScatterAnim = false;
    if (awards.empty()) return "invalid";
    SortInPresentationOrder(self, awards);
    self.ConvertInvolvedReelSeg(awards);
    for (const host::Award& award : awards) {
        // "PB" is tested first, so a symbol with both attributes raises the pick flag alone. The
        // loop only raises PickBonusAwarded and never lowers it.
        if (game.Symbol->Attr(award.type, "PB"))
            globals.PickBonusAwarded = true;
        else if (game.Symbol->Attr(award.type, "Scatter"))
            globals.PlayScatterAnim = true;
    }
    game.Utility().CurrentAward = 1;
    const std::string next = self.DetermineNextState(awards);
    self.Prepare(next, awards);
    // Cleared again so that a later call to WinningSymbolSoundType outside a parse finds no set
    // and keeps the earlier function's answer.
    self.winSymbols.reset();
    return next;
}

int WinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int type = previous(self, awards);
    // Both BO1 and BO2 must be among the winners; with one of them, or no set at all, the earlier
    // type stands.
    if (!self.winSymbols || !self.winSymbols->contains("BO1") || !self.winSymbols->contains("BO2")) return type;
    GlobalsOf(self.game).PlayScatterAnim = true;
    return BonusScatter;
}

std::string WinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    // BonusScatter is the marker WinningSymbolSoundType returns, so it is caught before the value
    // is looked up as a symbol.
    if (symbol == BonusScatter) return "BOScatter";
    const std::string name = game.Stage->GetSymbolName(symbol);
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks || stacks->empty()) return name;
    const std::string basic = game.Stage->GetSymbolName(game.Stage->GetBasicSymbolType(symbol));
    SuperStackAnimate& animate = SuperStacksOf(*game.States().animate);
    if (!animate.GetSuperStackSound) return name;
    // The first stack that matches by the symbol's own or basic name decides. If its sound is
    // already playing, the plain symbol name is returned and later stacks are not tried.
    for (const SuperStack& stack : *stacks)
        if (stack.symbolName == name || stack.symbolName == basic) {
            const std::string sound = animate.GetSuperStackSound(stack);
            return game.Stage->IsSoundPlaying(sound) ? name : sound;
        }
    return name;
}

bool ShouldGoToBell(Previous<&ParseAwards::ShouldGoToBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    return previous(self, awards) || (GlobalsOf(self.game).PickBonusAwarded && self.game.StageName() == "Main");
}

void HandleBell(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    game.Stage->PlaySound("Bell", std::nullopt);
    SystemTextUpdate& update = *game.SystemText->Update;
    // The pick takes precedence on the main stage: its early return skips the free-games banner
    // and message, and highestWin becomes BO2 instead of the stage's bonus symbol.
    if (game.StageName() == "Main" && GlobalsOf(game).PickBonusAwarded) {
        game.BannerManager->GoTo("PBAwardedBanner", true);
        GlobalsOf(game).PBAwarded();
        game.Utility().highestWin = BO2;
        return;
    }
    if (game.InBonus()) {
        update.FGRetriggered();
        game.BannerManager->GoTo(game.Stage->SpriteExists("FGFGAwardedBanner") ? "FGFGAwardedBanner" : "FGAwardedBanner", true);
    } else {
        update.FGAwarded();
        game.BannerManager->GoTo("FGAwardedBanner", true);
    }
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.exec = Parse;
    parse.GetWinningSymbolSoundType.Wrap(WinningSymbolSoundType);
    parse.GetWinSoundForSymbolType = WinSoundForSymbolType;
    parse.ShouldGoToBell.Wrap(ShouldGoToBell);
    parse.HandleBell = HandleBell;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM151
