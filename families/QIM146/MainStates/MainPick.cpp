// The three-tier pick: PickIntro, PickLoop and PickReveal for each touch, UnChosenReveal at a tier's end, PickMove to the
// next tier, PickOutro back to the return win cycle. The host's lists decide every value; a touch only says where it shows.
#include <algorithm>
#include <cmath>

#include "common/Library/Color.h"
#include "common/Library/Easing.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "families/QIM146/QIM146.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM146 {

// Stands outside the unnamed namespace so that other files can link to it.
PickReveal& PickRevealOf(Game& game) {
    return *game.MainStates.Slot<PickReveal>("PickReveal");
}

namespace {

using Types = PickProgression::Types;

// A default choice stands for a closed slot. Later code takes an empty Amount to mean that
// MakeChoice has not yet given the slot a value.
List<PickProgression::Choice> ClosedChoices(const PickProgression& pick) {
    List<PickProgression::Choice> choices;
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot) choices.push_back({});
    return choices;
}

// Reads the option and pick lists from the current act, so that act must already be the one that
// awarded the pick. It leaves no tier open: InitPickTier has to follow.
void ResetPickBonus(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    const host::Act& act = game.CurrentAct();
    pick.Choices = ClosedChoices(pick);
    pick.TierOptions.clear();
    pick.OptionsList = act.optionsList;
    pick.PickedList = act.pickedList;
    // Both counters start one below their first use, as InitPickTier and MakeChoice step them
    // before reading.
    pick.CurrentTier = pick.ChoiceIndex = 0;
    pick.CreditsWonThisPick = pick.TotalWin = 0;
    pick.ExitGame = false;
}

// Opens the next tier with closed slots and a fresh set of positions. ChoiceIndex is left alone,
// because the host's pick list runs on through all the tiers.
void InitPickTier(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    ++pick.CurrentTier;
    pick.Choices = ClosedChoices(pick);
    pick.TierOptions.clear();
    // Lists the tier's positions in the host's options, counted from 0. With five choices a tier,
    // tier 1 holds 0 to 4 and tier 2 holds 5 to 9.
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot)
        pick.TierOptions.push_back(pick.ChoicesPerTier * (pick.CurrentTier - 1) + slot - 1);
}

// Calls through the hooks, so a reset or tier set-up that a game has replaced takes effect here
// too. The order matters: the reset sets the tier to 0 and the second call makes it 1.
void InitPickBonus(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.ResetPickBonus();
    pick.InitPickTier();
}

Money TotalBet(Game& game) {
    return game.MainUtility->GetBet();
}

// Amounts are multiples of the total bet: an amount of 3 at a bet of 2.00 is worth 6.00. A slot
// without a value counts as zero.
Money Credits(Game& game, const PickProgression::Choice& choice) {
    return Money::FromNumber(choice.Amount.value_or(0)) * TotalBet(game);
}

void DrawBackground(Game& game, bool hideStaticTiers) {
    const PickProgression& pick = PickProgressionOf(game);
    const int layer = game.Layer("SymbolAnimation");
    game.Slot->DrawSprite("common_PaytableBackdrop", 0, 0, layer, {}, nullptr, 1, 1, {});
    game.Stage->DrawSprite(Cat("PBBackgroundTier", pick.CurrentTier), 0, 0, layer, {}, nullptr, 1, 1, {});
    // PickMove asks for this, so that the resting tier pictures do not show beneath its movie.
    if (hideStaticTiers) return;
    const double scale = GetCrossbridgeScale(game);
    // Draws one picture for each tier still ahead. Of three tiers, the first draws Tier2 and
    // Tier3, the second draws Tier2 alone, and the last draws none.
    for (int tier = 2; tier <= pick.NumberOfTiers - pick.CurrentTier + 1; ++tier)
        game.Stage->DrawSprite(Cat("Tier", tier), 0, 0, layer, {}, nullptr, scale, scale, {});
}

// An advance has a face of its own for each tier; the other two faces are shared by all tiers.
std::string FaceOf(const PickProgression& pick, const PickProgression::Choice& choice) {
    switch (choice.Type) {
        case Types::Credits:
            return "PickCredits";
        case Types::Advance:
            return Cat("PickContinueTier", pick.CurrentTier);
        case Types::Grobble:
            return "PickGrobble";
    }
    return "PickCredits";
}

