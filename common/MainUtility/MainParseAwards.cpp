/*
 * Turns the awards of a stopped act into a presentation: Parse sorts them, picks a state name
 * through DetermineNextState and runs that state's preparation, which marks cells, rewinds movies
 * and sets messages or starts the win cycle. The steps call each other through the functor's
 * hooks, so a layer can replace one and keep the rest. They share the stage utility's
 * CurrentAward, which counts from 1 and must point at the first award before the state is chosen.
 * AudioControl is a separate step that moves CurrentAward while it looks for a win sound and then
 * puts it back to 1.
 */
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

// The four built-in names are tested first, so an entry in Handle under one of them is not
// reached. An entry with an empty body fails like a missing one.
void ParseAwards::Prepare(std::string_view state, Awards& awards) {
    if (state == "bell") return HandleBell(awards);
    if (state == "animate") return HandleAnimate(awards);
    if (state == "preShow") return HandlePreShow(awards);
    if (state == "winCycle") return HandleWinCycle(awards);
    const auto found = Handle.find(state);
    if (found == Handle.end() || !found->second) Fail("award parsing has no preparation for the state \"{}\"", state);
    found->second(*this, awards);
}

// An insertion sort: it ends and keeps every award whatever the comparator answers, and leaves awards that it does not
// order apart where the host put them.
void SortInPresentationOrder(ParseAwards& self, ParseAwards::Awards& awards) {
    // The list counts from 1, so the second award is the first to be placed. With larger wins
    // first, 5, 9, 7 becomes 9, 5, 7 and then 9, 7, 5.
    for (int next = 2; next <= awards.size(); ++next)
        for (int place = next; place > 1 && self.SortAwards(awards[place], awards[place - 1]); --place)
            std::swap(awards[place], awards[place - 1]);
}

bool SortAwardsLeadingWith(ParseAwards& self, const host::Award& a, const host::Award& b, LeadingAward leads, bool byPayline) {
    Game& game = self.game;
    // One award without paylines is enough to come here, since a win per line cannot be compared
    // then. The leading test decides first and the win only between equals.
    if (a.paylines.empty() || b.paylines.empty()) {
        const bool aLeads = leads(game, a), bLeads = leads(game, b);
        if (aLeads != bLeads) return aLeads;
        return a.win > b.win;
    }
    if (game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES")) {
        if (a.win != b.win) return a.win > b.win;
        return a.type < b.type;
    }
    // Wins per payline, compared exactly: each win times the other's payline count.
    const Money aPerLine = a.win * Money(b.paylines.size()), bPerLine = b.win * Money(a.paylines.size());
    // A win of 12 on 3 lines against 10 on 2 compares 24 with 30, so the second goes first: 5 a
    // line beats 4, without the rounding of a division.
    if (aPerLine != bPerLine) return aPerLine > bPerLine;
    return byPayline && a.paylines.size() == 1 && b.paylines.size() == 1 && a.paylines[1] > b.paylines[1];
}

namespace {

using Awards = ParseAwards::Awards;

// The visible symbol of an award's cell, counted from 0; none outside the grid.
std::optional<int> SymbolAt(Game& game, const host::Cell& cell) {
    // The host counts reels and segments from 0, the grid from 1, hence the added ones.
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
    return symbol ? std::optional(*symbol) : std::nullopt;
}

// A progressive win that replaced symbols prepares the awards itself when its presentation ends, if that presentation runs.
bool ProgressiveHoldsAwards(Game& game, std::string_view next) {
    if (game.InBonus() || game.ProgressiveReplacedSymbols.empty()) return false;
    const auto found = game.ShadowStates.find("Progressive");
    InsertedState* const progressive = found == game.ShadowStates.end() ? nullptr : found->second->TryAs<InsertedState>();
    // Registered under that name is not enough: the state must be an inserted one and admit the
    // move to the chosen state. Otherwise the awards would be left unprepared.
    return progressive && progressive->Admits(next);
}

}  // namespace

void MarkWinningCells(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) {
            // Host cell 0, 0 is grid cell 1, 1. A cell shared by several awards is simply marked
            // and prepared again.
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment);
            // A cell without attributes gets no movie either.
            if (!attributes) continue;
            attributes->win = true;
            self.PrepMovie(self.GetMovieForCell(reel, segment), reel, segment);
        }
}

