// The progressive jackpots: the meters and their display, the server's callbacks, and the presentation of what lands.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Reel.h"
#include "common/Library/ScrollingText.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/Library/TumbleReel.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Host.h"

namespace rw {
namespace {

using Helper = ProgressiveHelper;

// Stands in a cell's symbol attributes while this state draws the cell itself; OnStateEnd puts a
// real symbol number back.
constexpr int Blank = -98;
// In the units of game.Now(): how long the pop-up's texts take to reach full strength.
constexpr double IntroFade = 1.5;

// The main stage's copy, once the game has booted; before that, the template that layers change.
ProgressiveState& StateOf(Game& game) {
    // A state found under this name but of another type counts as not installed, and the template
    // is used.
    const Ref<State> installed = game.MainStates.Find("Progressive");
    if (ProgressiveState* state = installed ? installed->TryAs<ProgressiveState>() : nullptr) return *state;
    return game.ShadowStates.at("Progressive")->As<ProgressiveState>();
}

// 1 Minor, 2 Major, 3 Grand: three to five symbols.
int Tier(const Game& game) {
    return game.ProgressiveReplacedSymbols.size() - 2;
}

// Empty text when the tier has no label, so the sprite and movie names built from it merely lack
// that part.
std::string TierLabel(Game& game) {
    return game.ProgressiveHelper->ProgressiveLabels.ValueOr(Tier(game), "");
}

// The reel's height in rows; the set-up spaces the decoration and places the landing cells by it.
int Segments(Game& game, int reel) {
    return game.Settings2->reel[reel].size();
}

// Refilled rather than emptied: the set-up writes flags by reel number and takes the reel count
// from this list's size.
void ClearSmartReels(Game& game) {
    game.ProgressiveSmartReels = List<bool>::Filled(game.Settings2->reel.size(), false);
}

// An act without pairs gives one shared empty list, so callers can loop without a check.
const List<Act::JackpotPair>& JackpotPairs(Act& act) {
    static const List<Act::JackpotPair> none;
    return act.jackpotPairs ? *act.jackpotPairs : none;
}

// --- Set-up at the start of the reels and of each tumble ---------------------------------------------------------------

bool ValidateSpinningPosition(ProgressiveState& self, int reel, int position) {
    Game& game = self.game;
    const List<int>& strip = game.SpinnerState[reel]->advanceReelStrip;
    const int index = game.ProgressiveProperties.Index, symbol = strip[position];
    // Bonus symbols are refused as well, so decoration does not replace one on the strip.
    if (symbol == index || game.Symbol->Attr(symbol, "Bonus")) return false;
    const int reach = Segments(game, reel);
    // Looks a full reel height both ways: with 3 rows, position 10 is refused if the symbol stands
    // anywhere from 7 to 13. Positions off the strip read as 0.
    for (int step = 1; step <= reach; ++step)
        if (strip.ValueOr(position + step, 0) == index || strip.ValueOr(position - step, 0) == index) return false;
    return true;
}

// The order matters: decoration is placed first, then the act's jackpot cells overwrite their
// places on the strip and set the smart flags, and last the flags are dropped again if they start
// too far right.
void HandleProgressiveSpinSetup(Helper& self) {
    Game& game = self.game;
    // Emptied before the early return, so that a bonus spin or an ineligible one leaves
    // EntryCondition nothing to present.
    game.ProgressiveReplacedSymbols.clear();
    if (game.StageName() != "Main" || !self.IsEligible()) return;
    ClearSmartReels(game);
    ProgressiveState& state = StateOf(game);
    Act& act = game.CurrentAct();
    const int index = game.ProgressiveProperties.Index;

    // Decorative symbols spin by, never within a reel's height of each other, and never in the last stretch.
    const double density = act.jackpotSymbolDensity.value_or(0);
    // With 20 advances and 3 rows the inner loop tries positions 1 to 15, while the jackpot cells
    // below use 17 to 19. The symbol saved as lying beneath a jackpot is therefore not a
    // decoration placed here.
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        const int advances = record.currentAdvanceCount, height = Segments(game, reel);
        for (int position = 1; position < advances - height - 1;) {
            // The draw comes first, so a random number is used up for each position tried, even
            // one that the check then refuses.
            if (game.Random() < density && state.ValidateSpinningPosition(reel, position)) {
                record.advanceReelStrip[position] = index;
                // With 3 rows, a symbol placed at 4 moves the next try to 7, which the check still
                // refuses because 4 is within reach; 8 is the first position that can pass.
                position += height;
            } else {
                ++position;
            }
        }
    }

