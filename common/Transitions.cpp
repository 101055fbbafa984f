// The standard transitions: into the bonus, back with or without the total win, and the retrigger pop-up.
// Layout values and placements are read when they are built; the texts are generators and show the values of their frame.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/PopUpRetrigger.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {

// Builds the free-game transitions and files them by name in `game.TransitionStates`. Load
// installs the replaceable hooks first, then Build reads layers and times from the layout and
// joins components with a done and a swap condition. The retrigger takes a detour through shared
// state: SetRetriggerComponents fills `RetriggerComponents`, and RetriggerOfComponents then hands
// those lists to the branch, so the filling has to come first. The remaining builders make simpler
// variants from fixed times or other assets.
std::string FreeSpinsWon(Game& game) {
    const host::Act* const act = game.FindCurrentAct("Main");
    return act ? Cat(act->nextStageSpins) : std::string();
}

// Asks the hook rather than formatting the meter here, so a replaced GetMathscreenString also
// changes the texts built on this generator.
std::string TotalBonusWin(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

namespace {

// The key is a path below PRESENTATION and may hold further levels, as in
// "TRANSITION.OUTRO_FONT_FADEIN"; 0 is the fallback.
double Presentation(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("PRESENTATION.", key)).Number({}, 0);
}

}  // namespace

Ref<Component> LayoutFadingText(Transition& transition, std::string_view font, Word text, std::string_view prefix, Word orientation) {
    Game& game = transition.game;
    const double fadeIn = Presentation(game, Cat(prefix, "FADEIN")), fadeOut = Presentation(game, Cat(prefix, "FADEOUT"));
    const double fadeInDuration = Presentation(game, Cat(prefix, "FADEIN_DURATION"));
    const double fadeOutDuration = Presentation(game, Cat(prefix, "FADEOUT_DURATION"));
    // The layout gives each fade as a start and a length, while AlphaText takes four points in
    // time. FADEIN 2 with duration 0.5 and FADEOUT 6 with duration 1 become 2, 2.5, 6 and 7.
    return transition.AlphaText(std::string(font), std::move(text), fadeIn, fadeIn + fadeInDuration, fadeOut, fadeOut + fadeOutDuration,
                                std::move(orientation), {}, false);
}

namespace {

// The fade's times as the layout holds them at each read: fade-in start or end (its start plus its duration), fade-out
// start or end, of the INTRO_FONT_ or OUTRO_FONT_ keys.
template <bool Outro, bool FadeOut, bool End>
double LiveFadeTime(Game& game) {
    // The choices are template parameters, so each combination is a plain function of the game
    // that Number can hold as a generator and call again later. With all three true it adds
    // OUTRO_FONT_FADEOUT and OUTRO_FONT_FADEOUT_DURATION, say 6 + 1 = 7.
    constexpr std::string_view prefix = Outro ? "TRANSITION.OUTRO_FONT_" : "TRANSITION.INTRO_FONT_";
    constexpr std::string_view start = FadeOut ? "FADEOUT" : "FADEIN";
    const double at = Presentation(game, Cat(prefix, start));
    return End ? at + Presentation(game, Cat(prefix, start, "_DURATION")) : at;
}

template <bool Outro>
Ref<Component> LiveFadingTextOf(Transition& transition, std::string_view font, Word text) {
    // The four generators keep AlphaText's order: in start, in end, out start, out end. Swapping
    // two template flags would still compile and fade at the wrong times.
    return transition.AlphaText(std::string(font), std::move(text), Number(LiveFadeTime<Outro, false, false>),
                                Number(LiveFadeTime<Outro, false, true>), Number(LiveFadeTime<Outro, true, false>),
                                Number(LiveFadeTime<Outro, true, true>), "center", {}, false);
}

}  // namespace

// Turns the runtime flag into the template argument that LiveFadeTime needs. Just one side of the
// conditional runs, so the text is moved once.
Ref<Component> LiveFadingText(Transition& transition, std::string_view font, Word text, bool outro) {
    return outro ? LiveFadingTextOf<true>(transition, font, std::move(text)) : LiveFadingTextOf<false>(transition, font, std::move(text));
}

Ref<TransitionState> FixedTransition(Transition& transition, std::string_view asset, bool intoBonus, const Components& rest,
                                     bool enduringSound) {
    static constexpr double swapTime = 1.5;
    const std::string name(asset);
    // The movie has to stay first, because AssetComplete(1) below ends the transition with it. The
    // sound follows, and the caller's components come after both in their given order.
    Components components{transition.Movie(name), enduringSound ? transition.EnduringSound(name) : transition.Sound(name)};
    for (const Ref<Component>& component : rest) components.push_back(component);
    Conditions& when = *transition.Condition;
    return intoBonus ? transition.IntoBonus(components, when.AssetComplete(1), when.TimeElapsed(swapTime))
                     : transition.FromBonus(components, when.AssetComplete(1), when.TimeElapsed(swapTime));
}