std::string SortDecideAndPrepare(ParseAwards& self, ParseAwards::Awards& awards, bool evenWhileHeld) {
    Game& game = self.game;
    SortInPresentationOrder(self, awards);
    game.MainUtility->parseAwards->ConvertInvolvedReelSeg(awards);
    // Set after sorting and before the choice, because ShouldGoToAnimate looks at the type of the
    // current award. The chosen name is returned even when a progressive holds the preparation
    // back.
    game.Utility().CurrentAward = 1;
    const std::string next = self.DetermineNextState(awards);
    if (evenWhileHeld || !ProgressiveHoldsAwards(game, next)) self.Prepare(next, awards);
    return next;
}

namespace {

std::string Parse(ParseAwards& self) {
    Awards& awards = self.game.CurrentAct().awards;
    if (awards.empty()) return "invalid";
    return SortDecideAndPrepare(self, awards, false);
}

// Adds to the names already collected and creates the set if there is none, so it also works
// outside AudioControl. Repeated symbols collapse into one name, and cells outside the grid add
// nothing.
void GetAudioControlInvolved(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    for (const host::Cell& cell : awards[game.Utility().CurrentAward].involved)
        if (const std::optional<int> symbol = SymbolAt(game, cell)) self.winSymbols->insert(game.Stage->GetSymbolName(*symbol));
}

// Starts from an empty set, so that a wild in the previous award cannot lend its sound to this
// one.
void StartCollecting(ParseAwards& self, Awards& awards) {
    self.winSymbols.emplace();
    self.GetAudioControlInvolved(awards);
}

// Tries the awards in order until one has a sound that exists. CurrentAward is the cursor because
// the hooks called here read their award from it.
void AudioControl(ParseAwards& self, Awards& awards) {
    if (awards.empty()) return;
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentAward = 1;
    StartCollecting(self, awards);
    for (;;) {
        const int symbol = self.GetWinningSymbolSoundType(awards);
        utility.highestWin = symbol;
        self.winSound = self.GetWinSoundForSymbolType(symbol);
        if (game.Stage->SoundExists(self.winSound)) {
            game.Stage->PlaySound(self.winSound);
            if (self.PlayOverlaySound) self.PlayOverlaySound(self.winSound, awards);
            break;
        }
        // Tested before the increment, so the index stays within the list. Two awards without
        // sounds are tried as 1 and 2, then winSound ends empty, while highestWin keeps the last
        // symbol tried.
        if (utility.CurrentAward >= awards.size()) {
            self.winSound.clear();
            break;
        }
        ++utility.CurrentAward;
        StartCollecting(self, awards);
    }
    // Ducks only under a sound that is really playing. A stack sound in the bonus, for example,
    // reads SOUND.UNDERSCORE_DUCKING_BONUS_STACKS.
    if (!self.winSound.empty() && game.Stage->IsSoundPlaying(self.winSound) && utility.UnderscoreVoice) {
        const std::string key =
            Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", self.stackSound ? "_STACKS" : "_SYMBOLS");
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number(key, 1));
    }
    utility.CurrentAward = 1;
    self.winSymbols.reset();
}

bool IsBonusSymbol(Game& game, const Award& award) {
    return award.type == game.Stage->GetBonusSymbol();
}

bool SortAwards(ParseAwards& self, const Award& a, const Award& b) {
    return SortAwardsLeadingWith(self, a, b, IsBonusSymbol, true);
}

// The order is the priority: an act that enters the bonus rings the bell even if its win is also
// large enough to animate. Acts paid by ways skip the pre-show, and allScatter stays true only if
// no award has paylines.
std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    if (self.ShouldGoToBell(awards)) return "bell";
    if (self.ShouldGoToAnimate(awards)) return "animate";
    if (!self.game.CurrentAct().ways) {
        bool allScatter = true;
        for (const Award& award : awards)
            if (!award.paylines.empty()) allScatter = false;
        if (self.ShouldGoToPreShow(awards, allScatter)) return "preShow";
    }
    return "winCycle";
}

