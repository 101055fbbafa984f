// Award parsing for both stages: the pick award (the one without cells) is taken out of the act's win as the pick win; the
// family's own states are chosen ("pickIntro", and "transfer" where winning super symbols were broken into singles); and the
// win cycle starts past the pick award.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/SystemText.h"
#include "families/QIM171/QIM171.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Id = "QIM171.parseAwards";

using Awards = ParseAwards::Awards;

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    FamilyParse& family = self.Ext<FamilyParse>();
    std::string next = "invalid";
    if (!act.pickedList.empty()) {
        act.win = family.GetCurrentActWin();
        game.Print("update current win: {}", act.win);
    }
    if (!act.awards.empty()) {
        // Unlike the framework's parse, the handler runs whatever a progressive replaced.
        next = SortDecideAndPrepare(self, act.awards, true);
        if (next == "animate") {
            SystemTextUpdate& update = *game.SystemText->Update;
            update.ShowLines();
            update.ShowTotalWin(self.ComputeWin(), false);
        }
        family.GetFirstAward();
    } else if (!act.pickedList.empty()) {
        next = "pickIntro";
    } else if (game.InBonus()) {
        next = "animate";
    }
    // The next act breaks its super symbols afresh.
    FamilyOf(*game.MainUtility).replacementMade = false;
    return next;
}

// The winning super symbols broken into singles for the win cycle, once an act: the spin's look-ahead and the parse both
// decide, and the second must find the first one's list rather than a window with nothing left to break.
const List<BrokenCell>& BreakSuperSymbols(Game& game, bool override) {
    FamilyStage& main = FamilyOf(*game.MainUtility);
    if (!main.replacementMade) {
        main.replacedSymbol = Supers(game).ReplaceSuperSymbols(override).cells;
        main.replacementMade = true;
    }
    return ReplacedSymbol(game);
}

// A pick act that also pays on the reels and ends the stage: its win cycle pays that win, and the end of the act then leads
// to the pick, where a pick started at once would leave that win out of the meters.
bool PickAfterWinCycle(const host::Act& act) {
    if (!act.nextStageKey) return false;
    for (const host::Award& award : act.awards)
        if (!award.involved.empty() && award.win > 0) return true;
    return false;
}

std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    std::string next = "winCycle";
    if (self.ShouldGoToBell(awards)) {
        next = "bell";
    } else if (self.ShouldGoToAnimate(awards)) {
        next = "animate";
    } else if (!act.pickedList.empty() && !PickAfterWinCycle(act)) {
        game.Print("go pick intro");
        next = "pickIntro";
    } else if (!act.ways) {
        bool allScatter = true;
        for (const host::Award& award : awards)
            if (!award.paylines.empty()) allScatter = false;
        if (self.ShouldGoToPreShow(awards, allScatter)) next = "preShow";
    }
    if (SuperSymbolsInUse(game) && next != "bell" && next != "animate" && game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE") &&
        !BreakSuperSymbols(game, next == "winCycle" || next == "preShow").empty())
        next = "transfer";
    return next;
}

bool ShouldGoToAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    if (self.Ext<FamilyParse>().common_ShouldGoToAnimate(self, awards)) return true;
    return game.InBonus() && CollectionOf(game).CollectionMeterObject && TieredCollectionOf(game).CollectedThisSpin();
}

// A super stack's win sounds as its stack, by the main animation's name for the stack's sound, while that sound is not
// already playing.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    const std::string name = symbol >= 0 ? game.Stage->GetSymbolName(symbol) : std::string();
    self.stackSound = false;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks || symbol < 0) return name;
    SuperStackAnimate& animation = SuperStacksOf(*game.MainStates.animate);
    const std::string basic = game.Stage->GetSymbolName(game.Stage->GetBasicSymbolType(symbol));
    for (const SuperStack& stack : *stacks) {
        if (stack.symbolName != name && stack.symbolName != basic) continue;
        const std::string sound = animation.GetSuperStackSound(stack);
        if (game.Stage->IsSoundPlaying(sound)) return name;
        self.stackSound = true;
        return sound;
    }
    return name;
}

bool CheckCollection(ParseAwards& self) {
    Game& game = self.game;
    const VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (const List<int>& reel : grid)
        for (const int symbol : reel)
            if (game.Symbol->Attr(symbol, "Collection")) return true;
    return false;
}

Money GetCurrentActWin(ParseAwards& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    Money win = act.win;
    if (const host::Award* const pick = PickAward(act)) {
        PickOf(game).totalWin = pick->win;
        win -= pick->win;
    }
    return win;
}

void HandleNothing(ParseAwards&, Awards&) {}

void HandleTransfer(ParseAwards& self, Awards&) {
    self.game.Stage->RewindMovie("PartialWinOverlay");
}

host::Award* ParseFirstAward(ParseAwards& self) {
    return GetFirstAward(self.game);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    FamilyParse& family = parse.Ext<FamilyParse>();
    parse.exec = Parse;
    parse.DetermineNextState = DetermineNextState;
    family.common_ShouldGoToAnimate = parse.ShouldGoToAnimate.Get();
    parse.ShouldGoToAnimate = ShouldGoToAnimate;
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    family.checkCollection = CheckCollection;
    family.GetCurrentActWin = GetCurrentActWin;
    family.GetFirstAward = ParseFirstAward;
    parse.Handle["pickIntro"] = HandleNothing;
    parse.Handle["transfer"] = HandleTransfer;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM171