// Draws a slot in one of three ways: closed, revealed with its value, or, once the tier has ended,
// dimmed with the value it would have held.
void DrawPick(Game& game, int slot, bool dimmed) {
    const PickProgression& pick = PickProgressionOf(game);
    const PickSettings& places = PickSettingsOf(game);
    const PickProgression::Choice* const choice = pick.Choices.Find(slot);
    const PickSettings::Button* const b = places.PickButtons.Find(slot);
    if (!choice || !b) return;
    const double s = GetCrossbridgeScale(game);
    const int layer = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    // This must return before any value is drawn, since a touched slot already has its Amount
    // while its reveal movie still plays.
    if (!choice->Revealed && !dimmed) {
        stage.DrawSprite("PickOption", b->x, b->y, layer, {}, nullptr, b->scaleX * s, b->scaleY * s, {});
        return;
    }
    std::string_view font = "PickCredits";
    if (!choice->Revealed) {
        // The dimming picture goes one layer above the face, which is drawn after it on the base
        // layer.
        stage.DrawSprite("PickOptionDim", b->x, b->y, layer + 1, {}, nullptr, b->scaleX * s, b->scaleY * s, {});
        font = "PickCreditsDim";
    }
    // No Amount means that nothing has been dealt to the slot, so there is no face to show.
    if (!choice->Amount) return;
    stage.DrawSprite(FaceOf(pick, *choice), b->x, b->y, layer, {}, nullptr, b->scaleX * s, b->scaleY * s, {});
    // The losing face carries no credits. An advance does, as it pays its amount as well.
    if (choice->Type == Types::Grobble) return;
    stage.DrawString(font, game.SOCIAL_CONCISE_FORMAT(Credits(game, *choice), 4, true, true, false), b->x + places.PickAwardStringOffset.x,
                     b->y + places.PickAwardStringOffset.y, layer, Align::Center, {}, places.PickAwardStringScale.x,
                     places.PickAwardStringScale.y, {});
}

void DrawPicks(Game& game, bool dimmed) {
    PickProgression& pick = PickProgressionOf(game);
    // Goes through the DrawPick hook, so a game's own drawing of a slot is used here too.
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot) pick.DrawPick(slot, dimmed);
}

// The pick's picture under a state: the common render, the backdrop and the slots.
void DrawPickScreen(Game& game, bool hideStaticTiers) {
    (*game.Utility().CommonRender)();
    PickProgressionOf(game).DrawBackground(hideStaticTiers);
}

// A position past the host's options reads as the losing value rather than past what the host sent.
double OptionAt(const PickProgression& pick, int position) {
    // The host counts positions from 0 and List from 1, so position 0 reads the first entry.
    const double* const value = pick.OptionsList.Find(position + 1);
    return value ? *value : 0;
}

// A touch past the end of the host's pick list loses: the reveals never pay more than the host counted.
void MakeChoice(PickReveal& self, int slot, bool chosen) {
    PickProgression& pick = PickProgressionOf(self.game);
    PickProgression::Choice* const choice = pick.Choices.Find(slot);
    if (!choice) return;
    double value = 0;
    if (chosen) {
        // The index moves on even when the host's list has run out, and later touches then stay
        // past its end.
        ++pick.ChoiceIndex;
        if (const int* const position = pick.PickedList.Find(pick.ChoiceIndex)) {
            value = OptionAt(pick, *position);
            // IndexOf gives 0 for a position that is not there. Removing the one taken keeps the
            // same option from turning up again under an unchosen slot.
            if (const int taken = pick.TierOptions.IndexOf(*position)) pick.TierOptions.Remove(taken);
        }
    } else if (!pick.TierOptions.empty()) {
        // Takes the first position left, so the unchosen slots show the remaining options in the
        // host's order. When none is left the value stays 0, the losing one.
        value = OptionAt(pick, pick.TierOptions.Remove(1));
    }
    // The sign of the host's value carries the type: -2 is an advance that pays 2, 0 is the losing
    // pick, and 5 is a credit award of 5.
    choice->Type = value < 0 ? Types::Advance : value == 0 ? Types::Grobble : Types::Credits;
    // Storing the amount, even a zero, also marks the slot as dealt, so the filling at the tier's
    // end passes over it.
    choice->Amount = std::abs(value);
}

