// The end of the free spins shows the plain mathscreen while the multiplier meter never filled, else the summary of the
// win before the multiplier, the multiplier and the multiplied total. The intro clears the fly sequence's marks and
// silences the side screens.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {
namespace {

// Seconds handed to the summary's TimeElapsed condition, where the plain screen uses a time from
// the layout.
constexpr double SummarySwapTime = 1.5;

MultiplierMeter& Meter(Game& game) {
    return MultiplierMeterOf(game).Ext<MultiplierMeter>();
}

// The dispatcher: a plain state for one frame, then the screen for the meter's level.
Ref<State> ChooseScreen(State& self) {
    // This state owns the frame in which it runs, so it draws the stage itself; otherwise that
    // frame would lack the common picture and the symbols.
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const Mathscreens& screens = game.Ext<Mathscreens>();
    // Level 1 is the meter before its first filling, so level 1 gives the plain screen and level 2
    // or higher the summary. Both screens must have been stored by Load.
    return Meter(game)._currentMultiplierLevel > 1 ? Ref<State>(screens.Summary) : Ref<State>(screens.Loop);
}

std::string PreMultiplied(Game& game) {
    // The texts are handed over as functions because Load builds the screens before there is a
    // win. This one reads the amount that FixSummaryAmounts stores when the summary starts.
    const Mathscreens& screens = game.Ext<Mathscreens>();
    return screens.Formatter(game, screens.preMultiplied);
}
std::string TotalWin(Game& game) {
    const Mathscreens& screens = game.Ext<Mathscreens>();
    return screens.Formatter(game, screens.totalWin);
}
std::string MultiplierText(Game& game) {
    // A multiplier of 5 reads x5. It is taken from the meter each time the text is asked for, not
    // from a stored copy.
    return Cat("x", NumberText(Meter(game)._currentMultiplier));
}
std::string FreeSpinsWin(Game& game) {
    // Takes the win meter itself, as the plain screen has no stored amounts.
    return game.Transition->GetMathscreenString(game.BonusUtility->winMeter);
}

// In a tournament the host's money format, else the game's.
std::string Format(Game& game, const Money& amount) {
    // A game without a MetaGame counts as outside a tournament.
    const bool tournament = game.MetaGame && game.MetaGame->Tournament.IsEnabled;
    // Without a host control, even a tournament falls through to the game's own format.
    if (tournament && game.host.control) return game.host.control->MoneyFormat(amount.ToText(), "");
    return game.MONETARY_FORMAT(amount, false);
}

void StopBackground(Previous<&State::OnStateStart> previous, State& self, State* from) {
    // The state's own start runs first, so that the background is silenced after whatever that
    // start does.
    previous(self, from);
    self.game.Stage->StopSound("Background");
}

// The two amounts are fixed as the summary starts; the multiplier's text follows the meter.
void FixSummaryAmounts(Previous<&State::OnStateStart> previous, State& self, State* from) {
    // Hands on previous instead of calling it here, so the state's own start runs exactly once and
    // the music is stopped as on the plain screen.
    StopBackground(previous, self, from);
    Game& game = self.game;
    Mathscreens& screens = game.Ext<Mathscreens>();
    screens.preMultiplied = game.BonusUtility->winMeter;
    // Worked out from the amount just stored, so the three texts agree: 12.50 with a multiplier of
    // 3 gives 37.50. The order of these two lines matters.
    screens.totalWin = screens.preMultiplied * Money::FromNumber(Meter(game)._currentMultiplier);
}

void ClearFlyMarks(Previous<&State::OnStateStart> previous, State& self, State* from) {
    // The marks are cleared after the intro's own start, so nothing done there can leave them set.
    previous(self, from);
    Game& game = self.game;
    game.Ext<MultiplierFlash>().MULTIPLIER_FLASH = 0;
    BonusOf(game).maxMultiplierReached = false;
    ActiveSettings(game).Ext<CollectionRecord>().flyStartTime.reset();
    // The screens are only turned down, not stopped; the end of a roll-up on the main stage brings
    // them back to full volume.
    for (const char* screen : {"ScreenRight", "ScreenLeft"}) game.Stage->SetSoundVolume(screen, 0);
}

// A text of the summary: at its scene point, right-aligned or centred, fading by the scene's times, at its settings scale.
Ref<Component> SummaryText(Game& game, std::string_view font, Word text, std::string_view tag, std::string_view orientation,
                           const SummaryPlace& scale) {
    Transition& t = *game.Transition;
    host::Scenes& scenes = LayoutScenes(game);
    // The tag picks the scene, so SUBTOTAL reads its place and its four fade times from
    // MATHSCREEN_TEXT.SUBTOTAL. These are read once, when the screen is built, while the text
    // itself stays a function.
    const std::string scene = Cat("MATHSCREEN_TEXT.", tag);
    const Ref<Component> faded = t.AlphaText(std::string(font), std::move(text), scenes.GetSceneFloat(scene, "FADE_IN_START"),
                                             scenes.GetSceneFloat(scene, "FADE_IN_FINISH"), scenes.GetSceneFloat(scene, "FADE_OUT_START"),
                                             scenes.GetSceneFloat(scene, "FADE_OUT_FINISH"), std::string(orientation), {}, false);
    return t.Position(faded, {scenes.GetSceneX(scene, "X"), scenes.GetSceneY(scene, "Y")}, std::nullopt,
                      ScaleValues{scale.scaleX, scale.scaleY});
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    host::Scenes& scenes = LayoutScenes(game);
    Settings& settings = *game.Settings_Definition;
    const SummaryPlaces& places = settings.Ext<SummaryPlaces>();
    Mathscreens& screens = game.Ext<Mathscreens>();
    // Kept in a field that PreMultiplied and TotalWin call through, so replacing it changes both
    // amounts of the summary together.
    screens.Formatter = Format;

    const Ref<TransitionState> loop =
        t.FromBonus({t.Movie("BonusToMathscreen"),
                     t.Position(LayoutFadingText(t, "TotalBonusWin", FreeSpinsWin, "TRANSITION.OUTRO_FONT_"),
                                {scenes.GetSceneX("MATHSCREEN_TEXT.CREDITS", "X"), scenes.GetSceneY("MATHSCREEN_TEXT.CREDITS", "Y")},
                                std::nullopt, std::nullopt),
                     t.EnduringSound("BonusToMathscreen")},
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Find("PRESENTATION.SWAP_STAGE_OUTRO_TIME").Number({}, 0)));
    // The plain screen needs only the music stopped; the summary's wrapper below also stores the
    // amounts its texts read.
    loop->OnStateStart.Wrap(StopBackground);
    screens.Loop = loop;

