// The older generation's four transitions are the host's, driven through `SlotStates`: a start run once and a body run
// every frame until it ends the transition itself. Each plays a full-screen movie (or, for a retrigger, a pop-up), with its
// glass companion where the host draws the top glass, raises its custom event once at the layout's time, swaps the stages
// once and ends; the math screen fades the bonus total in and out by the layout's curve. No transition state is built.
// A host must swap at once: the transitions go on only in the stage they swapped to.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {
namespace {

// Whether the running transition has raised its custom event.
struct CustomEvent {
    bool raised = false;
};

CustomEvent& CustomEventOf(Game& game) {
    return game.Transition->Ext<CustomEvent>();
}

double Presentation(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("PRESENTATION.", key)).Number({}, 0);
}

// The event, once a transition, on the first frame past the layout's time.
void RaiseCustomEvent(Game& game, std::string_view key, std::string_view event) {
    CustomEvent& custom = CustomEventOf(game);
    if (custom.raised || LegacyElapsed(game) <= Presentation(game, key)) return;
    game.Event->Trigger(event);
    custom.raised = true;
}

host::Control* Glass(Game& game) {
    host::Control* const control = game.host.control;
    return control && control->DrawGlass() ? control : nullptr;
}

// The movie's start, its glass companion rewound with it, the custom event still to come.
void Begin(Game& game, std::string_view movie) {
    BeginLegacyTransition(game, movie);
    if (Glass(game)) game.Slot->RewindMovie(Cat(movie, "Top"));
    CustomEventOf(game).raised = false;
}

bool PlayMovie(Game& game, std::string_view movie, std::string_view layer, std::string_view glassLayer) {
    const bool playing = DrawLegacyTransitionMovie(game, movie, TransitionLayer(game, layer));
    if (host::Control* const glass = Glass(game))
        game.Slot->DrawMovie(Cat(movie, "Top"), 0, -glass->GlassOffset(), TransitionLayer(game, glassLayer), 1, 1, {}, nullptr);
    return playing;
}

void EnableInput(Game& game, bool enabled) {
    if (game.Platform && game.Platform->Input) game.Platform->Input->Enable(enabled);
}

// A swap that has not made the stage current would leave the transition going on in the stage it meant to leave.
void RequireStage(Game& game, std::string_view stage) {
    if (game.StageName() != stage) Fail("the host's stage swap left the {} stage in play, not {}", game.StageName(), stage);
}

void SwapOutOfBonus(Game& game) {
    RestartBannerCycle(game);
    game.Slot->SwapStages();
    LegacyTransitionsOf(game).SwapBuffer = true;
    RequireStage(game, "Main");
    if (game.Platform && game.Platform->Settings) game.Platform->Settings->Reload(false);
    game.VisibleSymbolAttr->Init();
}

// --- Main to bonus ---------------------------------------------------------------------------------------------------

void TransitionIntroStart(Game& game) {
    Begin(game, "TransitionIntro");
    EnableInput(game, false);
}

void TransitionIntro(Game& game) {
    const bool missing = ReportMissingMovie(game, "TransitionIntro", "********************************TransitionIntro does not exist!***");
    if (missing) game.TransitionPlaying = false;
    RaiseCustomEvent(game, "INTRO_TRANSITION_CUSTOM_EVENT", "IntroTransitionCustomEvent");
    const bool playing = PlayMovie(game, "TransitionIntro", "TransitionIntoBonus", "TransitionIntoBonus");
    if (!LegacyTransitionsOf(game).SwapBuffer &&
        (LegacyElapsed(game) > Presentation(game, "SWAP_STAGE_INTRO_TIME") || missing || !playing)) {
        RestartBannerCycle(game);
        SwapIntoBonus(game);
        RequireStage(game, "Bonus");
    }
    if (playing) return;
    game.Print("Movie done!");
    Quillon(game, "OnBonusStart");
    FinishLegacyTransition(game);
    game.Utility().OnStageStart();
}

// --- Bonus to main -----------------------------------------------------------------------------------------------------

void MathscreenStart(Game& game) {
    Begin(game, "BonusToMathscreen");
    LegacyTransitionsOf(game).TotalBonusWin = game.Utility().winMeter;
}

void Mathscreen(Game& game) {
    const bool missing = ReportMissingMovie(game, "BonusToMathscreen", "***********************BonusToMathscreen does not exist!***");
    RaiseCustomEvent(game, "MATHSCREEN_TRANSITION_CUSTOM_EVENT", "MathScreenTransitionCustomEvent");
    const bool playing = PlayMovie(game, "BonusToMathscreen", "TransitionFromBonus", "TransitionIntoBonus");
    if (playing) DrawTotalBonusWin(game, OutroFontAlpha(game));
    if (!LegacyTransitionsOf(game).SwapBuffer && (LegacyElapsed(game) > Presentation(game, "SWAP_STAGE_OUTRO_TIME") || missing || !playing))
        SwapOutOfBonus(game);
    if (playing) return;
    EnableInput(game, true);
    game.Utility().OnStageStart();
    FinishLegacyTransition(game);
}