    for (const Act::JackpotPair& pair : JackpotPairs(act)) {
        SpinRecord& record = *game.SpinnerState[pair.reel];
        List<int>& strip = record.advanceReelStrip;
        // A reel pulls its rows from the side that symbols enter from: the top row last going down, the bottom row going up.
        const int rows = Segments(game, pair.reel);
        // With 20 advances and 3 rows, going down puts row 1 at position 19 and row 3 at 17; going
        // up puts row 1 at 17 and row 3 at 19.
        const int entry = record.currentAdvanceCount - (record.direction == "Up" ? rows + 1 - pair.segment : pair.segment);
        // Must be read before the cell is overwritten: this is the symbol that the fade reveals
        // and that OnStateEnd writes back.
        const int beneath = game.Reel->ReplacementCheck(record, strip[entry]);
        game.ProgressiveReplacedSymbols.push_back({pair.reel, pair.segment, beneath});
        strip[entry] = index;
        game.ProgressiveSmartReels[pair.reel] = true;
    }

    // Smart treatment only where enough reels remain to the right for a jackpot.
    const int reels = game.ProgressiveSmartReels.size(), leftmost = game.ProgressiveSmartReels.IndexOf(true);
    // With 5 reels and a minimum of 3, a leftmost jackpot on reel 3 keeps its flags, as reels 3, 4
    // and 5 can still make three; one on reel 4 clears them all.
    if (leftmost > reels - game.LYT.Int("PRESENTATION.PROGRESSIVE.MIN_SYMBOLS") + 1) ClearSmartReels(game);
}

// The tumbler has filled the visible symbols for this cascade: each jackpot cell shows the progressive symbol in it.
void HandleProgressiveTumbleSetup(Helper& self) {
    Game& game = self.game;
    // Restarts the numbering of the landing sounds for this cascade.
    self.tumbleProgressives = 0;
    if (game.StageName() != "Main" || !self.IsEligible()) return;
    // Tier counts the entries of this list, so cells of an earlier act must not stay in it.
    game.ProgressiveReplacedSymbols.clear();
    ClearSmartReels(game);
    const int index = game.ProgressiveProperties.Index;
    List<Ref<SpinRecord>>& reels = game.Reel->GetSpinnerState();
    for (const Act::JackpotPair& pair : JackpotPairs(game.CurrentAct())) {
        // What lies under the progressive symbol is what falls into the cell in this tumble.
        FallingSymbol& falling = reels[pair.reel]->As<TumbleReel>().symbols[pair.segment];
        game.ProgressiveReplacedSymbols.push_back({pair.reel, pair.segment, falling.symbolNumber});
        falling.symbolNumber = index;
        // ProgressiveOnTumbleDone checks VisibleSymbols and not the falling symbol, so both have
        // to carry the index.
        game.MainUtility->VisibleSymbols[pair.reel][pair.segment] = index;
        game.ProgressiveSmartReels[pair.reel] = true;
    }
}

void ProgressiveOnTumbleDone(Helper& self, int reel, int segment) {
    Game& game = self.game;
    const int* const cell = FindCell(game.MainUtility->VisibleSymbols, reel, segment);
    // An unknown reel reads as not smart and a cell off the grid as null; both end here without a
    // sound.
    if (!game.ProgressiveSmartReels.ValueOr(reel, false) || !cell || *cell != game.ProgressiveProperties.Index) return;
    // The first jackpot symbol to land plays the sound ending in 1, the second the one ending in
    // 2. The counter moves only for cells that passed the check above.
    game.Slot->PlaySound(Cat("common_ProgressiveSmartSound", ++self.tumbleProgressives));
}

// --- The state ---------------------------------------------------------------------------------------------------------

// Symbols that land in a later act of a cascade present nothing, but a jackpot that such an act won is presented all the
// same: its roll-up is what puts the host's payment on the credit meter.
bool EntryCondition(ProgressiveState& self, std::string_view) {
    Game& game = self.game;
    if (!game.PROGRESSIVE_ENABLED || game.ProgressiveReplacedSymbols.empty()) return false;
    // In the first act the landed symbols are enough, with or without a win.
    if (game.MainUtility->CurrentAct <= 1) return true;
    const Act* const act = game.FindCurrentAct("Main");
    return act && act->JackpotCreditsValue.value_or(0) > 0;
}

// Resets the whole presentation, then blanks the jackpot cells. Without a win it stops there and
// Present goes straight to Fade; with one it also starts the bell and prepares the meter and the
// celebration movies.
void OnStateStart(ProgressiveState& self, State* previous) {
    if (IsNamed(previous, "levelUp")) return;  // Back from a level-up: the presentation goes on.
    Game& game = self.game;
    Helper& helper = *game.ProgressiveHelper;
    const double now = game.Now();
    self.WaitTimer = self.PresentationFadeTimer = now;
    self.FadeTimer.reset();
    // -1 marks a wait that has not begun; WinPresentationUpdate replaces it once the roll-up is
    // over.
    self.RollupWaitTimer = -1;
    self.alpha = 0;
    self.PostWinFade = self.PopupClose = self.progressiveShared = false;
    // The default time that the pop-up stays after the roll-up; the player's presses replace it.
    self.CloseTimer = 6;
    self.ProgressiveWin = game.CurrentAct().JackpotCreditsValue.value_or(0);

    StageUtility& main = *game.MainUtility;
    // The attributes go blank because LoopCellMovies and DrawCells draw these cells here, while
    // VisibleSymbols already takes the symbol beneath.
    for (const Game::ReplacedSymbol& cell : game.ProgressiveReplacedSymbols) {
        SymbolCell& attributes = main.SymbolAttr()[cell.reel][cell.segment];
        attributes.index = Blank;
        attributes.name.clear();
        main.VisibleSymbols[cell.reel][cell.segment] = cell.SymbolID;
    }
    if (self.ProgressiveWin <= 0) return;

    game.SystemText->Update->JackpotAwarded();
    game.Stage->PlaySound("Bell");
    self.BellTimer = now;
    self.BellTermPlayed = false;
    const int tier = Tier(game);
    helper.TriggerScrollingText(tier, false, std::nullopt);
    // The won meter restarts from the amounts that the server sent with the win.
    if (helper.queuedWin) {
        ProgressiveTier& data = helper.progressiveData[helper.queuedWin->index];
        data.startAmount = helper.queuedWin->startAmount;
        data.nextAmount = helper.queuedWin->nextAmount;
        data.deltaAmount = data.nextAmount - data.startAmount;
        // Dropped once used, so a later win does not restart its meter from these amounts.
        helper.queuedWin.reset();
    }
    const std::string label = TierLabel(game);
    // DrawPopup and WinPresentationRender choose what to draw by whether these movies are done, so
    // both must start from the beginning for this win.
    game.Slot->RewindMovie(Cat("common_Celebration", label, "Intro"));
    game.Slot->RewindMovie(Cat("common_Celebration", label, "Outro"));
}

// One frame of the state. The board is drawn first, then either the win presentation or the fade
// on top of it. PostWinFade is what hands over from one to the other, and without a win the fade
// runs from the first frame.
Ref<State> Present(ProgressiveState& self) {
    StageUtility& utility = self.game.Utility();
    if (utility.CommonRender) (*utility.CommonRender)();
    if (utility.DrawSymbols) (*utility.DrawSymbols)();
    std::string next = "Progressive";
    if (self.ProgressiveWin > 0 && !self.PostWinFade) {
        // Update goes before render because render may take back the PostWinFade that update has
        // just set.
        self.WinPresentationUpdate();
        self.WinPresentationRender();
    } else {
        next = self.Fade();
    }
    return self.DeriveNextState(next);
}

// The bell state's length for the stage in play.
double BellLength(Game& game) {
    // A stage without a bell state gives 0, so the presentation moves on from the bell almost at
    // once.
    const Ref<Bell> bell = game.States().bell;
    return bell ? bell->Length() : 0;
}

bool SharesOnFacebook(Game& game) {
    return game.host.metaGame && game.host.metaGame->SocialGetPlatform() == "Facebook";
}

bool Released(Game& game) {
    return game.Input->GetMouseButtonReleased(MOUSE_LEFT);
}

// Moves through the bell, its closing sound, and then either the bridge's own pop-up or the
// roll-up with the pop-up drawn here. BellTimer, BellTermPlayed and RollupWaitTimer record how far
// it has come between frames.
void WinPresentationUpdate(ProgressiveState& self) {
    Game& game = self.game;
    Helper& helper = *game.ProgressiveHelper;
    const double now = game.Now(), since = now - self.BellTimer;
    const bool bridged = game.host.bridge != nullptr;

    if (!self.BellTermPlayed) {
        if (since <= BellLength(game)) return;
        game.Stage->StopSound("Bell");
        if (game.LYT.IsSet("SOUND.BELL_TERM")) {
            game.Stage->PlaySound("BellTerm");
            // BellTimer now marks the start of the closing sound. The return below matters, since
            // the value in "since" was still measured from the bell.
            self.BellTimer = now;
            self.BellTermLength = game.Stage->GetSoundDuration("BellTerm");
        }
        self.BellTermPlayed = true;
        // With a bridge no roll-up starts here, and so ProgressiveRollupStart adds no credits
        // either.
        if (!bridged) helper.ProgressiveRollupStart(self.ProgressiveWin);
        return;
    }

    if (bridged) {
        // By default half of the closing sound is heard: one of 2 seconds is cut after 1.
        if (since <= self.BellTermLength * game.LYT.Number("SOUND.BELL_TERM_CUTOFF", 0.5)) return;
        game.Stage->StopSound("BellTerm");
        // Sent once, as PostWinFade then keeps Present out of this function. The tier goes out
        // counted from 0: three symbols send 0, five send 2.
        Quillon(game, "OnProgressivePopupOpen", {static_cast<double>(Tier(game) - 1), self.ProgressiveWin.ToText()});
        self.PopupClose = self.PostWinFade = true;
        return;
    }

    const ProgressiveAreas& areas = game.MainUtility->Ext<ProgressiveAreas>();
    const bool releasedOutside = Released(game) && !MouseIn(game, areas.ProgressivePopup);
    const bool closePressed = game.ButtonPressed(&areas.ProgressiveCelebrationClose);
    const bool sharePressed = game.ButtonPressed(&areas.ProgressiveShare);
    // A start of 0 makes the wait below count as over once the clock is past CloseTimer. This is
    // tested before the roll-up is slammed, so the press that ends a roll-up does not close the
    // pop-up too.
    if (!helper.RollupIsActive && (closePressed || releasedOutside)) self.RollupWaitTimer = 0;
    helper.ProgressiveRollupUpdate();
    if (helper.RollupIsActive) {
        // A press during the roll-up jumps to the full amount and leaves the pop-up up for a
        // while: the layout's time, or 1 after the close button.
        if (releasedOutside || sharePressed) {
            helper.ProgressiveRollupSlam(true);
            self.CloseTimer = game.LYT.Number("PRESENTATION.LEVELUP_POPUP_DURATION");
        } else if (closePressed) {
            helper.ProgressiveRollupSlam(true);
            self.CloseTimer = 1;
        }
    }
    // Set on the first frame without a roll-up and then left alone, so a roll-up that ends at 100
    // with a CloseTimer of 6 closes the pop-up at 106.
    if (!helper.RollupIsActive && self.RollupWaitTimer == -1) self.RollupWaitTimer = now;
    // The share is posted once a presentation; without a network to post to, the button continues.
    if (sharePressed && !self.progressiveShared) {
        if (SharesOnFacebook(game)) {
            game.host.metaGame->SocialShare("progressive_win", fmt::format("0,0,{},{}", self.ProgressiveWin.ToText(), TierLabel(game)));
            // CloseTimer counts from the end of the roll-up, not from this press, so a pop-up that
            // has already stood longer closes in this same frame.
            self.CloseTimer = 1;
        } else {
            self.CloseTimer = 0.25;
        }
        self.progressiveShared = true;
    }
    // Holds again on later frames, which sets PostWinFade anew after WinPresentationRender has
    // cleared it for the outro.
    if (!helper.RollupIsActive && now - self.RollupWaitTimer >= self.CloseTimer) self.PopupClose = self.PostWinFade = true;
}

// A false result from AnimateSymbol rewinds the movie, so that the cells keep moving for as long
// as the presentation lasts. All cells share the one movie name.
void LoopCellMovies(Game& game) {
    const std::string& name = game.ProgressiveProperties.Name;
    for (const Game::ReplacedSymbol& cell : game.ProgressiveReplacedSymbols)
        if (!game.Reel->AnimateSymbol(cell.reel, cell.segment, name, 0, 0)) game.Slot->RewindMovie(name);
}

void DrawText(Game& game, std::string_view tag, std::string_view text, int layer, const Tint& color) {
    game.Slot->DrawString(tag, text, 0, 0, layer, Align::VCenter, color, 1, 1, {});
}

// Draws the intro movie with the texts fading in, and after it the still picture with a button
// that reacts to the mouse. The amount shown is the roll-up's current value, so it climbs from
// frame to frame.
void DrawPopup(ProgressiveState& self, int layer) {
    Game& game = self.game;
    Helper& helper = *game.ProgressiveHelper;
    const std::string label = TierLabel(game);
    // Measured once and kept, from the Minor label for every tier: a sprite of 200 by 80 turns
    // about (100, 40).
    if (!helper.WinnerAnchor)
        helper.WinnerAnchor = Rotation{0, game.Slot->GetSpriteWidth("common_ProgressiveWinnerMinor") / 2,
                                       game.Slot->GetSpriteHeight("common_ProgressiveWinnerMinor") / 2};
    const bool share = SharesOnFacebook(game);
    const std::string_view button = share ? "common_ProgressiveShare" : "common_ProgressiveContinue";
    const std::string_view buttonText = share ? "common_ProgressiveShareText" : "common_ProgressiveContinueText";
    const std::string intro = Cat("common_Celebration", label, "Intro");
    const bool introPlaying = !game.Slot->MovieIsDone(intro);

    Tint color;
    std::string buttonSprite(button);
    if (introPlaying) {
        game.Slot->DrawMovie(intro, 0, 0, layer, 1, 1, {}, nullptr);
        // Counted from the start of the state, not of the pop-up: 0.75 gives 0.5, and from 1.5 on
        // the value stays at 1.
        color = Color{std::min(1.0, (game.Now() - self.PresentationFadeTimer) / IntroFade), 1, 1, 1};
    } else {
        game.Slot->DrawSprite(Cat("common_Celebration", label), 0, 0, layer, {}, nullptr, 1, 1);
        const Area& share = game.MainUtility->Ext<ProgressiveAreas>().ProgressiveShare;
        // The pressed look lasts while the mouse button is held over the share area.
        if (game.Input->GetMouseButton(MOUSE_LEFT) && MouseIn(game, share)) buttonSprite += "Down";
        game.Slot->DrawSprite(buttonSprite, 0, 0, layer, {}, nullptr, 1, 1);
    }
    DrawText(game, Cat("Progressive_", label), game.MONETARY_FORMAT(helper.RollupCurrentValue, false), layer, color);
    game.Slot->DrawSprite(Cat("common_ProgressiveWinner", label), 0, 0, layer, color, nullptr, helper.winnerLabelScale.x,
                          helper.winnerLabelScale.y, {.rotation = helper.WinnerAnchor});
    DrawText(game, "common_ProgressiveHitText", "Popups.Celebration.YouHit", layer, color);
    DrawText(game, Cat("common_Progressive", label, "JackpotText"), Cat("Popups.Celebration.", label, "Jackpot"), layer, color);
    // During the intro the button comes after the winner label and the hit texts, and keeps its
    // plain look because the pressed one is chosen in the other branch.
    if (introPlaying) game.Slot->DrawSprite(buttonSprite, 0, 0, layer, {}, nullptr, 1, 1);
    DrawText(game, buttonText, "Buttons.Share", layer, color);
    game.Slot->DrawSprite("common_PopupCloseButton", 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = "CELEBRATION_CLOSE"});
}