Ref<TransitionState> FixedMathscreen(Transition& transition, const TextFade& totalWinFade, bool enduringSound) {
    const TextFade& fade = totalWinFade;
    // The total is the one extra component, so it is presented after the movie. Passing false for
    // `intoBonus` makes this a way out of the bonus.
    return FixedTransition(transition, "BonusToMathscreen", false,
                           {transition.AlphaText("TotalBonusWin", TotalBonusWin, fade.inStart, fade.inDone, fade.outStart, fade.outDone)},
                           enduringSound);
}

// A retrigger with two outcomes instead of four: the chooser's 1 shows the ordinary pop-up and its
// 2 the limit pop-up.
Ref<BranchState> PopUpOrLimitRetrigger(Transition& transition, const BranchState::Chooser& choose, const RetriggerPopUpAssets& assets) {
    Transition& t = transition;
    Game& game = t.game;
    Conditions& when = *t.Condition;
    // Both pop-ups share one sound and differ in their movie, which comes first so that
    // AssetComplete(1) refers to it.
    const auto popUp = [&](const std::string& movie) {
        return game.Make<ComponentList>(Components{t.Movie(movie), t.EnduringSound(assets.sound)});
    };
    // Fills the places of branches 3 and 4, which Retrigger requires; the chooser is expected to
    // answer neither.
    const Ref<ComponentList> never = game.Make<ComponentList>();
    // Without `swapAfter` the swap waits for the same event as the end, the movie's completion.
    return t.Retrigger(choose, popUp(assets.popUp), popUp(assets.limit), never, never, when.AssetComplete(1),
                       assets.swapAfter ? when.TimeElapsed(*assets.swapAfter) : when.AssetComplete(1));
}

// Assigns by name, so entries that Build made under these three names are replaced when this runs
// after it; "Retrigger" is left as it is.
void SetFixedFreeGameTransitions(Game& game, const TextFade& totalWinFade, bool enduringMathscreenSound) {
    Transition& t = *game.Transition;
    game.TransitionStates["TransitionIntro"] = FixedTransition(t, "TransitionIntro", true);
    game.TransitionStates["Mathscreen"] = FixedMathscreen(t, totalWinFade, enduringMathscreenSound);
    game.TransitionStates["BonusComplete"] = FixedTransition(t, "BonusComplete", false);
}