bool AllRevealed(const PickProgression& pick) {
    return std::all_of(pick.Choices.begin(), pick.Choices.end(), [](const PickProgression::Choice& c) { return c.Revealed; });
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    game.TransitionPlaying = true;
    game.Stage->PlaySound("PickIntro");
    game.Stage->RewindMovie("PickIntro");
    game.BannerManager->EnableBanner("FGAwardedBanner", false);
    game.Platform->Input->Enable(false);
    // Must come before the GoTo below: it puts the banners into Pick mode, where the tag is looked
    // up in the tier's list instead of the common ones.
    PickStageOf(game).inPick = true;
    game.BannerManager->GoTo("PickOne_Tier1", false);
    Quillon(game, "OnTransitionStart", {game.LYT.IsSet("PRESENTATION.SHOW_METER_IN_PICK")});
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    game.Stage->DrawMovie("PickIntro", 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    // The states here return "invalid" for as long as they have to wait, and a real name once they
    // are done.
    if (!game.Stage->MovieIsDone("PickIntro")) return self.DeriveNextState("invalid");
    game.Stage->PlaySound("PBUnderscore", "loop");
    // The banner cycle starts from its first entry with a fresh timer, so the length of the intro
    // does not eat into the first interval.
    game.BannerManager->currentBanner = 1;
    game.BannerManager->timer = game.Now();
    return self.DeriveNextState("PickLoop");
}

bool Touched(Game& game, const PickSettings::Button& b) {
    const Area area{b.x, b.y, b.width, b.height};
    return game.ButtonPressed(&area);
}

Ref<State> Loop(State& self) {
    Game& game = self.game;
    DrawPickScreen(game, false);
    // The roll-up of the previous award may still be running while the next choice is awaited, so
    // it is advanced here as well.
    game.RollupPlayer->Update();
    DrawPicks(game, false);
    const PickProgression& pick = PickProgressionOf(game);
    const List<PickSettings::Button>& buttons = PickSettingsOf(game).PickButtons;
    int touched = 0;
    // The shorter of the two lists sets the limit, so a slot without a rectangle is never indexed.
    // If two rectangles report a touch in one frame, the higher slot wins.
    for (int slot = 1; slot <= std::min(pick.Choices.size(), buttons.size()); ++slot)
        if (!pick.Choices[slot].Revealed && Touched(game, buttons[slot])) touched = slot;
    if (!touched) return self.DeriveNextState("invalid");
    // Handed over before the state changes, because RevealStart reads it to deal the choice.
    PickRevealOf(game).PickIndex = touched;
    return self.DeriveNextState("PickReveal");
}

// The unrevealed slots are the places a touch may choose while the loop waits.
std::vector<Area> OfferSlots(Previous<&Game::PickTargets> previous, Game& game) {
    // Adds to the targets already gathered rather than replacing them.
    std::vector<Area> targets = previous(game);
    // Outside the waiting loop, or without a current act, there is no slot to offer.
    if (!IsNamed(game.CurrentState().get(), "PickLoop") || !game.FindCurrentAct()) return targets;
    const PickProgression& pick = PickProgressionOf(game);
    const List<PickSettings::Button>& buttons = PickSettingsOf(game).PickButtons;
    for (int slot = 1; slot <= std::min(pick.Choices.size(), buttons.size()); ++slot)
        if (!pick.Choices[slot].Revealed) targets.push_back({buttons[slot].x, buttons[slot].y, buttons[slot].width, buttons[slot].height});
    return targets;
}

// Settles the result before the movie starts, while Revealed stays false until the movie is done.
// Between the two, the slot has a value but does not yet count as open.
void RevealStart(PickReveal& self, State*) {
    Game& game = self.game;
    PickProgression& pick = PickProgressionOf(game);
    self.MakeChoice(self.PickIndex, true);
    const PickProgression::Choice& choice = pick.Choices[self.PickIndex];
    switch (choice.Type) {
        case Types::Credits:
            game.Stage->PlaySound("PickReveal");
            pick.CreditsWonThisPick = Credits(game, choice);
            break;
        case Types::Advance:
            game.Stage->PlaySound(Cat("ContinueRevealTier", pick.CurrentTier));
            pick.CreditsWonThisPick = Credits(game, choice);
            break;
        case Types::Grobble:
            // Only notes that the pick is to end; the rest of the tier is still shown first.
            // CreditsWonThisPick keeps its old value here, which is why Reveal must not pay for
            // this type.
            pick.ExitGame = true;
            game.Stage->PlaySound("GrobbleReveal");
            break;
    }
    game.Stage->RewindMovie("PickReveal");
}

// Pays the amount that RevealStart stored. The credits, the win meter and the pick's total grow by
// the same sum, so a change to one of them must be made to all three.
void Pay(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    StageUtility& main = *game.MainUtility;
    game.RollupPlayer->Start(pick.CreditsWonThisPick, TotalBet(game), std::nullopt);
    main.credits += pick.CreditsWonThisPick;
    main.winMeter += pick.CreditsWonThisPick;
    pick.TotalWin += pick.CreditsWonThisPick;
}

Ref<State> Reveal(PickReveal& self) {
    Game& game = self.game;
    PickProgression& pick = PickProgressionOf(game);
    DrawPickScreen(game, false);
    const PickSettings& places = PickSettingsOf(game);
    if (const PickSettings::Button* const b = places.PickButtons.Find(self.PickIndex))
        game.Stage->DrawMovie("PickReveal", b->x + places.PickRevealOffset.x, b->y + places.PickRevealOffset.y,
                              game.Layer("SymbolAnimation"), b->scaleX, b->scaleY, {}, nullptr, {});
    // The touched slot is left out, as the reveal movie plays in its place.
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot)
        if (slot != self.PickIndex) pick.DrawPick(slot, false);
    if (!game.Stage->MovieIsDone("PickReveal")) return self.DeriveNextState("invalid");
    PickProgression::Choice& choice = pick.Choices[self.PickIndex];
    // Set before the test below, so that AllRevealed counts this slot too. Waiting for the movie
    // also keeps Pay to a single call for each touch.
    choice.Revealed = true;
    if (choice.Type != Types::Grobble) Pay(game);
    // A tier of five credit picks has nothing left to touch: it ends as an advance would.
    if (choice.Type == Types::Credits && !AllRevealed(pick)) return self.DeriveNextState("PickLoop");
    // Deals the options left over to the slots that were not touched. After two touches in a tier
    // of five, three options remain for three slots; Revealed stays false, so they are drawn
    // dimmed.
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot)
        if (!pick.Choices[slot].Amount) self.MakeChoice(slot, false);
    return self.DeriveNextState("UnChosenReveal");
}

