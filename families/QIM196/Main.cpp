// The base game's symbol choice: a press on one of four boxes between spins chooses the symbol that pays as a scatter, which
// goes to the host at once and again at every start of the main stage; the scatter-pay banner and the panel follow it.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM196/QIM196.h"
#include "host/Host.h"
#include "host/MetaGame.h"
#include "host/Paylines.h"

namespace rw::QIM196 {
namespace {

// Names both a movie and a sound: Choose rewinds the one and plays the other.
constexpr std::string_view FrameIntro = "FeatureFrame_Intro";

// Has to match the names in the family's main banner list; choice 3 gives "HP3ScatterPay".
std::string ScatterPay(int choice) {
    return Cat("HP", choice, "ScatterPay");
}

// Both edges of a base-game box count as inside it.
bool Inside(const ChoiceBox& box, Point point) {
    // A box at x 100 with width 50 takes 100 through 150. Where two boxes share an edge both
    // contain it, and MainPickLoop settles on the lower number.
    return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y && point.y <= box.y + box.height;
}

// Searches the whole grid of the current stage, whatever the reel or row.
bool ShowsSymbol(Game& game, int symbol) {
    for (const List<int>& reel : game.Utility().VisibleSymbols)
        for (const int shown : reel)
            if (shown == symbol) return true;
    return false;
}

// Carries out a press on a box. Pressing the symbol already chosen runs all of it too: PrevChoice
// then equals Choice, so the panel skips its changeover movie, but the sounds and the frame intro
// start again.
void Choose(Game& game, int choice) {
    SymbolChoice& main = MainChoice(game);
    GameStage& stage = *game.Stage;
    // The first flag makes the panel say "NextSpin" until a spin begins; the second starts the
    // frame intro, which the panel's drawing switches off.
    main.choiceChanged = main.DrawFFIntro = true;
    // Both movies are rewound because the panel takes a finished one as the end of its intro; a
    // symbol chosen for the second time would otherwise appear without it.
    stage.RewindMovie(FrameIntro);
    stage.RewindMovie(Cat("HP", choice, "_PickChosen_Intro"));
    // The old choice is saved before it is overwritten: going from 3 to 1 leaves PrevChoice 3 and
    // Choice 1, which the panel and the banners below rely on.
    main.PrevChoice = main.Choice;
    main.Choice = choice;
    // Has to follow the assignment, since it reads the choice from the record.
    SendChoice(game);
    // Stopped first so that quick presses do not stack the sound. It plays only if the symbol is
    // on the reels, as the frame intro is drawn over its cells alone.
    if (stage.IsSoundPlaying(FrameIntro)) stage.StopSound(FrameIntro);
    if (ShowsSymbol(game, choice)) stage.PlaySound(FrameIntro);
    stage.PlaySound(Cat("HP", choice, "_PickChosen"));
    BannerManager& banners = *game.BannerManager;
    // Disable comes before enable: when the same symbol is pressed again both names are equal, and
    // the other order would leave its banner off.
    banners.EnableBanner(ScatterPay(main.PrevChoice), false);
    banners.EnableBanner(ScatterPay(choice), true);
    banners.GoTo(ScatterPay(choice), false);
    game.Print("Chose Box: {}", choice);
}

// A game without a platform or without an input object counts as enabled; only an input object can
// say no.
bool InputEnabled(Game& game) {
    return !game.Platform || !game.Platform->Input || game.Platform->Input->IsEnabled();
}

// The bonus copies of these states take no choice.
Ref<State> ChooseInIdle(Previous<&State::exec> previous, State& self) {
    // The press is handled before the state's own step, so a choice is already recorded and sent
    // if that step leaves idle.
    if (self.game.StageName() == "Main") MainPickLoop(self.game);
    return previous(self);
}

// Used for the win cycle and the return from the bonus. Unlike idle, these take a press only while
// the platform's input is enabled.
Ref<State> ChooseOnceEnabled(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && InputEnabled(game)) MainPickLoop(game);
    return previous(self);
}

void SpinWithTheChoice(Previous<&Spin::SpinBegin> previous, Spin& self) {
    Game& game = self.game;
    // From here the choice holds for the spin under way, and the panel changes from "NextSpin" to
    // "ThisSpin".
    if (game.StageName() == "Main") MainChoice(game).choiceChanged = false;
    previous(self);
}

// Runs on coin in and on coin out: the panel goes back to "NextSpin" although the choice itself
// stays the same.
void MarkChoiceChanged(Game& game, const EventArgs&) {
    MainChoice(game).choiceChanged = true;
}

void StartBaseMusic(Game& game) {
    StageUtility& main = *game.MainUtility;
    SymbolChoice& choice = MainChoice(game);
    // A voice that is already there is kept, so returning to the main stage does not start a
    // second loop.
    if (main.UnderscoreVoice) return;
    choice.UnderscoreName = "Underscore";
    GameStage& stage = *game.MainStage;
    main.UnderscoreVoice = PlayUnderscore(game, stage, choice.UnderscoreName, "BASE");
    // Silent until the common music player resumes it.
    if (main.justBootedUp) stage.PauseSound(main.UnderscoreVoice, true);
}

// Replaces the common start: no boot events, no spinner switch and no launch calls, at the first start or any later one.
void StartWithTheChoice(StageUtility& self) {
    Game& game = self.game;
    SendChoice(game);
    StartBaseMusic(game);
    StageUtility& stage = game.Utility();
    if (!stage.symbolAttr) stage.BuildSymbolAttr();
    // The payline component is optional; without it the rest of the start still runs.
    if (game.host.paylinesPC) {
        game.host.paylinesPC->ModifyReelCount(5);
        game.host.paylinesPC->ModifyPaylines(std::nullopt);
    }
    // Cleared only after StartBaseMusic, which reads it to decide whether the music begins paused.
    self.justBootedUp = false;
    InvalidatePaylines(game);
    const std::string& name = MainChoice(game).UnderscoreName;
    // The name is empty if a voice existed before this module started one; the two players then
    // keep the names they have.
    if (!name.empty()) game.UnderscoreMusic->Name = game.RollupPlayer->UnderscoreName = name;
}

// At rest in the main stage the boxes are where a touch chooses.
std::vector<Area> OfferBoxes(Previous<&Game::PickTargets> previous, Game& game) {
    // The boxes are added to the targets found so far, and those are returned unchanged outside
    // idle or the main stage.
    std::vector<Area> targets = previous(game);
    if (game.StageName() != "Main" || !IsNamed(game.CurrentState().get(), "idle")) return targets;
    const SymbolChoiceSettings& settings = ChoiceSettingsOf(game);
    for (int box = 1; box <= settings.numPicks && box <= settings.mainTouch.size(); ++box) {
        const ChoiceBox& at = settings.mainTouch[box];
        targets.push_back({.x = at.x, .y = at.y, .width = at.width, .height = at.height});
    }
    return targets;
}

std::string DescribeBonusSelect(DescribeAward&) {
    return "BONUS SELECT AWARDED!";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeFreeGamesAward = DescribeBonusSelect;
    SymbolChoice& main = MainChoice(game);
    // Symbol 3 is the one whose scatter-pay banner starts enabled in the banner list, so the two
    // must change together. Equal values also keep the panel from playing a changeover at the
    // start.
    main.Choice = main.PrevChoice = 3;
    main.choiceChanged = true;
    main.DrawFFIntro = false;
    game.MainStates.idle->exec.Wrap(ChooseInIdle);
    game.MainStates.returnFromBonusWinCycle->exec.Wrap(ChooseOnceEnabled);
    game.MainStates.winCycle->exec.Wrap(ChooseOnceEnabled);
    game.MainStates.spin->SpinBegin.Wrap(SpinWithTheChoice);
    game.Event->Register("CoinIn:Start", MarkChoiceChanged);
    game.Event->Register("CoinOut", MarkChoiceChanged);
    // Replaced outright, while the states above are wrapped and still run their own steps.
    game.MainUtility->OnStageStart = StartWithTheChoice;
    game.PickTargets.Wrap(OfferBoxes);
}

const Module module{"Main", Load};

}  // namespace

