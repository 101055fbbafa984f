// The colour bet: five colours staked 0 to 5 whose sum is the base bet, times a multiplier from the offered bet options.
// The host learns the stakes from the base bet, the packed colour code as the active paylines, and the multiplier option.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Bet.h"
#include "common/Library/Bignum.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Wait.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM158/QIM158.h"
#include "host/Developer.h"
#include "host/Host.h"

namespace rw {

std::optional<int> ColorBet::ChosenOption() const {
    if (betMultiplierIndex < 1 || betMultiplierIndex > acceptableBetMultipliers.size()) return std::nullopt;
    return acceptableBetMultipliers[betMultiplierIndex];
}

int GetColor(Game& game, int symbol) {
    return ColorBetOf(game).GetColor(symbol);
}

void WriteBaseBet(Game& game) {
    game.MainStage->SetBaseBet(Money(ColorBetOf(game).calculateBet()));
}

void WriteBetMultiplier(Game& game) {
    if (const std::optional<int> option = ColorBetOf(game).ChosenOption()) game.MainStage->SetBetMultiplier(*option);
}

bool ShowsPreShow(Game& game) {
    if (!game.host.scenes || game.host.scenes->GetSceneString("PRESENTATION.PRESHOW", "SHOW") != "TRUE") return false;
    const List<host::Award>& awards = game.CurrentAct().awards;
    return std::any_of(awards.begin(), awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
}

namespace {

int CalculateBet(StageUtility& self) {
    int sum = 0;
    for (const BetColor& color : ColorBetOf(self.game).colors) sum += color.value;
    return sum;
}

int ColorOfSymbol(StageUtility&, int symbol) {
    return symbol >= 0 && symbol < ColorBet::Colourless ? 5 - symbol / 3 : 0;
}

int TotalPaylines(NewBet& self) {
    const auto& colors = ColorBetOf(self.game).colors;
    int code = 0;
    for (auto color = colors.rbegin(); color != colors.rend(); ++color) code = code * 6 + color->value;
    return code;
}

// The family's whole new bet. Off the prototype a spin is spent from a tournament and counted with the host; the social
// publisher's new bet does both before this one, so there it is left to that. The host hears of autoplay by the platform's
// armed flag, not by the spins left.
std::string NewColorBet(NewBet& self) {
    Game& game = self.game;
    if (!game.IsPrototype() && game.Platform->PublisherFolder() != "VRX")
        if (const std::optional<std::string> stay = SpendTournamentSpin(game)) return *stay;
    host::Developer* const developer = game.host.developer;
    if (game.IsPrototype() && developer && developer->HasReplayManager() && !developer->PrepReplay())
        game.Utility().credits = game.Slot->GetCredits();
    if (!self.TakeBet() && game.IsPrototype()) return "idle";
    const PublisherUI* const publisher = game.Platform->UI ? game.Platform->UI->FindExt<PublisherUI>() : nullptr;
    return RequestGame(self, publisher && publisher->Autoplay);
}

// Nothing staked: the colour pop-up opens and no game is requested. A swipe that asked for the spin leaves no mark on the
// next one, which would otherwise start every reel at once.
std::string RefuseWithoutStake(Previous<&NewBet::exec> previous, NewBet& self) {
    Game& game = self.game;
    ColorBet& bet = ColorBetOf(game);
    if (bet.calculateBet() > 0) return previous(self);
    bet.PopupEnabled = true;
    if (game.Platform) game.Platform->SWIPE_TO_SPIN = false;
    return "idle";
}

// The whole colour bet is written, then taken from the host's credits by the bet as it stands after the writes; a bet that
// the writes made larger than the credits is left for the host to refuse. Nothing staked never comes here: the refusal
// around the new bet has opened the pop-up.
bool TakeColorBet(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.Slot->GetCredits() - utility.GetBet() < 0) return false;
    if (!TournamentEnabled(game)) WriteBetMultiplier(game);
    WriteBaseBet(game);
    game.MainStage->Ext<ColorBetStage>().SetActivePaylines(self.Ext<ColorNewBet>().totalPaylines());
    const Money remaining = game.Slot->GetCredits() - utility.GetBet();
    if (remaining < 0) return false;
    utility.credits = remaining;
    utility.winMeter = 0;
    utility.Ext<BetOnMeter>().taken = true;
    return true;
}

// Only bet level 1 and the offered multipliers are tried, from the largest; a player who cannot afford the smallest is
// left with every colour off.
bool UseMaxBet(Game& game) {
    GameStage& stage = *game.MainStage;
    SlotObject& slot = *game.Slot;
    ColorBet& bet = ColorBetOf(game);
    const Money credits = game.bignum->number(slot.GetCreditsAsString());
    const int formerLevel = stage.GetBetLevel();
    const double formerMultiplier = stage.GetBetMultiplier();

    int level = formerLevel, option = 1;
    bool found = false;
    if (credits > 0) {
        for (int k = bet.acceptableBetMultipliers.size(); k >= 1 && !found; --k) {
            stage.SetBetLevel(1);
            stage.SetBetMultiplier(bet.acceptableBetMultipliers[k]);
            WriteBaseBet(game);
            if (stage.GetBet() > credits) continue;
            level = 1;
            option = bet.acceptableBetMultipliers[k];
            bet.betMultiplierIndex = k;
            found = true;
        }
        if (!found) {
            bet.betMultiplierIndex = 1;
            for (BetColor& color : bet.colors) color.value = 0;
        }
    } else {
        level = 1;
        option = slot.GetNumberOfBetOptions();
    }

    AnnounceMaxBet(game, formerLevel, formerMultiplier, level, option);
    stage.SetBetLevel(level);
    stage.SetBetMultiplier(option);
    WriteBaseBet(game);
    return found;
}

// The family keeps the layout's spinner section and overrides as they are, and launches nothing on the prototype.
void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    if (TournamentEnabled(game))
        for (BetColor& color : ColorBetOf(game).colors) color.value = 1;
    game.Event->Trigger("OnStageStart:Main");
    if (!game.Utility().symbolAttr) game.VisibleSymbolAttr->Init();
    game.Event->TriggerOnCondition("JustBootedUp", self.justBootedUp);
    const ColorBetPanel* const panel = game.Platform->UI->FindExt<ColorBetPanel>();
    if (self.justBootedUp && game.OnPhone() && panel && panel->rules.startingPopup) {
        ColorBetOf(game).ShowStartingPopup = true;
        game.Platform->Input->Enable(false);
    }
    self.justBootedUp = false;
}

void Load(Game& game) {
    StageUtility& utility = *game.MainUtility;
    ColorBet& bet = ColorBetOf(game);
    bet.arrowPressTime = game.Now();
    bet.calculateBet = CalculateBet;
    bet.GetColor = ColorOfSymbol;
    utility.newBet->Ext<ColorNewBet>().totalPaylines = TotalPaylines;
    utility.newBet->exec = NewColorBet;
    utility.newBet->TakeBet = TakeColorBet;
    RefuseSpinWithoutStake(game);
    utility.OnStageStart = OnStageStart;
    game.USE_MAX_BET = UseMaxBet;
}

const Module module{"Main", Load};

}  // namespace

void RefuseSpinWithoutStake(Game& game) {
    game.MainUtility->newBet->exec.Wrap(RefuseWithoutStake);
}

}  // namespace rw