    const Ref<TransitionState> summary =
        t.FromBonus({t.Movie("SummaryScreen"), t.Sound("SummaryScreen"),
                     SummaryText(game, "SummaryFont", PreMultiplied, "SUBTOTAL", "right", places.subtotalSummary),
                     SummaryText(game, "MultiplierFont", MultiplierText, "MULTIPLIER", "right", places.multiplierSummary),
                     SummaryText(game, "TotalBonusWin", TotalWin, "GRANDTOTAL", "center", places.grandTotalSummary)},
                    when.AssetComplete(1), when.TimeElapsed(SummarySwapTime));
    // Needed before the summary can show: without it PreMultiplied and TotalWin would read amounts
    // that nobody had set for this win.
    summary->OnStateStart.Wrap(FixSummaryAmounts);
    screens.Summary = summary;

    const Ref<State> mathscreen = game.Make<State>("Mathscreen");
    mathscreen->exec = ChooseScreen;
    // The end of the free spins enters by this one name whichever screen follows, as the choice is
    // made when the state runs and not here.
    game.TransitionStates["Mathscreen"] = mathscreen;

    // TransitionIntro must already be registered when this runs, since its start is wrapped in
    // place.
    game.TransitionStates["TransitionIntro"]->OnStateStart.Wrap(ClearFlyMarks);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