// Follows the stages that WinPresentationUpdate sets: a dimmed reel area during the bell, then the
// pop-up, then the outro. The jackpot cells stay animated throughout.
void WinPresentationRender(ProgressiveState& self) {
    Game& game = self.game;
    const int meters = game.Layer("Progressives"), popup = meters + 1, fade = game.Layer("ReelFade");
    PlatformUI& ui = *game.Platform->UI;
    game.Slot->DrawSprite("common_Dim", 0, 0, fade, {}, nullptr, 1, 1, {.widgetTag = "PROGRESSIVE_DIM"});
    LoopCellMovies(game);
    if (!self.BellTermPlayed) {
        ui.DrawDimOnReelArea(fade);
        return;
    }
    // The bridge was told to open its own pop-up, so none is drawn here.
    if (game.host.bridge) return;
    if (!self.PopupClose) {
        ui.DrawDimOverlay(meters);
        DrawPopup(self, popup);
        return;
    }
    // The outro plays out before the fade; a game without one fades at once, rather than waiting on what never plays.
    const std::string outro = Cat("common_Celebration", TierLabel(game), "Outro");
    if (game.Slot->MovieExists(outro) && !game.Slot->MovieIsDone(outro)) {
        game.Slot->DrawMovie(outro, 0, 0, popup, 1, 1, {}, nullptr);
        // Keeps Present on the win path for another frame. Update sets the flag again each time,
        // and it stands once the outro is done, which lets Fade begin.
        self.PostWinFade = false;
    }
}

