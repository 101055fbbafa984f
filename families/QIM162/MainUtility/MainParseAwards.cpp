// Award parsing with paired super symbols: a spin that goes to the win cycle or the pre-show has its winning super symbols
// broken up at once, and the burst state after the spin starts the roll-up where it bursts them.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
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

// A super stack of the symbol, or of its basic symbol, sounds as its stack while that sound is not already playing; else
// super symbols that win sound as their symbol's "_Oversized" variant.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(symbol);
    if (const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies; stacks && !stacks->empty()) {
        const std::string basic = stage.GetSymbolName(stage.GetBasicSymbolType(symbol));
        const SuperStackAnimate& pack = SuperStacksOf(*game.StageState(&StageStates::animate));
        for (const SuperStack& stack : *stacks) {
            if (stack.symbolName != name && stack.symbolName != basic) continue;
            if (!pack.GetSuperStackSound) break;
            const std::string sound = pack.GetSuperStackSound(stack);
            return stage.IsSoundPlaying(sound) ? name : sound;
        }
        return name;
    }
    return SuperMovies(game).SuperSymbolMovies.empty() ? name : Cat(name, "_Oversized");
}

// The shown symbols of the award's cells, with no look-up of the super symbols they belong to.
void CollectShownNames(Game& game, ParseAwards& self, const ParseAwards::Award& award) {
    self.winSymbols.emplace();
    const VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (const host::Cell& cell : award.involved)
        if (const int* value = FindCell(grid, cell.reel + 1, cell.segment + 1)) self.winSymbols->insert(game.Stage->GetSymbolName(*value));
}

// A win above the bet, or one that leads to another stage, sounds: the highest symbol's sound, else symbol 0's oversized one,
// else the next award's, until one plays.
void AudioControl(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Act& act = game.CurrentAct();
    if (!((!awards.empty() && act.win > stage.GetBet()) || act.nextStageKey)) return;
    StageUtility& utility = game.Utility();
    utility.CurrentAward = 1;
    self.winSymbols.reset();
    self.GetAudioControlInvolved(awards);
    self.winSound.clear();
    while (awards.Has(utility.CurrentAward)) {
        const int highest = self.GetWinningSymbolSoundType(awards);
        utility.highestWin = highest;
        std::string sound = self.GetWinSoundForSymbolType(highest);
        stage.PlaySound(sound);
        if (!stage.IsSoundPlaying(sound)) {
            const VisibleSymbolGrid& grid = utility.VisibleSymbols;
            for (const host::Cell& cell : awards[utility.CurrentAward].involved) {
                const int* value = FindCell(grid, cell.reel + 1, cell.segment + 1);
                if (!value || *value == highest) continue;
                sound = self.GetWinSoundForSymbolType(0);
                if (!stage.CheckSymbolAttr(*value, "Wild")) sound += "_Oversized";
                stage.PlaySound(sound);
                break;
            }
        }
        if (stage.IsSoundPlaying(sound)) {
            self.winSound = sound;
            if (self.PlayOverlaySound) self.PlayOverlaySound(sound, awards);
            break;
        }
        if (!awards.Has(++utility.CurrentAward)) break;
        CollectShownNames(game, self, awards[utility.CurrentAward]);
    }
    if (!self.winSound.empty() && utility.UnderscoreVoice) {
        const std::string key =
            Cat("SOUND.UNDERSCORE_DUCKING_", game.StageName() == "Main" ? "BASE" : "BONUS", self.stackSound ? "_STACKS" : "_SYMBOLS");
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number(key, 1));
    }
    utility.CurrentAward = 1;
    self.winSymbols.reset();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.HandleWinCycle = HandleWinCycle;
    parse.HandlePreShow.Wrap(HandlePreShow);
    parse.HandleBell = HandleBell;
    parse.PrepMovie.Wrap(PrepMovie);
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse.AudioControl = AudioControl;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
