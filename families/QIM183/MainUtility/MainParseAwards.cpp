// The mystery-reel family's award parsing, for both stages: a progressive goes to its pop-up before anything else; a free-games
// trigger covers the middle reels' grid with bonus symbols for the pick of the free games; a climb-pick act rings the bell
// with its pick symbols marked, and rolls up its other wins first; once played, the climb pick's pay is what rolls up.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM183/QIM183.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM183 {
namespace {

using Award = host::Award;
using Awards = List<host::Award>;

// The spin state asks for the next state before the parse does: the cells are added at the first asking only.
struct SyntheticCells {
    bool added = false;
};

bool HasAttr(Game& game, const std::optional<int>& type, std::string_view attribute) {
    return type && *type >= 0 && game.Stage->CheckSymbolAttr(*type, attribute);
}

bool IsBonusType(Game& game, const Award& award) {
    return award.type == game.Stage->GetBonusSymbol();
}

// Of an award without paylines and another: the bonus symbol's first, then the climb pick's (type 11) before any other
// symbol's, then the larger win. Line wins by the framework's rule, with no order between equal wins per line.
bool SortAwards(ParseAwards& self, const Award& a, const Award& b) {
    Game& game = self.game;
    if (a.paylines.empty() || b.paylines.empty()) {
        const bool aBonus = IsBonusType(game, a), bBonus = IsBonusType(game, b);
        if (aBonus != bBonus) return aBonus;
        const bool aPick = HasAttr(game, a.type, "PickBonus"), bPick = HasAttr(game, b.type, "PickBonus");
        if (aPick != bPick) return a.type == PickBonusType;
        return a.win > b.win;
    }
    return SortAwardsLeadingWith(self, a, b, IsBonusType, false);
}

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    for (const Award& award : game.CurrentAct().awards) {
        if (!HasAttr(game, award.type, "Progressive")) continue;
        MysteryUtility& mystery = MysteryOf(game);
        mystery.progressiveType = *award.type;
        mystery.progressiveWin = award.win;
        return "progressiveIntro";
    }
    return previous(self, awards);
}

// Reels 2 to the one before the last, reel by reel, each cell from 0.
void AddPickFGAward(ParseAwards& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int reels = utility.VisibleSymbols.size();
    for (Award& award : game.CurrentAct().awards) {
        if (award.outcomeType != "PickBonus") continue;
        award.type = PickFGAwardType;
        for (int reel = 2; reel < reels; ++reel)
            for (int segment = 1; segment <= utility.VisibleSymbols[reel].size(); ++segment)
                award.involved.push_back({reel - 1, segment - 1});
    }
    if (game.InBonus()) return;
    // The reels have just stopped, before the mysterious reels' reveal: their mystery cells are kept as the symbol that the
    // reveal makes of them, which the act pays and the player sees again after the free games.
    Grid<int>& saved = MysteryOf(game).savedVisibleSymbols;
    saved.clear();
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const std::optional<int> hidden = game.Ext<MysteryStacksHelper>().hiddenSymbol;
    for (int reel = 1; reel <= cells.size(); ++reel) {
        List<int>& column = saved.push_back({});
        for (const SymbolCell& cell : cells[reel])
            column.push_back(hidden && HasAttr(game, cell.index, "Replacement") ? *hidden : cell.index);
    }
    const int bonus = game.Stage->GetBonusSymbol();
    for (int reel = 2; reel < reels; ++reel)
        for (int segment = 1; segment <= utility.VisibleSymbols[reel].size(); ++segment) {
            if (SymbolCell* const cell = FindCell(cells, reel, segment)) cell->index = bonus;
            utility.VisibleSymbols[reel][segment] = bonus;
        }
}

void AddPickBonusAward(ParseAwards& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    for (Award& award : game.CurrentAct().awards) {
        if (award.outcomeType != "PickBonus") continue;
        ForEachCell(utility.VisibleSymbols, [&](int reel, int segment, int symbol) {
            if (game.Stage->CheckSymbolAttr(symbol, "PickBonus")) award.involved.push_back({reel - 1, segment - 1});
        });
    }
}

bool ShouldGoToBell(ParseAwards& self, Awards&) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    bool& added = act.Ext<SyntheticCells>().added;
    PickAwards& picks = self.Ext<PickAwards>();
    if (act.nextStageKey == "Bonus") {
        if (!added) picks.AddPickFGAward();
        added = true;
        return true;
    }
    if (!act.pickedList.empty()) {
        if (!added) picks.AddPickBonusAward();
        added = true;
        return true;
    }
    return false;
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.HandleAnimate(awards);
    if (!game.Stage->IsSoundPlaying("Bell")) game.Stage->PlaySound("Bell", {});
    const Act& act = game.CurrentAct();
    SystemTextUpdate& update = *game.SystemText->Update;
    if (act.nextStageKey == "Bonus") {
        game.BannerManager->GoTo("FGAwardedBanner", true);
        if (game.InBonus())
            update.FGRetriggered();
        else
            update.FGAwarded();
    } else if (!act.pickedList.empty()) {
        game.BannerManager->GoTo("PBAwardedBanner", true);
        update.PickBonusAwarded();
    }
    if (!game.InBonus()) {
        game.Stage->StopSound("Underscore");
        utility.UnderscoreVoice = {};
    }
    utility.highestWin = game.Stage->GetBonusSymbol();
}

Money ComputeNonPickWin(ParseAwards& self) {
    Game& game = self.game;
    Money win;
    for (const Award& award : game.CurrentAct().awards)
        if (!HasAttr(game, award.type, "PickBonus") && award.outcomeType != "PickBonus") win += award.win;
    return win;
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    if (MysteryOf(game).returnFromPick) return PickBonusOf(game).totalAward;
    if (!game.CurrentAct().pickedList.empty()) return self.Ext<PickAwards>().ComputeNonPickWin();
    return game.CurrentAct().win;
}

// The pop-up's cells animate as the bell's and the animate state's do.
void HandleProgressiveIntro(ParseAwards& self, Awards& awards) {
    self.HandleAnimate(awards);
}

// With the stacks pack's records, the first stack's sound stands for the win; a bonus symbol's own sound is passed over
// for the next award's, the stacks sounding instead.
std::string StackWinSound(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    const SuperStackAnimate* const pack = game.MainStates.animate->FindExt<SuperStackAnimate>();
    if (!stacks || stacks->empty() || !pack || !pack->GetSuperStackSound) return previous(self, symbol);
    if (game.Stage->CheckSymbolAttr(symbol, "Bonus")) return {};
    return pack->GetSuperStackSound(stacks->front());
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.SortAwards = SortAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.ShouldGoToBell = ShouldGoToBell;
    parse.HandleBell = HandleBell;
    parse.ComputeWin = ComputeWin;
    PickAwards& picks = parse.Ext<PickAwards>();
    picks.AddPickFGAward = AddPickFGAward;
    picks.AddPickBonusAward = AddPickBonusAward;
    picks.ComputeNonPickWin = ComputeNonPickWin;
    parse.GetWinSoundForSymbolType.Wrap(StackWinSound);
    parse.Handle["progressiveIntro"] = HandleProgressiveIntro;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM183
