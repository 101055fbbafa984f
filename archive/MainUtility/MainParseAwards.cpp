// The older award parsing: the step itself shows the lines and the total for the animate and preShow states, so the
// preparations show nothing; a tumbling stage always animates; the preShow needs only its layout switch; continuous
// animation is a scene switch of the win cycle, off in tumbling stages; the animate preparation runs the stack check and
// registers the super symbols of the winning cells, whose explode movies a tumbling stage rewinds; grouped payline awards
// have no second order; each award's win sound is played until the host reports one playing; a win sound is a symbol's, a super symbol's or
// its super stack's, with no split variants.
#include "common/MainUtility/MainParseAwards.h"

#include "archive/MainStates/OlderAnimate.h"
#include "common/Game.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Explode.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

std::string Parse(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    const std::string next = previous(self);
    if (next == "animate" || next == "preShow") {
        SystemTextUpdate& update = *self.game.SystemText->Update;
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    return next;
}

void HandleAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    MarkWinningCells(self, awards);
    if (game.Utility().stackMovies && game.MainUtility->StackCheck) game.MainUtility->StackCheck();
}

// A cell without a movie of its own may start a super symbol, which then animates once, from its first cell.
std::optional<std::string> GetMovieForCell(Previous<&ParseAwards::GetMovieForCell> previous, ParseAwards& self, int reel, int segment) {
    if (std::optional<std::string> movie = previous(self, reel, segment)) return movie;
    // The animate state's registry of super symbols, which both stages share; none before that state loads.
    Game& game = self.game;
    SuperAnimate* const registry = game.MainStates.animate ? &SuperMovies(game) : nullptr;
    return registry && registry->GetSuperSymbolMovie ? registry->GetSuperSymbolMovie(reel, segment) : std::nullopt;
}

// The first award's cells that a super symbol covers sound as that super symbol's symbol.
void GetAudioControlInvolved(Previous<&ParseAwards::GetAudioControlInvolved> previous, ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    if (utility.CurrentAward != 1 || !supers.FindSuperSymbolIndicator || !supers.GetSuperSymbol) return previous(self, awards);
    if (!self.winSymbols) self.winSymbols.emplace();
    VisibleSymbolGrid& grid = utility.VisibleSymbols;
    for (const host::Cell& cell : awards[1].involved) {
        const IndicatorCell found = supers.FindSuperSymbolIndicator(cell.reel + 1, cell.segment + 1, grid, &grid.Above);
        const int* const shown = FindCell(grid, cell.reel + 1, cell.segment + 1);
        if (found.reel)
            self.winSymbols->insert(game.Stage->GetSymbolName(supers.GetSuperSymbol(*found.reel, found.segment).symbol));
        else if (shown)
            self.winSymbols->insert(game.Stage->GetSymbolName(*shown));
    }
}

// In a tumbling stage a winning cell's explode movie starts from its first frame too.
void PrepMovie(Previous<&ParseAwards::PrepMovie> previous, ParseAwards& self, std::optional<std::string_view> movie, int reel,
               int segment) {
    previous(self, movie, reel, segment);
    if (self.game.Utility().tumbling) RewindExplodeMovie(self.game, reel, segment);
}

bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, Awards& awards) {
    return self.game.Utility().tumbling || previous(self, awards);
}

bool ShouldGoToPreShow(ParseAwards& self, Awards&, bool allScatter) {
    return !allScatter && self.game.LYT.IsSet("PRESENTATION.PRESHOW.SHOW");
}

bool ShouldDoContinuousAnimation(ParseAwards& self) {
    Game& game = self.game;
    return !game.Utility().tumbling && LayoutScenes(game).GetSceneString("WINCYCLE", "CONTINUOUS_ANIMATION") == "TRUE";
}

void CollectWinSymbols(ParseAwards& self, Awards& awards) {
    self.winSymbols.emplace();
    self.GetAudioControlInvolved(awards);
}