// The main and bonus utilities each carry a record, and this gives that of the current stage. A
// press changes the main record only.
SymbolChoice& StageChoice(Game& game) {
    return game.Utility().Ext<SymbolChoice>();
}

SymbolChoice& MainChoice(Game& game) {
    return game.MainUtility->Ext<SymbolChoice>();
}

SymbolChoice& BonusChoice(Game& game) {
    return game.BonusUtility->Ext<SymbolChoice>();
}

SymbolChoiceSettings& ChoiceSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<SymbolChoiceSettings>();
}

// The host counts from 0, so choice 3 is sent as 2. Without a meta game nothing is sent and the
// choice is still kept in the record.
void SendChoice(Game& game) {
    if (game.host.metaGame) game.host.metaGame->SetBetCharmedChoice(MainChoice(game).Choice - 1);
}

void MainPickLoop(Game& game) {
    if (!game.Input->GetBufferedMouseButton(MOUSE_LEFT)) return;
    const Point pointer = game.Input->GetMouseCoords();
    const SymbolChoiceSettings& settings = ChoiceSettingsOf(game);
    // Bounded by numPicks and by the list's size, so a record without boxes chooses nothing. The
    // first box that contains the pointer ends the search.
    for (int box = 1; box <= settings.numPicks && box <= settings.mainTouch.size(); ++box)
        if (Inside(settings.mainTouch[box], pointer)) return Choose(game, box);
}

// The sound loops in any case. The general start and end keys only decide whether loop points are
// set: both must exist and the start be above 0. The points come from the stage's keys, so "BASE"
// reads SOUND.BASE_UNDERSCORE_LOOP_START, with 0 for a missing one.
host::Voice PlayUnderscore(Game& game, GameStage& stage, std::string_view name, std::string_view loopKeys) {
    const host::Voice voice = stage.PlaySound(name, "loop");
    const std::optional<double> start = game.LYT.FindNumber("SOUND.UNDERSCORE_LOOP_START");
    if (start && game.LYT.FindNumber("SOUND.UNDERSCORE_LOOP_END") && *start > 0)
        stage.SetSoundLoopPoints(voice, game.LYT.Number(Cat("SOUND.", loopKeys, "_UNDERSCORE_LOOP_START"), 0),
                                 game.LYT.Number(Cat("SOUND.", loopKeys, "_UNDERSCORE_LOOP_END"), 0));
    return voice;
}

void InvalidatePaylines(Game& game) {
    if (game.host.paylinesPC) game.host.paylinesPC->InvalidatePaylines();
}

}  // namespace rw::QIM196
