// An act whose loot line wins goes to the character's dance before the bell, animate or preshow; its win animations are
// prepared when the dance ends, on the cells of the loot symbols for the loot-line award.
#include "common/Library/VisibleSymbolAttr.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

using Awards = List<host::Award>;

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    if (LootLineWinOf(self.game.CurrentAct()) > 0) return "VardleLineDance";
    return previous(self, awards);
}

// The dance prepares the animations itself, as it ends.
void HandleVardleLineDance(ParseAwards&, Awards&) {}

void HandleAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const List<LootEntry>& line = LootLineOf(game.CurrentAct());
    Animate& animate = *game.StageState(&StageStates::animate);
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (const host::Award& award : awards) {
        if (!IsLootLineAward(award)) continue;
        for (int entry = 1; entry <= std::min(award.ofAKindCount, line.size()); ++entry) {
            const auto [reel, segment] = CellOf(line[entry]);
            SymbolCell* const cell = FindCell(cells, reel, segment);
            if (!cell) continue;
            cell->win = true;
            self.PrepMovie(animate.GetMovieForPosition(reel, segment), reel, segment);
            // A lone loot-line win leaves the animate state nothing of its own to play.
            if (awards.size() == 1) cell->animatedWin = false;
        }
    }
    self.Ext<LootParseAwards>().lootlineHandleAnimate(awards);
}

void GetAudioControlInvolved(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    const LootAward* const mark = award ? award->FindExt<LootAward>() : nullptr;
    if (!mark || !mark->ChangeToDisp) {
        self.Ext<LootParseAwards>().lootlineGetAudioControlInvolved(awards);
        return;
    }
    if (!self.winSymbols) self.winSymbols.emplace();
    std::set<std::string, std::less<>>& symbols = *self.winSymbols;
    for (const LootEntry& entry : LootLineOf(game.CurrentAct())) {
        const auto [reel, segment] = CellOf(entry);
        if (const std::optional<int> shown = ShownAt(game, reel, segment))
            symbols.insert(game.Stage->GetSymbolName(game.Stage->GetBasicSymbolType(*shown)));
    }
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extend(game.MainUtility->parseAwards);
    parse->DetermineNextState.Wrap(DetermineNextState);
    parse->Handle["VardleLineDance"] = HandleVardleLineDance;
    LootParseAwards& kept = parse->Ext<LootParseAwards>();
    kept.lootlineHandleAnimate = parse->HandleAnimate.Get();
    kept.lootlineGetAudioControlInvolved = parse->GetAudioControlInvolved.Get();
    parse->HandleAnimate = HandleAnimate;
    parse->GetAudioControlInvolved = GetAudioControlInvolved;
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