// Draws the jackpot cells either as the progressive symbol or as the symbol found beneath it, so
// two calls with opposite strengths make a cross-fade.
void DrawCells(Game& game, bool landed, double alpha) {
    const int layer = game.Layer("SymbolStatic");
    for (const Game::ReplacedSymbol& cell : game.ProgressiveReplacedSymbols) {
        const std::string sprite = landed ? game.Stage->GetSymbolName(cell.SymbolID) : game.ProgressiveProperties.Name;
        game.Symbol->Draw(cell.reel, cell.segment, sprite, layer, alpha);
    }
}

// Holds the progressive symbols for WAIT_TIME, then fades them into the symbols beneath. The wait
// counts from the start of the state, so after a long win presentation it is already over.
std::string Fade(ProgressiveState& self) {
    Game& game = self.game;
    const double now = game.Now();
    // Uses the alpha of the previous frame; the landed symbols below get the new one.
    DrawCells(game, false, 1 - self.alpha);
    if (now - self.WaitTimer >= game.LYT.Number("PRESENTATION.PROGRESSIVE.WAIT_TIME")) {
        if (!self.FadeTimer) self.FadeTimer = now;
        const double duration = game.LYT.Number("PRESENTATION.PROGRESSIVE.FADE_TIME");
        self.alpha = Progress(now - *self.FadeTimer, duration);
        DrawCells(game, true, self.alpha);
        if (now - *self.FadeTimer >= duration) return self.GetNextState();
    } else if (Released(game)) {
        return self.GetNextState();
    }
    return "Progressive";
}