// Each award's sound is played in turn until the host reports one playing.
void AudioControl(ParseAwards& self, Awards& awards) {
    if (awards.empty()) return;
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentAward = 1;
    CollectWinSymbols(self, awards);
    for (;;) {
        const int symbol = self.GetWinningSymbolSoundType(awards);
        utility.highestWin = symbol;
        self.winSound = self.GetWinSoundForSymbolType(symbol);
        game.Stage->PlaySound(self.winSound);
        if (game.Stage->IsSoundPlaying(self.winSound)) {
            if (self.PlayOverlaySound) self.PlayOverlaySound(self.winSound, awards);
            break;
        }
        if (utility.CurrentAward >= awards.size()) {
            self.winSound.clear();
            break;
        }
        ++utility.CurrentAward;
        CollectWinSymbols(self, awards);
    }
    if (!self.winSound.empty() && utility.UnderscoreVoice) {
        const std::string key =
            Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", self.stackSound ? "_STACKS" : "_SYMBOLS");
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number(key, 1));
    }
    utility.CurrentAward = 1;
    self.winSymbols.reset();
}

// Grouped payline awards go by their whole win alone: equal wins have no order between them.
bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    if (!a.paylines.empty() && !b.paylines.empty() && self.game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES")) return a.win > b.win;
    const auto isBonus = [](Game& game, const host::Award& award) { return award.type == game.Stage->GetBonusSymbol(); };
    return SortAwardsLeadingWith(self, a, b, isBonus, true);
}

// A listed wild among the award's symbols sounds instead; where wilds pay, only in place of a royal answer, so a wild that
// took the answer must itself be royal for a later one to take it again.
int GetWinningSymbolSoundType(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const host::Act& act = game.CurrentAct();
    const bool staysInStage = !act.nextStageKey || (game.InBonus() && *act.nextStageKey == "Main");
    const bool wildPays = game.LYT.IsSet("PRESENTATION.DOES_WILD_PAY");
    std::optional<int> symbol = awards[game.Utility().CurrentAward].type;
    for (const int wild : self.WildListForSound)
        if (staysInStage && self.winSymbols->contains(game.Stage->GetSymbolName(wild)) && (!wildPays || game.Symbol->Attr(symbol, "Royal")))
            symbol = wild;
    // An award without a type sounds as one of no symbol.
    return symbol.value_or(-1);
}

// The super stack of the symbol sounds instead while its own sound is not already playing.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.stackSound = false;
    const std::string name = stage.GetSymbolName(symbol);
    if (const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies; stacks && !stacks->empty()) {
        const std::string basic = stage.GetSymbolName(stage.GetBasicSymbolType(symbol));
        for (const SuperStack& stack : *stacks) {
            if (stack.symbolName != name && stack.symbolName != basic) continue;
            SuperStackAnimate* const stacks = game.MainStates.animate ? &SuperStacksOf(*game.MainStates.animate) : nullptr;
            const std::string sound =
                stacks && stacks->GetSuperStackSound ? stacks->GetSuperStackSound(stack) : Cat(stack.symbolName, "SuperStack");
            if (stage.IsSoundPlaying(sound)) break;
            self.stackSound = true;
            return sound;
        }
    }
    return name;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.exec.Wrap(Parse);
    parse.ConvertInvolvedReelSeg = ConvertIndependentAwardCells;
    parse.HandleAnimate = HandleAnimate;
    parse.HandlePreShow = [](ParseAwards& self, Awards& awards) {
        if (self.ShouldDoContinuousAnimation()) self.HandleAnimate(awards);
    };
    parse.GetMovieForCell.Wrap(GetMovieForCell);
    parse.GetAudioControlInvolved.Wrap(GetAudioControlInvolved);
    parse.PrepMovie.Wrap(PrepMovie);
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse.ShouldGoToPreShow = ShouldGoToPreShow;
    parse.ShouldDoContinuousAnimation = ShouldDoContinuousAnimation;
    parse.AudioControl = AudioControl;
    parse.SortAwards = SortAwards;
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
