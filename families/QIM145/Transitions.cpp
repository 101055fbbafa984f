// The intro into the free spins is the picked symbol's own, names the stack that the free spins collect, and clears the
// collection award and the pick's credits before them. "Mathscreen" becomes one of two screens as the bonus ends: the plain
// total after a bonus with a multiplier award, else the free-games win, the stack win and their total apart.
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM080/QIM080.h"
#include "families/QIM145/QIM145.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

constexpr double SwapAfter = 1.5;

// The symbol of the super stack that the pick was played over; none before the first pick.
std::string PickedSymbol(Game& game) {
    const std::optional<SelectList>& pick = SuperSelectOf(game).pList;
    return pick ? pick->symbolName : std::string();
}

// Before any pick, as in a game without the super-select pick, the stage's first collection symbol names the stack.
std::string CollectingSymbol(Game& game) {
    if (std::string symbol = PickedSymbol(game); !symbol.empty()) return symbol;
    GameStage& stage = *game.MainStage;
    const int symbol = stage.GetSymbolAtAttr("Collection");
    return symbol >= 0 ? stage.GetSymbolName(symbol) : std::string();
}

// Worked out at each reset and frame, so that each trigger plays its own symbol's; the plain intro before any pick.
std::string IntroAsset(Game& game) {
    return Cat("TransitionIntro", PickedSymbol(game));
}

void NameTheStack(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    StackCollectionOf(game).Ext<StackMeter>().SetCollectingStack(CollectingSymbol(game));
    game.BonusUtility->Ext<StackCollectionAward>().collectionAward = 0;
    SuperSelectOf(*game.MainUtility).pickWinAmount = 0;
}

Money FreeGamesWin(Game& game) {
    return game.BonusUtility->winMeter - SuperSelectOf(*game.MainUtility).pickWinAmount;
}

const Money& StackWin(Game& game) {
    return game.BonusUtility->Ext<StackCollectionAward>().collectionAward;
}

std::string BonusWinText(Game& game) {
    return game.Transition->GetMathscreenString(FreeGamesWin(game));
}

std::string StackWinText(Game& game) {
    return game.Transition->GetMathscreenString(StackWin(game));
}

std::string TotalWinText(Game& game) {
    return game.Transition->GetMathscreenString(FreeGamesWin(game) + StackWin(game));
}

std::string BonusWinMeterText(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

// A bonus with a multiplier award ends on the plain total.
void DetermineMathscreenTransition(Game& game) {
    const StackCollectionScreens& screens = game.Ext<StackCollectionScreens>();
    game.TransitionStates["Mathscreen"] = HasMultiplierAward(game) ? screens.StandardMathScreen : screens.FeatureMathScreen;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const int intoBonus = TransitionLayer(game, "TransitionIntoBonus"), fromBonus = TransitionLayer(game, "TransitionFromBonus");
    const auto onLayer = [&t](const Ref<Component>& component, int layer) { return t.Position(component, {0.0, 0.0}, Number(layer), {}); };

    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.OnStateStart.Wrap(NameTheStack);
    intro.Components[1] = onLayer(t.Movie(IntroAsset), intoBonus);
    intro.Components[2] = t.EnduringSound(IntroAsset);

    const auto faded = [&](std::string_view font, Word text) {
        return onLayer(LayoutFadingText(t, font, std::move(text), "TRANSITION.OUTRO_FONT_"), fromBonus);
    };
    StackCollectionScreens& screens = game.Ext<StackCollectionScreens>();
    screens.StandardMathScreen = t.FromBonus(
        {onLayer(t.Movie("BonusToMathscreen"), fromBonus), t.EnduringSound("BonusToMathscreen"), faded("TotalBonusWin", BonusWinMeterText)},
        when.AssetComplete(1), when.TimeElapsed(SwapAfter));
    screens.StandardMathScreen->Name = "StandardMathScreen";
    screens.FeatureMathScreen =
        t.FromBonus({onLayer(t.Movie("BonusToMathscreenWithFeature"), fromBonus), t.EnduringSound("BonusToMathscreen"),
                     faded("BonusWin", BonusWinText), faded("StackWin", StackWinText), faded("TotalWin", TotalWinText)},
                    when.AssetComplete(1), when.TimeElapsed(SwapAfter));
    screens.FeatureMathScreen->Name = "FeatureMathScreen";
    // The finish-act step of the bonus borrowed from the pick-a-major family calls it by this name.
    game.Ext<PickAMajor>().DetermineMathscreenTransition = DetermineMathscreenTransition;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