// Four states have a hook of their own and the rest are looked up by name. An entry that exists
// but holds no function counts as none, so OnStateEnd does not call Prepare for it.
bool HasPreparation(ParseAwards& parser, std::string_view state) {
    if (state == "bell") return static_cast<bool>(parser.HandleBell);
    if (state == "animate") return static_cast<bool>(parser.HandleAnimate);
    if (state == "preShow") return static_cast<bool>(parser.HandlePreShow);
    if (state == "winCycle") return static_cast<bool>(parser.HandleWinCycle);
    const auto found = parser.Handle.find(state);
    return found != parser.Handle.end() && found->second;
}

void OnStateEnd(ProgressiveState& self, State* next) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    // Undoes the blanking of OnStateStart, from the same list of cells, so the list must not be
    // emptied before this loop.
    for (const Game::ReplacedSymbol& cell : game.ProgressiveReplacedSymbols) {
        SymbolCell& attributes = main.SymbolAttr()[cell.reel][cell.segment];
        attributes.index = cell.SymbolID;
        attributes.name = game.Stage->GetSymbolName(cell.SymbolID);
    }
    // A level-up pop-up comes back to this state, which then soon finishes and runs these.
    if (!IsNamed(next, "levelUp")) {
        Act& act = game.CurrentAct();
        if (!act.awards.empty()) {
            // The award parsing ran without its preparation while the symbols showed.
            const std::string state = game.MainStates.spin->peekParseAwards();
            ParseAwards& parser = *main.parseAwards;
            if (HasPreparation(parser, state)) parser.Prepare(state, act.awards);
        } else {
            // Without awards the round ends here, so autoplay's clock restarts from the end of the
            // presentation.
            if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
            if (!game.InBonus()) game.SystemText->Update->GameOver();
        }
    }
    // An empty list also makes EntryCondition refuse this state until a set-up fills it again.
    game.ProgressiveReplacedSymbols.clear();
}