namespace {

// At the origin, on a layer of its own.
Ref<Component> OnLayer(Transition& transition, const Ref<Component>& component, int layer) {
    return transition.Position(component, {0.0, 0.0}, Number(layer), {});
}

std::string GetMathscreenString(Transition& self, std::optional<Money> win) {
    Game& game = self.game;
    // Tests whether a win was given, not its amount: a given win of zero is shown as zero and does
    // not fall back to the meter.
    return game.MONETARY_FORMAT(win ? *win : game.BonusUtility->winMeter, false);
}

// Without a bonus stage the cap counts as 0, so callers need no check of their own.
int SpinCap(Game& game) {
    return game.BonusStage ? game.BonusStage->spinCap() : 0;
}

// Compares the spins awarded so far, not yet counting this act's, with the cap. For a cap of 50
// and an act that adds 10: 50 awarded gives 4, 40 gives 1 because 50 still fits, 49 gives 3 and 45
// gives 2. The order matters: at 49 awarded with 1 added the sum fits, so the answer is 1 and the
// test for a single remaining spin is not reached.
int GetRetriggerBranch(Game& game) {
    const int awarded = game.BonusUtility->totalFreeSpinsMeter, cap = SpinCap(game), added = game.CurrentAct().nextStageSpins;
    if (awarded == cap) return 4;
    if (awarded + added <= cap) return 1;
    if (cap - awarded == 1) return 3;
    return 2;
}

// The same figure that GetRetriggerBranch takes as `added`, shown in full because branch 1 means
// that all of it fits.
std::string RetriggerSpins(Game& game) {
    return Cat(game.CurrentAct().nextStageSpins);
}

std::string CapText(Game& game) {
    return Cat(SpinCap(game));
}

// What can still be added before the cap: with 45 of 50 awarded, 5, even if the act offers 10.
std::string SpinsUnderCap(Game& game) {
    return Cat(SpinCap(game) - game.BonusUtility->totalFreeSpinsMeter);
}

// A text of the retrigger pop-up at a placement of the settings, with the placement's alignment; faded by the layout's keys
// of the prefix where the pop-ups give one.
Ref<Component> PlacedText(Transition& transition, std::string_view font, Word text, const std::optional<PanelPoint>& place,
                          std::optional<std::string_view> fadePrefix) {
    Game& game = transition.game;
    // An alignment in the settings wins; a missing placement or one without alignment centres the
    // text.
    const Word orientation = place && place->alignment ? Word(*place->alignment) : Word("center");
    const Ref<Component> component = fadePrefix ? LayoutFadingText(transition, font, std::move(text), *fadePrefix, orientation)
                                                : transition.Text(std::string(font), std::move(text), orientation);
    // A missing placement puts the text at the origin. The layer is the one that the sprites and
    // movies of the retrigger use, so they move together when the layout changes it.
    return transition.Position(component, {place ? place->x : 0.0, place ? place->y : 0.0}, Number(TransitionLayer(game, "Retrigger")), {});
}

// Gives each list its sprite, placed at the anchor of the first reel cell. SetRetriggerComponents
// then appends the texts, which are therefore presented after the sprite.
void SetUpRetriggerComponents(Transition& self) {
    Game& game = self.game;
    const PointValues reelOne = RetriggerAnchor(game);
    const auto sprite = [&](std::string_view name) {
        return self.Position(self.Sprite(std::string(name)), reelOne, Number(TransitionLayer(game, "Retrigger")), {});
    };
    SetRetriggerComponents(self, {.addSpins = {sprite("FGRetriggerAddSpins")},
                                  .addSpinsWithCap = {sprite("FGRetriggerAddSpinsWithCap")},
                                  .addOneSpin = {sprite("FGRetriggerOneAddSpin")},
                                  .limitReached = {sprite("FGRetriggerNoAddSpins")}});
}

}  // namespace