void BonusCompleteStart(Game& game) {
    Begin(game, "BonusComplete");
    EnableInput(game, false);
}

// Swaps before it draws; a movie that ends before the swap time swaps as it ends, so the game never stays in a bonus
// that is over.
void BonusComplete(Game& game) {
    LegacyTransitions& legacy = LegacyTransitionsOf(game);
    const bool missing = ReportMissingMovie(game, "BonusComplete", "***********************BonusComplete does not exist!***");
    if (missing) game.TransitionPlaying = false;
    RaiseCustomEvent(game, "FREEGAMES_TRANSITION_CUSTOM_EVENT", "FreeGamesTransitionCustomEvent");
    if (!legacy.SwapBuffer && (missing || LegacyElapsed(game) > Presentation(game, "SWAP_STAGE_OUTRO_TIME"))) SwapOutOfBonus(game);
    if (PlayMovie(game, "BonusComplete", "TransitionFromBonus", "TransitionIntoBonus")) return;
    if (!legacy.SwapBuffer) SwapOutOfBonus(game);
    EnableInput(game, true);
    game.Utility().OnStageStart();
    FinishLegacyTransition(game);
}

// --- Bonus to bonus ----------------------------------------------------------------------------------------------------

void RetriggerStart(Game& game) {
    LegacyTransitionsOf(game).TransitionTimer = game.Now();
}

int SpinCap(Game& game) {
    return game.BonusStage ? game.BonusStage->spinCap() : 0;
}

int SpinsAdded(Game& game) {
    const Act* const act = game.FindCurrentAct();
    return act ? act->nextStageSpins : 0;
}

// Which pop-up shows: 1 spins added, 2 spins added up to the cap, 3 one spin, 4 the cap reached. A cap of 0 is no cap, and
// a meter past the cap has reached it.
int GetRetriggerBranch(Game& game) {
    const int total = game.BonusUtility->totalFreeSpinsMeter, cap = SpinCap(game);
    if (cap <= 0) return 1;
    if (total >= cap) return 4;
    if (total + SpinsAdded(game) <= cap) return 1;
    if (cap - total == 1) return 3;
    return 2;
}

// A number of the pop-up at its place in the settings; nothing where the settings have none.
void DrawCount(Game& game, std::string_view font, int count, const std::optional<PanelPoint>& place) {
    if (!place) return;
    game.Stage->DrawString(font, Cat(count), place->x, place->y, place->z.value_or(0), AlignmentOf(place->alignment.value_or("center")),
                           {});
}

void DrawRetriggerPopUp(Game& game) {
    constexpr std::string_view sprites[] = {"FGRetriggerAddSpins", "FGRetriggerAddSpinsWithCap", "FGRetriggerOneAddSpin",
                                            "FGRetriggerNoAddSpins"};
    const int branch = game.Transition->GetRetriggerBranch(), cap = SpinCap(game);
    if (branch < 1 || branch > 4) Fail("the retrigger pop-up has no branch {}", branch);
    const Point corner = RetriggerCorner(game);
    game.Stage->DrawSprite(sprites[branch - 1], corner.x, corner.y, TransitionLayer(game, "Retrigger"), {}, nullptr, 1, 1, {});
    const Settings& settings = ActiveSettings(game);
    if (branch == 1) DrawCount(game, "LargeRetriggerFont", SpinsAdded(game), settings.retriggerFont);
    if (branch == 3 || branch == 4) DrawCount(game, "SmallRetriggerFont", cap, settings.retriggerLimitFont);
    if (branch == 2 && settings.retriggerCapFont) {
        DrawCount(game, "SmallRetriggerFont", cap, settings.retriggerLimitFont);
        DrawCount(game, "LargeRetriggerFont", cap - game.BonusUtility->totalFreeSpinsMeter, settings.retriggerCapFont);
    }
}

void Retrigger(Game& game) {
    DrawRetriggerPopUp(game);
    game.TransitionPlaying = true;
    if (LegacyElapsed(game) > Presentation(game, "RETRIGGER_POPUP_DURATION")) EndLegacyRetrigger(game);
}

// The bonus win meter as it stands, whatever the caller hands in.
std::string GetMathscreenString(Transition& self, std::optional<Money>) {
    Game& game = self.game;
    return game.MONETARY_FORMAT(game.BonusUtility->winMeter, false);
}

void Load(Game& game) {
    game.Load({"TransitionLookup", "Library/Easing"});
    game.TransitionPlaying = false;
    Transition& transition = *game.Transition;
    transition.GetMathscreenString = GetMathscreenString;
    transition.GetRetriggerBranch = GetRetriggerBranch;
    AddLegacyTransition<TransitionIntroStart, TransitionIntro>(game, "TransitionIntro");
    AddLegacyTransition<MathscreenStart, Mathscreen>(game, "Mathscreen");
    AddLegacyTransition<BonusCompleteStart, BonusComplete>(game, "BonusComplete");
    AddLegacyTransition<RetriggerStart, Retrigger>(game, "Retrigger");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
