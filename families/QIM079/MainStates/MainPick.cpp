// The pick's bookkeeping and its board: the background of the tier played with the tiers above it, and the four picks, face
// down, revealed or dimmed. Then the pick's four states.
#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM079 {
namespace {

using Types = PickProgression::Types;

int PickLayer(Game& game) {
    return game.Layer("PickLayer");
}

// Paints back to front on one layer: backdrop, background, the tier's loop, then the static tiers.
// PickMove passes true, since its movement movies take the static tiers' place.
void DrawBackground(Game& game, bool hideStaticTiers) {
    const PickProgression& pick = PickProgressionOf(game);
    GameStage& stage = *game.Stage;
    const int layer = PickLayer(game);
    game.Slot->DrawSprite("common_PaytableBackdrop", 0, 0, layer, {}, nullptr, 1, 1);
    stage.DrawSprite("PBBackground", 0, 0, layer, {}, nullptr, 1, 1);
    const std::string loop = Cat("BGAnimationTier", pick.CurrentTier);
    stage.DrawMovie(loop, 0, 0, layer, 1, 1, {}, nullptr);
    if (stage.MovieIsDone(loop)) stage.RewindMovie(loop);
    if (hideStaticTiers) return;
    const double scale = XBridgeScale(game);
    // The sprite numbers run against the climb: with four tiers, tier 1 draws Tier2 to Tier4, tier
    // 3 draws Tier2 alone and tier 4 draws none.
    for (int tier = 2; tier <= pick.NumberOfTiers - pick.CurrentTier + 1; ++tier)
        stage.DrawSprite(Cat("Tier", tier), 0, 0, layer, {}, nullptr, scale, scale);
}

std::string_view FaceOf(Types type) {
    switch (type) {
        case Types::Credits:
            return "PickCredit";
        case Types::Advance:
            return "PickContinue";
        case Types::Multiplier:
            return "PickMultiplier";
        case Types::Grobble:
            return "PickExit";
    }
    return "PickExit";
}

// Reads the amount unchecked, so a caller must first see that the choice has one, as DrawPick
// does. Credit and advance amounts are multiples of the bet: 5 at a bet of 2.00 is shown as a win
// of 10.00.
std::string LabelOf(Game& game, const PickProgression::Choice& choice) {
    switch (choice.Type) {
        case Types::Credits:
        case Types::Advance:
            return game.SOCIAL_CONCISE_FORMAT(Money::FromNumber(*choice.Amount) * PickProgressionOf(game).GetBet(), 4, true, true, false);
        case Types::Multiplier:
            return fmt::format("X{}", *choice.Amount);
        case Types::Grobble:
            return "";
    }
    return "";
}

void DrawPick(Game& game, int index, bool drawDims) {
    PickProgression& pick = PickProgressionOf(game);
    const PickProgression::Choice& choice = pick.Choices[index];
    const Area& button = ActiveSettings(game).Ext<TierPickSettings>().PickButtons[index];
    GameStage& stage = *game.Stage;
    const int layer = PickLayer(game);
    const double scale = XBridgeScale(game);
    // A choice has no amount until MakeChoice deals it an option, so an undealt pick stays face
    // down even with drawDims. One that is dealt but not revealed is dimmed, and only when
    // drawDims asks for it.
    if (choice.Amount && (choice.Revealed || drawDims)) {
        const bool dim = !choice.Revealed;
        stage.DrawSprite(Cat(FaceOf(choice.Type), dim ? "Dim" : ""), button.x, button.y, layer, {}, nullptr, scale, scale);
        const Point label = pick.PickLabelPoint(index);
        game.Slot->DrawString(dim ? "PickAwardFontDim" : "PickAwardFont", LabelOf(game, choice), label.x, label.y, layer, Align::Center, {},
                              std::nullopt, std::nullopt, {});
        return;
    }
    // Face-down picks share this one movie in every tier, so they move in step and one rewind
    // restarts it for them all.
    stage.DrawMovie("PickLoopTier1", button.x, button.y, layer, scale, scale, {}, nullptr);
    if (stage.MovieIsDone("PickLoopTier1")) stage.RewindMovie("PickLoopTier1");
}

// The reference points into the active settings' list, which CalculatePickButtons clears and
// refills, so use it at once rather than keep it.
const Area& PickArea(Game& game, int index) {
    return ActiveSettings(game).Ext<TierPickSettings>().PickButtons[index];
}

// Halfway across the button, and down from its top by the offset: x 100 and width 200 put the
// centred label at x 200.
Point PickLabelPoint(Game& game, int index) {
    const TierPickSettings& settings = ActiveSettings(game).Ext<TierPickSettings>();
    const Area& button = settings.PickButtons[index];
    return {button.x + button.width / 2, button.y + settings.PickAwardStringOffset};
}

void ResetPickBonus(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    const host::Act& act = game.CurrentAct();
    pick.TierWin = 0;
    pick.Choices = List<PickProgression::Choice>::Filled(pick.ChoicesPerTier, {});
    pick.TierOptions.clear();
    pick.OptionsList = act.optionsList;
    pick.PickedList = act.pickedList;
    // InitPickTier and HostsPick both add one before they use their counter, so each starts at 0.
    // This also undoes the tier 1 that PickLoop's transition callback sets; otherwise the pick
    // would begin on tier 2.
    pick.CurrentTier = 0;
    pick.ChoiceIndex = 0;
    pick.Multiplier = 1;
    pick.TotalWin = Money(0);
}

// Leaves ChoiceIndex and TotalWin alone, because the host's pick list and the running total go on
// across tiers.
void InitPickTier(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    ++pick.CurrentTier;
    pick.Choices = List<PickProgression::Choice>::Filled(pick.ChoicesPerTier, {});
    pick.TierOptions.clear();
    // Options are numbered through all tiers, from 1: with four choices per tier, tier 2 holds
    // options 5 to 8.
    for (int option = 1; option <= pick.ChoicesPerTier; ++option)
        pick.TierOptions.push_back(pick.ChoicesPerTier * (pick.CurrentTier - 1) + option);
    // EndTier has already paid this win and added it to TotalWin; kept, it would be paid again
    // with the next tier.
    pick.TierWin = 0;
}

void StartPickBonus(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    game.Stage->PlaySound("PBUnderscore", "loop");
    // The reset must come first: it empties the options and sets the tier to 0, which would wipe
    // out what InitPickTier prepares.
    pick.ResetPickBonus();
    pick.InitPickTier();
    game.Utility().SetMessage("", "left", {});
}

Money GetBet(Game& game) {
    if (TournamentEnabled(game) && game.host.metaGame) return game.host.metaGame->GetTournamentBet();
    return game.MainUtility->GetBet();
}

void Load(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground = DrawBackground;
    pick.DrawPick = DrawPick;
    pick.ResetPickBonus = ResetPickBonus;
    pick.InitPickTier = InitPickTier;
    pick.StartPickBonus = StartPickBonus;
    pick.GetBet = GetBet;
    pick.PickArea = PickArea;
    pick.PickLabelPoint = PickLabelPoint;
    // The states reach the functions above through these PickProgression members, as the functions
    // themselves are local to this file.
    game.Load({"MainStates/Pick_Bonus/PickLoop", "MainStates/Pick_Bonus/PickReveal", "MainStates/Pick_Bonus/UnChosenReveal",
               "MainStates/Pick_Bonus/PickMove"});
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw::QIM079