// --- The jackpot roll-up -----------------------------------------------------------------------------------------------

void ProgressiveRollupStart(Helper& self, const Money& targetValue) {
    Game& game = self.game;
    self.RollupCurrentValue = 0;
    game.Slot->PlaySound("common_ProgressiveRollup");
    self.RollupIsActive = true;
    RollupPlayer& rollup = *game.RollupPlayer;
    const double now = game.Now();
    rollup.index = 99;
    rollup.targetValue = targetValue;
    rollup.startTime = rollup.currentTime = now;
    // A start at 50 with a duration of 10 ends at 60, when ProgressiveRollupUpdate finishes the
    // roll-up by itself.
    rollup.targetTime = now + self.rollupDuration;
    rollup.SoundObject = game.Slot;
    // The credits take the win at once; the platform shows them less what the roll-up has not reached.
    game.Utility().credits += targetValue;
}

void ProgressiveRollupUpdate(Helper& self) {
    // WinPresentationUpdate calls this on frames after the roll-up too, when the player must be
    // left alone.
    if (!self.RollupIsActive) return;
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.currentTime = game.Now();
    self.RollupCurrentValue = rollup.GetCurrentValue();
    if (rollup.currentTime >= rollup.targetTime) self.ProgressiveRollupSlam(false);
}