bool ShouldGoToBell(ParseAwards& self, Awards&) {
    return self.game.CurrentAct().nextStageKey == "Bonus";
}

bool ShouldGoToAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const Money& win = game.CurrentAct().win;
    host::MetaGame* const metaGame = game.host.metaGame;
    if (!game.IsPrototype() && metaGame && metaGame->IsInTournament() && win > Money::FromNumber(metaGame->GetScoreMultiplier()))
        return true;
    // The stage utility's bet, which a bonus of its own bet replaces.
    if (win > game.Utility().GetBet()) return true;
    const Award* const current = awards.Find(game.Utility().CurrentAward);
    return current && current->type == game.Stage->GetBonusSymbol();
}

bool ShouldGoToPreShow(ParseAwards& self, Awards&, bool allScatter) {
    Game& game = self.game;
    const bool realMoney = game.host.metaGame && game.host.metaGame->RAZ();
    return !allScatter && (game.LYT.IsSet("PRESENTATION.PRESHOW.SHOW") || realMoney);
}

int GetWinningSymbolSoundType(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const Award& award = awards[game.Utility().CurrentAward];
    const Act& act = game.CurrentAct();
    const bool staysInStage = !act.nextStageKey || (game.InBonus() && *act.nextStageKey == "Main");
    const bool wildPays = game.LYT.IsSet("PRESENTATION.DOES_WILD_PAY");
    // An award without a type sounds as one of no symbol.
    int symbol = award.type.value_or(-1);
    // The loop does not stop at a match, so the last listed wild among the award's symbols gives
    // the sound. Where wilds pay by themselves, only awards of a Royal type borrow it. An act that
    // leads to another stage keeps the award's own symbol, except for a bonus returning to the
    // main stage.
    for (const int wild : self.WildListForSound)
        if (staysInStage && self.winSymbols->contains(game.Stage->GetSymbolName(wild)) &&
            (!wildPays || game.Symbol->Attr(award.type, "Royal")))
            symbol = wild;
    return self.CheckForSplitSymbolSoundType(award, symbol);
}

int CheckForSplitSymbolSoundType(ParseAwards& self, const Award& award, int symbol) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const auto hasSound = [&](int variant) { return stage.SoundExists(self.GetWinSoundForSymbolType(variant)); };
    std::optional<int> split;
    for (const host::Cell& cell : award.involved) {
        const std::optional<int> variant = SymbolAt(game, cell);
        // Skips cells that show another basic symbol, such as a wild standing in for the award's.
        if (!variant || stage.GetBasicSymbolType(*variant) != symbol) continue;
        // A Triple with a sound is answered at once. A Split is only remembered, because a later
        // cell may still hold a Triple, which goes before it.
        if (game.Symbol->Attr(*variant, "Triple") && hasSound(*variant)) return *variant;
        if (game.Symbol->Attr(*variant, "Split")) split = *variant;
    }
    return split && hasSound(*split) ? *split : symbol;
}

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

// No movie when the stage has no animate state or that state gives no movie hook; PrepMovie
// accepts that.
std::optional<std::string> GetMovieForCell(ParseAwards& self, int reel, int segment) {
    const Ref<Animate> animate = self.game.StageState(&StageStates::animate);
    return animate && animate->GetMovieForPosition ? animate->GetMovieForPosition(reel, segment) : std::nullopt;
}

Money ComputeWin(ParseAwards& self) {
    return self.game.CurrentAct().win;
}

void HandleAnimate(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    MarkWinningCells(self, awards);
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowLines();
    update.ShowTotalWin(self.ComputeWin());
}

void PrepMovie(ParseAwards& self, std::optional<std::string_view> movie, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Surface& surface = SymbolSurface(game);
    if (movie) {
        surface.RewindMovie(*movie);
        // The matrix grows to the cells that animate: nothing sizes it before.
        utility.AnimateMatrix.Grow(reel).Grow(segment) = true;
        if (SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment)) attributes->animatedWin = true;
    }
    // Done even when the cell has no animate movie, so that the win cycle's own movie is also
    // rewound before it is needed.
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (winCycle && winCycle->GetMovieForPosition)
        if (const std::optional<std::string> cycleMovie = winCycle->GetMovieForPosition(reel, segment)) surface.RewindMovie(*cycleMovie);
}

