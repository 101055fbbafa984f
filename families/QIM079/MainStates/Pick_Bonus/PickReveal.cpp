// "PickReveal": the touched pick shows the host's next pick. A credit sends the player back to the board; any other kind ends
// the tier: its win rolls up into the meters and the picks left take the tier's other options.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

using Types = PickProgression::Types;

// The host's next pick, as an option number from 1, even one of another tier; none where its list has run out.
std::optional<int> HostsPick(Game& game, PickProgression& pick) {
    ++pick.ChoiceIndex;
    if (!pick.PickedList || !pick.PickedList->Has(pick.ChoiceIndex)) {
        game.Print("<!> The pick list has no pick {}; the tier's next option is revealed", pick.ChoiceIndex);
        return std::nullopt;
    }
    return (*pick.PickedList)[pick.ChoiceIndex] + 1;
}

// A chosen pick shows the host's pick, and a pick of another tier leaves the tier's options as they are; the picks left take
// the tier's options in order. An option that the list lacks is a Grobble.
void MakeChoice(PickReveal& self, int index, bool chosen) {
    Game& game = self.game;
    PickProgression& pick = PickProgressionOf(game);
    if (pick.TierOptions.empty()) Fail("tier {} has no option left for pick {}", pick.CurrentTier, index);
    const int option = (chosen ? HostsPick(game, pick) : std::nullopt).value_or(pick.TierOptions[1]);
    for (int at = 1; at <= pick.TierOptions.size(); ++at)
        if (pick.TierOptions[at] == option) {
            pick.TierOptions.Remove(at);
            break;
        }
    double value = 0;
    if (pick.OptionsList && pick.OptionsList->Has(option))
        value = (*pick.OptionsList)[option];
    else
        game.Print("<!> The option list has no option {}; it shows as a Grobble", option);
    PickProgression::Choice& choice = pick.Choices[index];
    choice.Type = KindOf(value, pick.CurrentTier, pick.NumberOfTiers);
    choice.Amount = std::abs(value);
}

std::string MovieOf(PickReveal& self) {
    return Cat("PickReveal", self.PickIndex);
}

void OnStateStart(State& state, State*) {
    PickReveal& self = state.As<PickReveal>();
    Game& game = self.game;
    PickProgression& pick = PickProgressionOf(game);
    self.MakeChoice(self.PickIndex, true);
    const PickProgression::Choice& choice = pick.Choices[self.PickIndex];
    GameStage& stage = *game.Stage;
    const Money worth = Money::FromNumber(*choice.Amount) * pick.GetBet();
    switch (choice.Type) {
        case Types::Credits:
            stage.PlaySound("CreditReveal");
            pick.TierWin += worth;
            break;
        case Types::Advance:
            stage.PlaySound("ContinueReveal");
            pick.TierWin += worth;
            break;
        case Types::Multiplier:
            stage.PlaySound("MultiplierReveal");
            pick.Multiplier = *choice.Amount;
            pick.TierWin = Money::FromNumber(*pick.Multiplier - 1) * pick.TotalWin.value_or(Money(0));
            break;
        case Types::Grobble:
            stage.PlaySound("ExitReveal");
            break;
    }
    stage.RewindMovie(MovieOf(self));
}

// The tier's win reaches the meters once, and the picks left show what they held.
void EndTier(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    StageUtility& utility = game.Utility();
    game.RollupPlayer->Start(pick.TierWin, pick.GetBet());
    utility.credits += pick.TierWin;
    utility.winMeter += pick.TierWin;
    for (int index = 1; index <= pick.ChoicesPerTier; ++index)
        if (!pick.Choices[index].Amount) PickRevealOf(game).MakeChoice(index, false);
    pick.TotalWin = pick.TotalWin.value_or(Money(0)) + pick.TierWin;
}

Ref<State> Frame(State& state) {
    PickReveal& self = state.As<PickReveal>();
    Game& game = self.game;
    PickProgression& pick = PickProgressionOf(game);
    (*game.Utility().CommonRender)();
    pick.DrawBackground(false);
    const std::string movie = MovieOf(self);
    const double scale = XBridgeScale(game);
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("PickLayer"), scale, scale, {}, nullptr);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index)
        if (index != self.PickIndex) pick.DrawPick(index, false);
    if (!game.Stage->MovieIsDone(movie)) return self.DeriveNextState(self.Name);
    PickProgression::Choice& choice = pick.Choices[self.PickIndex];
    choice.Revealed = true;
    // A tier dealt credits alone ends with its last pick: the board would wait for a touch that no pick can take.
    if (choice.Type == Types::Credits && FaceDownPickLeft(pick)) return self.DeriveNextState("PickLoop");
    EndTier(game);
    return self.DeriveNextState("UnChosenReveal");
}

void Load(Game& game) {
    const Ref<PickReveal> reveal = game.Make<PickReveal>("PickReveal");
    reveal->exec = Frame;
    reveal->OnStateStart = OnStateStart;
    reveal->MakeChoice = MakeChoice;
    game.MainStates.Add(reveal);
}

const Module module{"MainStates/Pick_Bonus/PickReveal", Load};

}  // namespace
}  // namespace rw::QIM079