// The one way a roll-up ends, by time or by a press.
void ProgressiveRollupSlam(Helper& self, bool userInitiated) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    // Moves the player's clock to its end, so it no longer stands partway through the amount.
    rollup.currentTime = rollup.targetTime;
    rollup.index = 0;
    // A roll-up that ends by time lets its sound play out.
    if (userInitiated && game.Slot->IsSoundPlaying("common_ProgressiveRollup")) {
        game.Slot->StopSound("common_ProgressiveRollup");
        game.Slot->PlaySound("common_ProgressiveRollupTerm");
    }
    // Takes the exact win rather than the last value computed on the way.
    self.RollupCurrentValue = StateOf(game).ProgressiveWin;
    // Cleared before the event, so whoever handles it finds the roll-up already over.
    self.RollupIsActive = false;
    game.Event->Trigger("RollupPlayerSlam");
    // The scrolling text of this tier ends with the roll-up; a tier without one is passed over.
    if (const std::string* name = self.ScrollingTextIDs.Find(Tier(game))) game.ScrollingText->CancelScrollingText(*name);
}

// Gives the state list the plain State signature that it calls, and hands on the progressive type.
Ref<State> Body(State& self) {
    return Present(self.As<ProgressiveState>());
}

void Load(Game& game) {
    // The decorative symbols draw from the shared generator, by the calendar's second so that sessions differ.
    game.Seed(static_cast<std::uint64_t>(std::floor(game.WallTime())));
    // Must come before the next line, which dereferences the ProgressiveHelper.
    game.Load({"Library/ProgressiveHelper", "Library/ProgressiveSetup"});
    Helper& helper = *game.ProgressiveHelper;
    helper.HandleProgressiveSpinSetup = HandleProgressiveSpinSetup;
    helper.HandleProgressiveTumbleSetup = HandleProgressiveTumbleSetup;
    helper.ProgressiveOnTumbleDone = ProgressiveOnTumbleDone;
    helper.ProgressiveRollupStart = ProgressiveRollupStart;
    helper.ProgressiveRollupUpdate = ProgressiveRollupUpdate;
    helper.ProgressiveRollupSlam = ProgressiveRollupSlam;

    // Placed after "spin" and for the main stage only, so EntryCondition is what decides whether a
    // spin leads here.
    const Ref<ProgressiveState> state = game.ShadowState->InsertAfter<ProgressiveState>({"spin"}, MainOnly, "Progressive", Body);
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->Fade = Fade;
    state->WinPresentationUpdate = WinPresentationUpdate;
    state->WinPresentationRender = WinPresentationRender;
    state->ValidateSpinningPosition = ValidateSpinningPosition;
    // Taken as it stands at this moment: a DeriveNextState given to SlotState later does not reach
    // this state by itself.
    state->DeriveNextState = game.SlotState->DeriveNextState;
}

const Module module{"Library/Progressive", Load};

}  // namespace
}  // namespace rw