void UnChosenStart(UnChosenReveal& self, State*) {
    Game& game = self.game;
    // Lies past the end of each tier's list, so no banner shows until a later state sets a valid
    // position.
    game.BannerManager->currentBanner = 100;
    self.startTime = game.Now();
}

// A losing pick ends the bonus on whichever tier it falls; otherwise only the last tier does.
bool PickOver(const PickProgression& pick) {
    return pick.CurrentTier >= pick.NumberOfTiers || pick.ExitGame;
}

Ref<State> UnChosen(UnChosenReveal& self) {
    Game& game = self.game;
    DrawPickScreen(game, false);
    game.RollupPlayer->Update();
    DrawPicks(game, true);
    // Both conditions must be met: the roll-up has finished, and the values have been on screen
    // for longer than MinimumTime.
    if (game.RollupPlayer->IsRollingUp() || game.Now() - self.startTime <= self.MinimumTime) return self.DeriveNextState("invalid");
    if (!PickOver(PickProgressionOf(game))) return self.DeriveNextState("PickMove");
    // The looping sound from the intro plays on through the tier moves and is stopped only here,
    // when the pick is over.
    game.Stage->StopSound("PBUnderscore");
    game.Stage->PlaySound("PBUnderscoreTerm");
    return self.DeriveNextState("PickOutro");
}

// The tier advances as this state ends, not earlier, because its frames still draw the old tier's
// choices. On the way to the outro the tier is left as it is.
void UnChosenEnd(UnChosenReveal& self, State* next) {
    if (IsNamed(next, "PickMove")) PickProgressionOf(self.game).InitPickTier();
}

// Relies on CurrentTier having been advanced already: the move from tier 1 to tier 2 sees 2 and
// gives TierTrans12, the next one TierTrans23.
std::string TierMove(Game& game) {
    const int tier = PickProgressionOf(game).CurrentTier;
    return Cat("TierTrans", tier - 1, tier);
}

void MoveStart(State& self, State*) {
    Game& game = self.game;
    const std::string movie = TierMove(game);
    game.Stage->PlaySound(movie);
    game.Stage->RewindMovie(movie);
}

Ref<State> Move(State& self) {
    Game& game = self.game;
    // Only the background is drawn under the move; the new tier's closed slots first appear in
    // PickLoop.
    DrawPickScreen(game, true);
    const std::string movie = TierMove(game);
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    return self.DeriveNextState(game.Stage->MovieIsDone(movie) ? "PickLoop" : "invalid");
}

void MoveEnd(State& self, State*) {
    Game& game = self.game;
    // Brings the banners back from the blank position 100 to the first entry of the new tier's
    // list.
    game.BannerManager->currentBanner = 1;
    game.BannerManager->timer = game.Now();
}

