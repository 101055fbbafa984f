// The intros named after the picked major, each followed by a movie chosen by the free spins against the collection's limit;
// the two mathscreens, one with the multiplier award; and a retrigger pop-up that leads to the next pick.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM080/QIM080.h"
#include "features/COLLECTION/Collection.h"

namespace rw {
namespace {

// Load reads these durations once, so the conditions built from them keep the values of that
// moment.
double Presentation(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("PRESENTATION.", key)).Number({}, 0);
}

Ref<Component> OnLayer(Transition& t, const Ref<Component>& component, int layer) {
    return t.Position(component, {0.0, 0.0}, Number(layer), {});
}

// Before any pick the intro is the plain one.
std::string IntroName(Game& game) {
    // Load hands this function itself to the movie, not its result, since no major has been picked
    // at load.
    return Cat("TransitionIntro", PBMajorOf(game).pickSymbol);
}

std::string PostIntroName(Game& game) {
    // The limit itself still belongs to the shorter movie: with a limit of 20, a total of 20 gives
    // "7Add" and 21 gives "10x".
    return game.Stage->totalSpins() > CollectionInt(game, "", "FREE_GAMES_LIMIT") ? "PostTransitionIntro10x" : "PostTransitionIntro7Add";
}

std::string MultipliedBonusWin(Game& game) {
    // The spin has taken the multiplier awards out of the acts' wins, so they are added back for
    // display: a meter of 40 and awards of 60 read 100 here and 40 in BonusWin.
    return game.Transition->GetMathscreenString(game.BonusUtility->winMeter + BonusMultAward(game));
}

std::string BonusWin(Game& game) {
    return game.Transition->GetMathscreenString(game.BonusUtility->winMeter);
}

// Called once for each intro, so the two states own separate components and share none.
Components IntroComponents(Game& game) {
    Transition& t = *game.Transition;
    const int layer = TransitionLayer(game, "TransitionIntoBonus");
    return {OnLayer(t, t.Movie(Word(IntroName), false, {}, {}), layer), t.EnduringSound("TransitionIntro", false, {}),
            OnLayer(t, LayoutFadingText(t, "SpinsWon", FreeSpinsWon, "TRANSITION.INTRO_FONT_"), layer)};
}

void TakeBonusIntroTime(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    // Stamped on every start, so a later retrigger's intro counts from zero again and not from the
    // first one's start.
    self.Ext<BonusIntroTimer>().timer = self.game.Now();
}

// The pick's statics stay for three seconds; the dimmed banner comes after one and is held.
void UpdateBonusIntro(TransitionState& self) {
    Game& game = self.game;
    const double elapsed = game.Now() - self.Ext<BonusIntroTimer>().timer;
    // The two spans overlap: at 2 seconds both the statics and the dimmed banner are up, and from
    // 3 on only the banner is asked for, again on each update.
    if (elapsed < 3) DrawMiddleBonusStatics(game);
    if (elapsed > 1) game.BannerManager->GoTo("BannerDim", true);
}

void DetermineMathscreenTransition(Game& game) {
    PickAMajor& family = game.Ext<PickAMajor>();
    // Assigned in both cases, so a bonus without an award puts the normal mathscreen back after an
    // earlier bonus had replaced it.
    game.TransitionStates["Mathscreen"] = HasMultiplierAward(game) ? family.MultiplierMathscreen : family.NormalMathscreen;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    PickAMajor& family = game.Ext<PickAMajor>();
    family.DetermineMathscreenTransition = DetermineMathscreenTransition;

    const Ref<Component> post = t.Movie(Word(PostIntroName), false, {}, MovieStart(4.0));
    // One layer below the intro's own movie and text.
    family.PostTransitionIntro =
        t.New({OnLayer(t, post, TransitionLayer(game, "TransitionIntoBonus") - 1)}, when.AssetComplete(1), std::nullopt);
    TransitionState& postIntro = family.PostTransitionIntro->As<TransitionState>();
    postIntro.Name = "PostTransitionIntro";
    postIntro.NextState = std::string("freeSpinMeterRollup");

    // Both intros chain to the same follow-up state, so a change to its next state affects the
    // entry from the main stage and the retrigger alike.
    const Ref<TransitionState> intro =
        t.IntoBonus(IntroComponents(game), when.AssetComplete(1), when.TimeElapsed(Presentation(game, "SWAP_STAGE_INTRO_TIME")));
    intro->Name = "TransitionIntro";
    intro->Chain(postIntro);
    game.TransitionStates["TransitionIntro"] = intro;

    // Unlike the intro above, this one gets no stage swap time, because it runs when the free
    // spins are already on.
    const Ref<TransitionState> bonusIntro = t.New(IntroComponents(game), when.AssetComplete(1), std::nullopt);
    bonusIntro->Name = "TransitionBonusIntro";
    bonusIntro->OnStateStart.Wrap(TakeBonusIntroTime);
    bonusIntro->OnStateUpdate = UpdateBonusIntro;
    bonusIntro->Chain(postIntro);
    game.TransitionStates["TransitionBonusIntro"] = bonusIntro;

    // Kept before DetermineMathscreenTransition can overwrite the "Mathscreen" entry, or the
    // normal one would be lost.
    family.NormalMathscreen = game.TransitionStates.Find("Mathscreen");
    const int fromBonus = TransitionLayer(game, "TransitionFromBonus");
    const double outroSwap = Presentation(game, "SWAP_STAGE_OUTRO_TIME");
    family.MultiplierMathscreen =
        t.FromBonus({OnLayer(t, t.Movie("BonusToMathscreen10x"), fromBonus),
                     OnLayer(t, LayoutFadingText(t, "TotalBonusMultWin", MultipliedBonusWin, "TRANSITION.OUTRO_FONT_"), fromBonus),
                     OnLayer(t, LayoutFadingText(t, "TotalBonusWinBlue", BonusWin, "TRANSITION.OUTRO_FONT_"), fromBonus),
                     t.EnduringSound("BonusToMathscreen10x")},
                    when.AssetComplete(1), when.TimeElapsed(outroSwap));
    family.MultiplierMathscreen->Name = "MultiplierMathscreen";

    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = t.RetriggerComponents;
    // Replaced before the Retrigger call below reads the lists; the other three entries are passed
    // on as they stand.
    lists["AddSpins"] = game.Make<ComponentList>(
        Components{OnLayer(t, t.Movie("FGRetriggerAddSpins"), TransitionLayer(game, "Retrigger")), t.EnduringSound("RetriggerPopup")});
    const double popup = Presentation(game, "RETRIGGER_POPUP_DURATION");
    const Ref<BranchState> retrigger =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddSpinsWithCap"], lists["AddOneSpin"], lists["LimitReached"],
                    when.TimeElapsed(popup), when.TimeElapsed(popup));
    retrigger->NextState = std::string("BonusPickLoop");
    game.TransitionStates["Retrigger"] = retrigger;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