Ref<TransitionState> StandardMathscreen(Game& game) {
    Transition& transition = *game.Transition;
    Conditions& conditions = *transition.Condition;
    const int fromBonus = TransitionLayer(game, "TransitionFromBonus");
    // The movie comes first for AssetComplete(1). The sound needs no layer. The swap time is read
    // directly under PRESENTATION, whereas the fade keys lie under PRESENTATION.TRANSITION.
    return transition.FromBonus(
        {OnLayer(transition, transition.Movie("BonusToMathscreen"), fromBonus),
         OnLayer(transition, LayoutFadingText(transition, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_"), fromBonus),
         transition.EnduringSound("BonusToMathscreen")},
        conditions.AssetComplete(1), conditions.TimeElapsed(Presentation(game, "SWAP_STAGE_OUTRO_TIME")));
}

namespace {

void Build(Game& game) {
    Transition& transition = *game.Transition;
    Conditions& conditions = *transition.Condition;
    const int intoBonus = TransitionLayer(game, "TransitionIntoBonus"), fromBonus = TransitionLayer(game, "TransitionFromBonus");

    // Ends with the movie, the first component, while the swap follows its own layout time; the
    // fading text has no say in either.
    game.TransitionStates["TransitionIntro"] = transition.IntoBonus(
        {OnLayer(transition, transition.Movie("TransitionIntro"), intoBonus), transition.EnduringSound("TransitionIntro"),
         OnLayer(transition, LayoutFadingText(transition, "SpinsWon", FreeSpinsWon, "TRANSITION.INTRO_FONT_"), intoBonus)},
        conditions.AssetComplete(1), conditions.TimeElapsed(Presentation(game, "SWAP_STAGE_INTRO_TIME")));

    // BonusComplete swaps at the same layout time as the math screen, which reads the key for
    // itself.
    const double outroSwap = Presentation(game, "SWAP_STAGE_OUTRO_TIME");
    game.TransitionStates["Mathscreen"] = StandardMathscreen(game);
    game.TransitionStates["BonusComplete"] =
        transition.FromBonus({OnLayer(transition, transition.Movie("BonusComplete"), fromBonus), transition.EnduringSound("BonusComplete")},
                             conditions.AssetComplete(1), conditions.TimeElapsed(outroSwap));

    // Has to precede RetriggerOfComponents below, which looks the lists up by name and would
    // otherwise find empty references. The call goes through the hook, so a replacement supplies
    // its own components.
    transition.SetUpRetriggerComponents();
    const double popup = Presentation(game, "RETRIGGER_POPUP_DURATION");
    // One duration serves as both end and swap: this pop-up consists of sprites and texts by
    // default, so a clock ends it rather than a movie.
    game.TransitionStates["Retrigger"] = RetriggerOfComponents(transition, conditions.TimeElapsed(popup), conditions.TimeElapsed(popup));
}

void Load(Game& game) {
    game.Load({"TransitionLookup", "Library/Easing"});
    game.TransitionPlaying = false;
    Transition& transition = *game.Transition;
    // The three hooks need their bodies before Build, which calls SetUpRetriggerComponents and
    // passes GetRetriggerBranch on to the retrigger.
    transition.GetMathscreenString = GetMathscreenString;
    transition.GetRetriggerBranch = GetRetriggerBranch;
    transition.SetUpRetriggerComponents = SetUpRetriggerComponents;
    Build(game);
}

const Module module{"Transitions", Load};

}  // namespace

Point RetriggerCorner(Game& game) {
    const Settings* const settings = game.Settings2.get();
    // Both levels are checked before Cell reads the first cell; without settings or that cell the
    // result is a default Point.
    if (!settings || !settings->reel.Has(1) || !settings->reel[1].Has(1)) return {};
    return {settings->Cell(1, 1).x, settings->Cell(1, 1).y};
}

// The corner in the form that Position takes, read once: components placed with it do not follow
// later changes of the settings.
PointValues RetriggerAnchor(Game& game) {
    const Point corner = RetriggerCorner(game);
    return {corner.x, corner.y};
}

Ref<BranchState> RetriggerOfComponents(Transition& transition, const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = transition.RetriggerComponents;
    // The order of the lists matches the numbers of GetRetriggerBranch: 1 AddSpins, 2
    // AddSpinsWithCap, 3 AddOneSpin, 4 LimitReached. Change one only together with the other.
    return transition.Retrigger(transition.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddSpinsWithCap"], lists["AddOneSpin"],
                                lists["LimitReached"], done, std::move(swap));
}

// Puts a movie where the standard sprites stand, on the same anchor and layer, for pop-ups that
// are animated.
Ref<Component> RetriggerMovie(Transition& transition, std::string_view movie) {
    return transition.Position(transition.Movie(std::string(movie)), RetriggerAnchor(transition.game),
                               Number(TransitionLayer(transition.game, "Retrigger")), {});
}

// Takes the parts by value, since it appends texts to the lists and then moves them into the
// shared map.
void SetRetriggerComponents(Transition& transition, RetriggerParts parts) {
    Game& game = transition.game;
    const Settings* const settings = game.Settings2.get();
    // Gives the three references below something to refer to when there are no settings, so it has
    // to live as long as they do.
    const std::optional<PanelPoint> none;
    const std::optional<PanelPoint>& font = settings ? settings->retriggerFont : none;
    const std::optional<PanelPoint>& capFont = settings ? settings->retriggerCapFont : none;
    const std::optional<PanelPoint>& limitFont = settings ? settings->retriggerLimitFont : none;
    const std::optional<std::string_view> fade = parts.fadePrefix;
    // A placement missing from the settings leaves its text out, and the list keeps just the
    // components that the caller gave.
    if (font) parts.addSpins.push_back(PlacedText(transition, "LargeRetriggerFont", RetriggerSpins, font, fade));
    if (capFont) {
        // This pop-up shows two numbers: the cap at the limit's placement, as the other capped
        // pop-ups do, and the spins still possible at `capFont`.
        parts.addSpinsWithCap.push_back(PlacedText(transition, parts.capFont, CapText, limitFont, fade));
        parts.addSpinsWithCap.push_back(PlacedText(transition, "LargeRetriggerFont", SpinsUnderCap, capFont, fade));
    }
    if (limitFont) {
        // One text serves both pop-ups that show the cap.
        const Ref<Component> cap = PlacedText(transition, parts.capFont, CapText, limitFont, fade);
        parts.addOneSpin.push_back(cap);
        parts.limitReached.push_back(cap);
    }
    // Replaces the whole map, so nothing from an earlier set-up remains in it.
    transition.RetriggerComponents = {{"AddSpins", game.Make<ComponentList>(std::move(parts.addSpins))},
                                      {"AddSpinsWithCap", game.Make<ComponentList>(std::move(parts.addSpinsWithCap))},
                                      {"AddOneSpin", game.Make<ComponentList>(std::move(parts.addOneSpin))},
                                      {"LimitReached", game.Make<ComponentList>(std::move(parts.limitReached))}};
}
}  // namespace rw