// Kept as an extension of the outro state, written once at its start and read on each frame for
// the fade.
struct OutroTiming {
    double start = 0, duration = 0;
};

void OutroStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->PlaySound("PickOutro");
    game.Stage->RewindMovie("PickOutro");
    OutroTiming& timing = self.Ext<OutroTiming>();
    timing.start = game.Now();
    timing.duration = game.Stage->GetMovieDuration("PickOutro");
    // Cleared before the GoTo below, so that the tag is no longer looked for in the pick's lists.
    PickStageOf(game).inPick = false;
    game.BannerManager->GoTo("1OrMore", false);
}

// Rises from 0 to 1 over the first half of the outro and falls back over the second, along the layout's curves.
double OutroAlpha(Game& game, const OutroTiming& timing) {
    const double h = timing.duration / 2, t = game.Now() - timing.start;
    // Folds the time about the midpoint. For a duration of 4, h is 2: at 1 and at 3 the result is
    // 1, at 2 it is 2, and from 4 onwards it stays 0.
    const double folded = h - std::min(std::abs(t - h), h);
    const std::string_view name = game.LYT.Text(
        t < h ? "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_IN_TEXT" : "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_OUT_TEXT", "linear");
    // The folded time runs backwards in the second half, so the fade-out curve is also a rising
    // one, read from its end to its start. With a linear curve, 1 out of 2 gives an alpha of 0.5.
    return GetEasing(game, name)(folded, 0, 1, h);
}

std::string PickWinText(Game& game, const Money& win) {
    // In a tournament the host's control formats the amount from its text form; without a control,
    // the game's own money format is used.
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(win.ToText(), "");
    return game.MONETARY_FORMAT(win, false);
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    const int layer = game.Layer("TransitionFromBonus");
    const bool playing = game.Stage->DrawMovie("PickOutro", 0, 0, layer, 1, 1, {}, nullptr, {});
    if (playing) {
        const double alpha = OutroAlpha(game, self.Ext<OutroTiming>());
        game.Stage->DrawString("PickTotalWin", PickWinText(game, PickStageOf(game).pickWin), 0, 0, layer, Align::Center,
                               Color{alpha, 1, 1, 1}, {}, {}, {});
    }
    if (!game.Stage->MovieIsDone("PickOutro")) return self.DeriveNextState("invalid");
    // Cleared only once the movie is done, because the text above reads the win on each frame.
    PickStageOf(game).pickWin = 0;
    return self.DeriveNextState("returnFromBonusWinCycle");
}

// Closes what IntroStart opened: the playing flag and the start notice span the whole pick, from
// the intro to this point.
void OutroEnd(State& self, State*) {
    Game& game = self.game;
    game.TransitionPlaying = false;
    Quillon(game, "OnTransitionEnd");
}

// Under a transition, the loop shows the first tier's closed choices.
void LoopTransitionCallback(State& self) {
    Game& game = self.game;
    // Names the first tier's background, as the tier may still be 0 at this time or left over from
    // an earlier pick.
    PickProgressionOf(game).CurrentTier = 1;
    PickProgressionOf(game).DrawBackground(false);
    DrawPicks(game, false);
}

void Load(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.ResetPickBonus = ResetPickBonus;
    pick.InitPickTier = InitPickTier;
    pick.InitPickBonus = InitPickBonus;
    pick.DrawBackground = DrawBackground;
    pick.DrawPick = DrawPick;
    // Gives the slots something to draw before the first pick is set up; with an empty list,
    // DrawPick would show nothing under a transition.
    pick.Choices = ClosedChoices(pick);

    AddMainState(game, "PickIntro", Intro, IntroStart);
    const Ref<State> loop = AddMainState(game, "PickLoop");
    loop->exec = Loop;
    loop->TransitionCallback = LoopTransitionCallback;
    const Ref<PickReveal> reveal = AddMainState<PickReveal>(game, "PickReveal", Reveal, RevealStart);
    // Reveal and RevealStart call this through the state, so it has to be in place before the
    // first touch.
    reveal->MakeChoice = MakeChoice;
    AddMainState<UnChosenReveal>(game, "UnChosenReveal", UnChosen, UnChosenStart, UnChosenEnd);
    AddMainState(game, "PickMove", Move, MoveStart, MoveEnd);
    AddMainState(game, "PickOutro", Outro, OutroStart, OutroEnd);
    game.PickTargets.Wrap(OfferSlots);
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw::QIM146
