// The transition into the free games is a choice of one of the four majors: the intro runs the choice screen in beneath its
// end, the choice screen shows what each major gives for the bonus symbols landed and sends the touched major to the host,
// which evaluates the act again with it, and the chosen major's outro plays while the stages swap.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

// Seconds into the intro movie after which the choice screen runs beneath it, so that it goes on without a break.
constexpr double LoopUnderIntroAfter = 7;
// Seconds into the chosen major's outro at which the free games' stage comes in beneath it.
constexpr double SwapIntoBonusAfter = 1.5;
// The areas' dims lie at this fixed depth, beneath the choice screen's numbers.
constexpr int DimDepth = 7;

std::vector<Area> TouchAreas(Game& game) {
    std::vector<Area> areas;
    for (const ChoiceArea& area : game.Settings2->Ext<MajorSettings>().TouchArea)
        areas.push_back({.x = area.left, .y = area.top, .width = area.Width(), .height = area.Height()});
    return areas;
}

int BonusSymbolsInWindow(Game& game) {
    GameStage& stage = *game.Stage;
    const int bonus = stage.GetBonusSymbol();
    int count = 0;
    for (const List<int>& reel : game.Utility().VisibleSymbols)
        for (const int symbol : reel) count += symbol == bonus;
    return count;
}

void CountScattersAndClearChoice(Game& game) {
    MajorUtilityOf(game).numScatters = BonusSymbolsInWindow(game);
    ChoiceOf(game) = 0;
}

void TakeChoice(Game& game) {
    ChoiceOf(game) = game.MainUtility->pickChoice;
}

// The host evaluates the act again with the choice it has been sent.
void EvaluateAgain(Game& game) {
    game.Stage->RedoChoiceEvaluation(game.MainUtility->CurrentAct);
}

// The first major's outro until a choice names another.
std::string ChosenOutro(Game& game) {
    return Cat("HP", std::max(ChoiceOf(game), 1), "Outro");
}

// An area whose bonus-symbol count the table has no column for shows no number.
void DrawSpinNumbers(State& self) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const MajorSettings& majors = settings.Ext<MajorSettings>();
    const int layer = game.Layer("TransitionIntoBonus");
    const int scatters = MajorUtilityOf(game).numScatters;
    // The dim covers its area whatever the size of its image.
    SlotObject& slot = *game.Slot;
    const double dimWidth = std::max(slot.GetSpriteWidth("common_Dim"), 1.0), dimHeight = std::max(slot.GetSpriteHeight("common_Dim"), 1.0);
    for (int area = 1; area <= majors.TouchArea.size(); ++area) {
        const ChoiceArea& touch = majors.TouchArea[area];
        slot.DrawSprite("common_Dim", touch.left, touch.top, DimDepth, Surface::GenerateColor(touch.alpha.value_or(1), 0, 0, 0), nullptr,
                        touch.Width() / dimWidth, touch.Height() / dimHeight);
        if (const std::optional<int> spins = ShownSpins(settings, area, scatters); spins && majors.freeSpinsAwardedOffsets.Has(area)) {
            const Point& at = majors.freeSpinsAwardedOffsets[area];
            slot.DrawNumber("TotalGamesAwarded", *spins, at.x, at.y, layer, Align::Center, {}, 1, 1);
        }
    }
}

void DrawIntroSpinNumbers(Game& game) {
    game.TransitionStates.Find("TransitionIntro")->Ext<SpinNumbers>().DrawSpinNumbers();
}

Ref<State> LoopBeneathIntroEnd(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (game.Slot->GetMovieTime("PickIntro") > LoopUnderIntroAfter) {
        game.TransitionPlaying = game.Slot->DrawMovie("PickLoop", 0, 0, game.Layer("TransitionIntoBonus"), 1, 1);
        self.Ext<SpinNumbers>().DrawSpinNumbers();
    }
    return previous(self);
}

Ref<State> NumbersOverLoop(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    DrawIntroSpinNumbers(self.game);
    return next;
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildChoiceChain(game, {.introMovie = "PickIntro",
                            .introSound = "PickIntro",
                            .loopMovie = "PickLoop",
                            .loopSound = "PickLoop",
                            .revealMovie = ChosenOutro,
                            .revealSound = ChosenOutro,
                            .holdAct = false,
                            .atTransitionOffset = false,
                            .loopMovieLoops = false,
                            .areas = TouchAreas,
                            .onIntroStart = CountScattersAndClearChoice,
                            .onChosen = TakeChoice,
                            .onSent = EvaluateAgain,
                            .swapAfter = SwapIntoBonusAfter,
                            .revealSoundEndures = false});
    State& intro = *game.TransitionStates.Find("TransitionIntro");
    intro.Ext<SpinNumbers>().DrawSpinNumbers = DrawSpinNumbers;
    intro.exec.Wrap(LoopBeneathIntroEnd);
    game.TransitionStates.Find("PickLoop")->exec.Wrap(NumbersOverLoop);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