void HandleWinCycle(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    game.Print("Not enough to animate");
    // Cells and movies must be ready before EnterWinCycle, which starts the roll-up.
    if (self.ShouldDoContinuousAnimation()) self.HandleAnimate(awards);
    self.EnterWinCycle(awards);
}

void EnterWinCycle(ParseAwards& self, Awards&) {
    (*self.game.Utility().GoToWinCycle)();
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    // Runs first, so the bell's own text follows the lines and total win that it shows.
    self.HandleAnimate(awards);
    game.Stage->PlaySoundOnce("Bell");
    self.HoldBellBanner(awards);
    if (game.InBonus()) {
        game.UnderscoreMusic->SetUnderscoreVolume(0.5);
        game.SystemText->Update->FGRetriggered();
    } else {
        self.UpdateBellText(awards);
    }
    game.Utility().highestWin = game.Stage->GetBonusSymbol();
}

void HoldBellBanner(ParseAwards& self, Awards&) {
    self.game.BannerManager->GoTo("FGAwardedBanner", true);
}

void UpdateBellText(ParseAwards& self, Awards&) {
    Game& game = self.game;
    SystemTextUpdate& update = *game.SystemText->Update;
    // Bonus select is tested first and so names the award when a pick bonus is present too.
    if (game.MainUtility->bonusSelect)
        update.BonusSelectAwarded();
    else if (game.MainUtility->pickBonus)
        update.PickBonusAwarded();
    else
        update.FGAwarded();
}

void HandlePreShow(ParseAwards& self, Awards& awards) {
    if (self.ShouldDoContinuousAnimation()) self.HandleAnimate(awards);
    SystemTextUpdate& update = *self.game.SystemText->Update;
    // Shown whether or not HandleAnimate has run, since without continuous animation nothing
    // before this sets them.
    update.ShowLines();
    update.ShowTotalWin(self.ComputeWin());
}

bool ShouldDoContinuousAnimation(ParseAwards& self) {
    // Asks the main stage's win cycle, whichever stage's functor is calling.
    const Ref<WinCycle> winCycle = self.game.MainStates.winCycle;
    return winCycle && winCycle->ContinuousAnimation;
}

// PlayOverlaySound is left unset, which is why AudioControl tests it before the call.
void Load(Game& game) {
    const Ref<ParseAwards> parse = game.Make<ParseAwards>();
    parse->exec = Parse;
    parse->ConvertInvolvedReelSeg = [](ParseAwards&, Awards&) {};
    parse->AudioControl = AudioControl;
    parse->GetAudioControlInvolved = GetAudioControlInvolved;
    parse->SortAwards = SortAwards;
    parse->DetermineNextState = DetermineNextState;
    parse->ShouldGoToBell = ShouldGoToBell;
    parse->ShouldGoToAnimate = ShouldGoToAnimate;
    parse->ShouldGoToPreShow = ShouldGoToPreShow;
    parse->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    parse->CheckForSplitSymbolSoundType = CheckForSplitSymbolSoundType;
    parse->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse->ComputeWin = ComputeWin;
    parse->HandleAnimate = HandleAnimate;
    parse->GetMovieForCell = GetMovieForCell;
    parse->PrepMovie = PrepMovie;
    parse->HandleWinCycle = HandleWinCycle;
    parse->EnterWinCycle = EnterWinCycle;
    parse->HandleBell = HandleBell;
    parse->HoldBellBanner = HoldBellBanner;
    parse->UpdateBellText = UpdateBellText;
    parse->HandlePreShow = HandlePreShow;
    parse->ShouldDoContinuousAnimation = ShouldDoContinuousAnimation;
    const Tree& wilds = game.LYT.Find("PRESENTATION.ANIMATE.WILD_LIST_FOR_SOUND");
    // A table in the layout replaces the default list instead of adding to it; without one, symbol
    // 0 stays the only wild.
    if (wilds.IsTable()) {
        parse->WildListForSound.clear();
        for (const Tree& wild : wilds.Items()) parse->WildListForSound.push_back(wild.Int());
    }
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
