// The tiered pick on the main stage: PickInit under the entry movie, PickLoop for the touches of a tier, TierReveal and
// TierWipe between tiers, PickReveal with the roll-up after the last tier, pickBonusOutro with the math screen. Every value
// is the host's; a touch only says where it shows.
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Library/Banners.h"
#include "common/Library/Color.h"
#include "common/Library/Easing.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/AddState.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "core/Maybe.h"
#include "families/QIM188/QIM188.h"
#include "host/Keys.h"
#include "host/Scenes.h"

namespace rw::QIM188 {

// The music of a tier is named by its number, so tier 2 plays "PBUnderscore2". Starting, fading
// and stopping all go through this name.
std::string TierMusic(int tier) {
    return Cat("PBUnderscore", tier);
}

namespace {

// A tier number outside the list gives null, which the drawing and touch code takes as nothing to
// show or to hit.
const PickSettings::Tier* TierSettings(Game& game, int tier) {
    return PickSettingsOf(game).tierData.Find(tier);
}

int LastTier(Game& game) {
    return PickSettingsOf(game).numTiers;
}

// Rounds to the nearest whole number with halves away from zero, so 2.5 becomes "3".
std::string Whole(double value) {
    return Cat(static_cast<int>(std::lround(value)));
}

// The pick win in currency units as the number it divides to: 1260 cents are "12.6", 126000 are "1,260". Only the whole
// units are grouped; a big number's whole-number text would round the cents away.
std::string CurrencyUnits(Game& game, const Money& cents) {
    const std::string text = (cents / 100).ToText();
    // A text without a point gives npos, which is cut down to the text's length. "1260" is then
    // grouped whole and the second substr returns an empty rest instead of throwing; "12.6" splits
    // into "12" and ".6".
    const std::size_t point = std::min(text.find('.'), text.size());
    return Cat(game.PUT_COMMAS(text.substr(0, point), std::nullopt, false), text.substr(point));
}

// The platform's system messages, user interface and spin button, where the platform draws them.
void DrawPlatformUI(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI* const mobile = ui.FindExt<MobileUI>();
    if (!mobile) return;
    mobile->DrawSystemMessages();
    mobile->DrawUserInterface("");
    mobile->DrawSpinButton();
}

// The picks meter takes two picks off for each later tier: the picks left on the current tier where, as in the family's
// games, every later tier has two.
int PicksOnTier(Game& game) {
    const TieredPick& pick = TieredPickOf(game);
    // With three tiers of 3, 2 and 2 picks the count starts at 7. Tier 1 shows 7 - 4 = 3, tier 2
    // starts at 4 - 2 = 2, and tier 3 at 2 - 0 = 2.
    return pick.picksRemaining - 2 * (LastTier(game) - pick.currentTier);
}

// A point of the layout's scenes.
Point LayoutPoint(Game& game, std::string_view tag) {
    return ScenePoint(LayoutScenes(game), tag);
}

double LayoutNumber(Game& game, std::string_view tag, std::string_view key) {
    return LayoutScenes(game).GetSceneFloat(tag, key);
}

void DrawMeter(Game& game, std::string_view sprite, std::string_view tag, const std::string& text) {
    const int layer = game.Layer("PickOption");
    // The text's place is relative to the meter's sprite, so moving the meter in the layout takes
    // its text along.
    const Point at = LayoutPoint(game, tag), offset = LayoutPoint(game, Cat(tag, ".FONT_OFFSET"));
    game.Stage->DrawSprite(sprite, at.x, at.y, layer, {}, nullptr, 1, 1, {});
    game.Stage->DrawString("PBMeter", text, at.x + offset.x, at.y + offset.y, layer, Align::Center, {}, 1, 1, {});
}

void DisplayPBMeters(State& self, int picks, const Money& credits, double multiplier) {
    Game& game = self.game;
    DrawMeter(game, "PBPicksRemainingMeter", "PICK_BONUS.PickRemaining", Cat(picks));
    DrawMeter(game, "PBCreditMeter", "PICK_BONUS.CreditMeter", game.SHORTNUM_FORMAT(credits));
    DrawMeter(game, "PBMultiplierMeter", "PICK_BONUS.MulMeter", Whole(multiplier));
}

void DrawBackdrop(Game& game, int tier, double y) {
    game.Stage->DrawSprite(Cat("PBBackground_Tier", tier), 0, y, game.Layer("Background"), {}, nullptr, 1, 1, {});
}

void DrawCharacter(Game& game) {
    const Point at = PickSettingsOf(game).charAnim;
    game.Stage->DrawMovie("PBCharAnim", at.x, at.y, game.Layer("Background"), 1, 1, {}, nullptr, {});
    RewindMovieCheck(*game.Stage, "PBCharAnim");
}

// The pick screen around the spots, with the state's meters: PickLoop's, and TierReveal's with the finished tier's backdrop
// and no picks left.
void DrawPickScreen(State& self, int backdropTier, int picks) {
    Game& game = self.game;
    // The input is updated as part of the drawing, so a state that draws its screen through here
    // also keeps the input going.
    game.Platform->Input->Update();
    DrawBackdrop(game, backdropTier, 0);
    DrawCharacter(game);
    DrawPlatformUI(game);
    const TieredPick& pick = TieredPickOf(game);
    self.Ext<PickScreen>().DisplayPBMeters(picks, pick.runningCredits, pick.runningMultiplier);
}

void LoopRender(State& self, double) {
    DrawPickScreen(self, TieredPickOf(self.game).currentTier, PicksOnTier(self.game));
}

void TierRevealRender(State& self, double) {
    // PickLoop has raised currentTier before this state begins, so the finished tier is one below
    // it.
    DrawPickScreen(self, TieredPickOf(self.game).currentTier - 1, 0);
}

// The sign tells the two kinds of value apart: -3 is a multiplier of 3, and 40 is a credit value.
// Zero counts as credits.
bool IsMultiplier(double value) {
    return value < 0;
}

// A revealed value at a spot: lit for a pick, dimmed for what the reveal shows; the lit credit text of a fresh pick sits
// one layer above the spots. A credit value has the bet multiplier in it already, as the credits meter has.
void DrawValue(Game& game, const PickSettings::TouchArea& spot, double value, bool lit, int textLayer, double dy = 0) {
    const PickSettings& places = PickSettingsOf(game);
    // The extra dy moves the value down with the scrolling backdrop during a wipe; elsewhere it is
    // 0.
    const Point at{spot.left + places.revealedAssetOffset.x, spot.top + places.revealedAssetOffset.y + dy};
    const int layer = game.Layer("PickOption");
    const std::string_view dim = lit ? "" : "_Dim";
    if (IsMultiplier(value)) {
        // The value's sign is dropped for the sprite's name: a lit -3 is "Multiplier3", a dimmed
        // one "Multiplier3_Dim".
        game.Stage->DrawSprite(Cat("Multiplier", Whole(-value), dim), at.x, at.y, layer, {}, nullptr, 1, 1, {});
        return;
    }
    game.Stage->DrawSprite(lit ? "CreditFrame" : "CreditFrameDim", at.x, at.y, layer, {}, nullptr, 1, 1, {});
    const Point font = LayoutPoint(game, "PICK_BONUS.FONT_OFFSET");
    game.Stage->DrawString(lit ? "CreditLitFont" : "CreditDimFont", game.SHORTNUM_FORMAT(Money::FromNumber(value)), at.x + font.x,
                           at.y + font.y, textLayer, Align::Center, {}, 1, 1, {});
}

// Spot `spot` of the tier took an option: the one uncovered there, or null.
const TierOption* OptionAtSpot(const PickTier& tier, int spot) {
    for (const TierOption& option : tier.options)
        if (option.chosen && option.spot == spot) return &option;
    return nullptr;
}

// This also holds for a touched spot whose pick uncovered no option, which OptionAtSpot alone
// would report like an untouched one.
bool Touched(const TieredPick& pick, int tier, int spot) {
    const List<int>* const chosen = pick.chosenIndices.Find(tier);
    return chosen && chosen->Contains(spot);
}

// The spots and picks of the current tier; true while the reveal movie of the tier's latest pick still plays.
bool DisplayPick(State& self) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    const PickSettings::Tier* const data = TierSettings(game, pick.currentTier);
    const PickTier* const tier = pick.tiers.Find(pick.currentTier);
    // False means that nothing is playing, so a tier without settings or options does not hold the
    // loop back.
    if (!data || !tier) return false;
    const int layer = game.Layer("PickOption");
    const std::string loop = Cat("Tier", pick.currentTier, "_Loop");
    for (int spot = 1; spot <= data->touchAreas.size(); ++spot) {
        // A touched spot loses its idle movie at once, whether or not an option was uncovered
        // there.
        if (Touched(pick, pick.currentTier, spot)) continue;
        game.Stage->DrawMovie(loop, data->touchAreas[spot].left, data->touchAreas[spot].top, layer, 1, 1, {}, nullptr, {});
    }
    RewindMovieCheck(*game.Stage, loop);
    const List<int>& chosen = pick.chosenIndices[pick.currentTier];
    for (const int spot : chosen)
        if (const TierOption* const option = OptionAtSpot(*tier, spot); option && data->touchAreas.Has(spot))
            DrawValue(game, data->touchAreas[spot], option->value, true, layer + 1);
    if (chosen.empty()) return false;
    // The lists count from 1, so the index equal to the size is the latest touch. The empty list
    // has returned just above.
    const int latest = chosen[chosen.size()];
    const TierOption* const option = OptionAtSpot(*tier, latest);
    if (!option || !data->touchAreas.Has(latest)) return false;
    const PickSettings& places = PickSettingsOf(game);
    const PickSettings::TouchArea& spot = data->touchAreas[latest];
    const bool multiplier = IsMultiplier(option->value);
    const std::string_view flyup = multiplier ? "MultiplierFlyup" : "CreditFlyUp";
    // The flyup is drawn while it lasts but does not enter the result: the loop waits for the
    // reveal movie alone.
    if (!game.Stage->MovieIsDone(flyup)) {
        const Point target = LayoutPoint(game, multiplier ? "PICK_BONUS.MulMeter.FLYUP" : "PICK_BONUS.CreditMeter.FLYUP");
        const double flyTime = LayoutNumber(game, "PICK_BONUS.FLYUP", "FLY_TIME");
        // The share of the flight already done: 0.2 seconds into a flight of 0.5 gives 0.4, which
        // is 60 percent of the start point and 40 percent of the meter's. The clamp stops the
        // movie at the meter, and a flight time of zero puts it there at once without a division.
        const double lambda = std::clamp(flyTime > 0 ? (game.Now() - pick.pickTimeStamp) / flyTime : 1.0, 0.0, 1.0);
        const Point from{spot.left + places.pickRevealOffset.x, spot.top + places.pickRevealOffset.y};
        game.Stage->DrawMovie(flyup, (1 - lambda) * from.x + lambda * target.x, (1 - lambda) * from.y + lambda * target.y, layer + 1, 1, 1,
                              {}, nullptr, {});
    }
    const std::string_view reveal = multiplier ? "RevealMultiplier" : "RevealCredit";
    if (game.Stage->MovieIsDone(reveal)) return false;
    game.Stage->DrawMovie(reveal, spot.left + places.pickRevealOffset.x + places.revealedAssetOffset.x,
                          spot.top + places.pickRevealOffset.y + places.revealedAssetOffset.y, layer + 1, 1, 1, {}, nullptr, {});
    // The movie is asked again after this frame's draw, so an end reached in that draw already
    // lets the loop go on.
    return !game.Stage->MovieIsDone(reveal);
}

// Seconds since the pick's entry or exit movie started.
double SinceTransition(Game& game) {
    // One timer serves both ends of the pick: InitStart sets it for the entry and OutroStart sets
    // it again for the math screen.
    return game.Now() - TieredPickOf(game).TransitionTimer;
}

void DrawMainGame(Game& game) {
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
}

// --- PickInit ---

void InitStart(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    PickStage& stage = PickStageOf(game);
    game.Slot->RewindMovie("TransitionIntro");
    game.Slot->PlaySound("TransitionIntro");
    pick.TransitionTimer = game.Now();
    game.UnderscoreMusic->StopUnderscoreMusic();
    // The platform's input is switched off for the pick, and OutroEnd switches it on again.
    game.Platform->Input->Enable(false);
    host::Act& act = game.CurrentAct();
    pick.chosenIndices.clear();
    // Each tier needs its own empty list from the start, because the touch and drawing code
    // indexes the list by the current tier.
    for (int tier = 1; tier <= LastTier(game); ++tier) pick.chosenIndices.push_back({});
    pick.currentTier = pick.currentPick = 1;
    pick.runningCredits = 0;
    // The multiplier starts at 1 and uncovered multipliers are added to it, so a pick without any
    // still pays its credits once.
    pick.runningMultiplier = 1;
    // This is the number of the host's picks over all tiers together; PicksOnTier works out the
    // current tier's share.
    pick.picksRemaining = act.pickedList.size();
    pick.swap = pick.confirmed = false;
    act.win = 0;
    // A copy is taken because the act's list, which holds the original, is replaced a few lines
    // below.
    host::Award award = *PickAward(game, act);
    award.win = stage.PBWin.value_or(0);
    PickAward(game, act)->win = award.win;
    // The list is saved after the win has gone into its pick award. OutroEnd restores this list,
    // so saving it earlier would bring back the award without the host's win.
    pick.SavedAwards = act.awards;
    // While the pick runs, the act has the pick award as its one award.
    act.awards = {award};
    game.Platform->UI->Update();
    game.BannerManager->EnableBanner("FGAwardedBanner", false);
    game.BannerManager->EnableBanner("LogoBanner", false);
    game.Stage->RewindMovie("Wipe2");
    game.Stage->RewindMovie("Wipe3");
}

Ref<State> Init(State& self) {
    Game& game = self.game;
    const double since = SinceTransition(game);
    // The main game is drawn for the first second and the pick screen after 2.5 seconds. At 1.8
    // seconds, for example, neither is drawn and the entry movie stands alone.
    if (since < 1) DrawMainGame(game);
    if (since > 2.5) {
        game.SystemText->Update->ClearAll();
        game.MainUtility->winMeter = 0;
        game.Platform->UI->Update();
        // The first tier is drawn with PickLoop's own functions, so the picture stays the same
        // when the movie ends and that state takes over.
        PickScreen& loop = PickScreenOf(game, "PickLoop");
        loop.DisplayRender(0);
        loop.DisplayPick();
    }
    game.TransitionPlaying = game.Slot->DrawMovie("TransitionIntro", 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    PickStageOf(game).inPickState = true;
    // The pick's states answer "invalid" while their own end has not come, and name the next state
    // once it has.
    return self.DeriveNextState(game.Slot->MovieIsDone("TransitionIntro") ? "PickLoop" : "invalid");
}

void InitEnd(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    PickStageOf(game).PBUnderscoreVoice = game.Stage->PlaySound(TierMusic(1), "loop");
    game.Stage->RewindMovie("RevealCredit");
    game.Stage->RewindMovie("RevealMultiplier");
    for (const std::string_view area : {"left", "right", "center"}) game.Utility().SetMessage("", area, {});
    List<TierShape> shape;
    // The order matters: first the number of spots in the tier, then the number of picks the
    // player has there. SplitTiers uses these shapes to divide the act's options and picks among
    // the tiers.
    for (const PickSettings::Tier& tier : PickSettingsOf(game).tierData) shape.push_back({tier.numPicks, tier.playerPicks});
    const host::Act& act = game.CurrentAct();
    pick.tiers = SplitTiers(shape, act.optionsList, act.pickedList);
    for (PickTier& tier : pick.tiers)
        for (TierOption& option : tier.options)
            if (option.value > 0) option.value *= game.MainUtility->GetBetMultiplier();
}

// --- PickLoop ---

void LoopStart(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    // The loop is entered again after each wipe. A swap mark left over from the last tier would
    // send it straight on to another tier, since no reveal movie is playing to hold it.
    pick.confirmed = pick.swap = false;
    game.Stage->RewindMovie("RevealCredit");
    game.Stage->RewindMovie("RevealMultiplier");
}

bool Inside(const PickSettings::TouchArea& area, Point at) {
    // The borders themselves do not count, so a touch on the shared edge of two adjoining spots
    // hits neither.
    return area.left < at.x && at.x < area.right && area.top < at.y && at.y < area.bottom;
}

// The tier must have settings, as they are dereferenced without a test; Loop calls this after
// finding the spot in those same settings.
void Uncover(Game& game, int spot) {
    TieredPick& pick = TieredPickOf(game);
    const PickSettings::Tier& data = *TierSettings(game, pick.currentTier);
    --pick.picksRemaining;
    PickTier& tier = pick.tiers[pick.currentTier];
    // The spot is noted before any option is looked up, so it counts as touched whatever the
    // host's list gives.
    pick.chosenIndices[pick.currentTier].push_back(spot);
    // The current pick's number chooses the option, not the touched spot. With picked options 5
    // and 2, the first touch shows option 5 and the second option 2, wherever they land.
    const int* const option = tier.picked.Find(pick.currentPick);
    // A pick that the host's list does not give uncovers nothing: the spot stays touched and pays nothing.
    if (option && tier.options.Has(*option)) {
        TierOption& uncovered = tier.options[*option];
        uncovered.chosen = true;
        uncovered.spot = spot;
        if (IsMultiplier(uncovered.value)) {
            game.Stage->PlaySound("MultiplierReveal");
            game.Stage->PlaySound("MultiplierFlyUp");
            game.Stage->RewindMovie("RevealMultiplier");
            game.Stage->RewindMovie("MultiplierFlyup");
            // The stored value is negative, so taking its opposite adds to the sum: from 1, a
            // value of -3 leads to 4, and a further -2 to 6.
            pick.runningMultiplier += -uncovered.value;
        } else {
            game.Stage->PlaySound("CreditReveal");
            game.Stage->PlaySound("CreditFlyup");
            game.Stage->RewindMovie("RevealCredit");
            game.Stage->RewindMovie("CreditFlyUp");
            pick.runningCredits += Money::FromNumber(uncovered.value);
        }
    }
    // DisplayPick measures the flyup's way to the meter from this moment.
    pick.pickTimeStamp = game.Now();
    // With two picks on the tier, the first touch raises currentPick to 2 and returns; the second
    // passes this test and ends the tier.
    if (pick.currentPick < data.playerPicks) {
        ++pick.currentPick;
        return;
    }
    // The tier number is not raised here: the last reveal movie is still to be shown on this tier.
    // The marks set below make Loop take no more touches and move on when that movie ends.
    if (pick.currentTier >= LastTier(game)) {
        pick.confirmed = true;
    } else {
        pick.currentPick = 1;
        pick.swap = true;
    }
}

// The pick pays the host's pick-award win, which the host booked; the meters show the uncovered values.
void Pay(Game& game) {
    TieredPick& pick = TieredPickOf(game);
    PickStage& stage = PickStageOf(game);
    StageUtility& main = *game.MainUtility;
    // Credits of 500 with a multiplier of 4 make 2000. This product is paid when no host win is
    // set; otherwise it serves for the comparison below.
    const Money shown = pick.runningCredits * Money::FromNumber(pick.runningMultiplier);
    const Money win = stage.PBWin.value_or(shown);
    if (win != shown)
        game.print(
            fmt::format("QIM188: the pick's values make {}, the host's pick award {}; the host's is paid", shown.ToText(), win.ToText()));
    stage.PickWin = win;
    main.winMeter += win;
    PickXP& xp = PickXPOf(game);
    if (host::Act* const first = game.CurrentResult().acts.Find(1)) {
        // An XP total that is not set leaves the act's own number in place.
        if (xp.player_TotalXP) first->playerXP = xp.player_TotalXP;
        if (xp.game_TotalXP) first->gameXP = xp.game_TotalXP;
    }
    game.RollupPlayer->Start(win, main.GetBet(), std::nullopt);
    // For a celebration the last tier's music is silenced but keeps playing, so a click that ends
    // the roll-up can bring it back by volume alone.
    if (game.RollupPlayer->IsCelebrating()) game.Stage->SetSoundVolume(TierMusic(LastTier(game)), 0);
    // The credits take the whole win at once, while the roll-up goes on afterwards in PickReveal.
    // That is why no later step of the pick may add it again.
    main.credits += win;
    main.SetMessage(Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(win, false)), "center", {});
    main.timer = game.Now();
}

Ref<State> Loop(State& self) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    PickScreen& screen = self.Ext<PickScreen>();
    screen.DisplayRender(0);
    bool revealing = screen.DisplayPick();
    // The marks are tested before the button, so the buffered click is not even asked for while a
    // tier is finishing.
    if (!pick.swap && !pick.confirmed && game.Input->GetBufferedMouseButton(MOUSE_LEFT)) {
        const Point at = game.Input->GetMouseCoords();
        const PickSettings::Tier* const data = TierSettings(game, pick.currentTier);
        for (int spot = 1; data && spot <= data->touchAreas.size(); ++spot) {
            if (!Inside(data->touchAreas[spot], at) || Touched(pick, pick.currentTier, spot)) continue;
            Uncover(game, spot);
            // The earlier answer was taken before this touch. Without asking again, the loop could
            // leave the tier in the same frame and the last pick's reveal movie would not be seen.
            if (pick.swap || pick.confirmed) revealing = screen.DisplayPick();
            break;
        }
    }
    if (pick.swap && !revealing) {
        // The number is raised on the way out, so TierReveal and TierWipe treat currentTier as the
        // new tier and currentTier - 1 as the finished one.
        ++pick.currentTier;
        return self.DeriveNextState("TierReveal");
    }
    if (pick.confirmed && !revealing) {
        // The payment and the change to PickReveal happen in the same frame, so the win is booked
        // once.
        Pay(game);
        return self.DeriveNextState("PickReveal");
    }
    return self.DeriveNextState("invalid");
}

// The untouched spots of the current tier are where a touch may land while the loop waits.
std::vector<Area> OfferSpots(Previous<&Game::PickTargets> previous, Game& game) {
    // The targets gathered by the wrapped function are kept, and the spots are added behind them.
    std::vector<Area> targets = previous(game);
    if (!IsNamed(game.CurrentState().get(), "PickLoop")) return targets;
    const TieredPick& pick = TieredPickOf(game);
    const PickSettings::Tier* const data = TierSettings(game, pick.currentTier);
    if (!data || pick.swap || pick.confirmed) return targets;
    for (int spot = 1; spot <= data->touchAreas.size(); ++spot) {
        if (Touched(pick, pick.currentTier, spot)) continue;
        const PickSettings::TouchArea& a = data->touchAreas[spot];
        // A target takes its width and height, not its far corner: a left of 100 and a right of
        // 180 give a width of 80.
        targets.push_back({a.left, a.top, a.right - a.left, a.bottom - a.top});
    }
    return targets;
}

// --- the reveals ---

// The finished tier's untouched values in an order that changes with every reveal.
void Shuffle(Game& game, int tier) {
    TieredPick& pick = TieredPickOf(game);
    // Cleared before the tier is looked up, so an unknown tier leaves an empty list rather than
    // the values of the reveal before.
    pick.RandomizedUnpickedOptions.clear();
    const PickTier* const options = pick.tiers.Find(tier);
    if (!options) return;
    std::vector<std::pair<double, double>> weighted;
    for (const TierOption& option : options->options)
        if (!option.chosen) weighted.push_back({game.Random(), option.value});
    // Each value is sorted by its random number alone; the value itself has no part in the
    // comparison.
    std::sort(weighted.begin(), weighted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [weight, value] : weighted) pick.RandomizedUnpickedOptions.push_back(value);
}

void DrawTierReveal(Game& game, int tier, double dy) {
    const TieredPick& pick = TieredPickOf(game);
    const PickSettings::Tier* const data = TierSettings(game, tier);
    const PickTier* const options = pick.tiers.Find(tier);
    if (!data || !options) return;
    const int layer = game.Layer("PickOption");
    // This counter moves on at untouched spots only. With five spots and picks on 2 and 4, spots
    // 1, 3 and 5 show the shuffled values 1, 2 and 3. A touched spot without an option stays
    // empty.
    int next = 1;
    for (int spot = 1; spot <= data->touchAreas.size(); ++spot) {
        if (const TierOption* const option = OptionAtSpot(*options, spot)) {
            DrawValue(game, data->touchAreas[spot], option->value, true, layer, dy);
        } else if (!Touched(pick, tier, spot)) {
            if (const double* const value = pick.RandomizedUnpickedOptions.Find(next++))
                DrawValue(game, data->touchAreas[spot], *value, false, layer, dy);
        }
    }
}

void TierRevealStart(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    pick.TierRevealTime = game.Now();
    // The values are shuffled once on entry and not in the drawing, so they keep their places
    // through the reveal and the wipe after it.
    Shuffle(game, pick.currentTier - 1);
}

void DrawFinishedTier(State& self, double offset) {
    DrawTierReveal(self.game, TieredPickOf(self.game).currentTier - 1, offset);
}

Ref<State> TierReveal(State& self) {
    Game& game = self.game;
    const TieredPick& pick = TieredPickOf(game);
    PickScreen& screen = self.Ext<PickScreen>();
    screen.DisplayRender(0);
    // The values go on after the backdrop and the character have been drawn.
    screen.DrawReveal(0);
    const bool over = game.Now() - pick.TierRevealTime > LayoutNumber(game, "PICK_BONUS", "TIER_REVEAL");
    return self.DeriveNextState(over ? "TierWipe" : "invalid");
}

double ScreenHeight(Game& game) {
    return LayoutNumber(game, "PICK_BG", "SCREEN_HEIGHT");
}

std::string Wipe(int tier) {
    return Cat("Wipe", tier);
}

void WipeStart(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    pick.WipeStartTime = game.Now();
    // The wipe's sound and its movie share one name, built from the number of the tier that is
    // coming.
    game.Stage->PlaySound(Wipe(pick.currentTier));
}

Ref<State> TierWipe(State& self) {
    Game& game = self.game;
    const TieredPick& pick = TieredPickOf(game);
    const int tier = pick.currentTier, finished = tier - 1;
    const double t = game.Now() - pick.WipeStartTime;
    const std::string music = TierMusic(finished);
    // Once the fade has stopped the music, this test fails and the later frames leave the sound
    // alone.
    if (game.Stage->IsSoundPlaying(music)) {
        const double fade = LayoutNumber(game, "SOUND", "PB_UNDERSCORE_FADEOUT_DURATION");
        // With a fade of 2 seconds the volume is 0.75 after half a second and reaches 0 at two. A
        // fade time of zero stops the music in the first frame.
        const double volume = fade > 0 ? 1 - t / fade : 0;
        if (volume <= 0)
            game.Stage->StopSound(music);
        else
            game.Stage->SetSoundVolume(music, volume);
    }
    const std::string wipe = Wipe(tier);
    const double length = game.Stage->GetMovieDuration(wipe), height = ScreenHeight(game);
    // The scroll follows the wipe movie's length: a screen height of 800 and a movie of 2 seconds
    // give 200 after half a second. The time is capped at the length, so the scroll ends exactly
    // at the height; without a length it is there at once.
    const double offset = length > 0 ? height * std::min(t, length) / length : height;
    PickScreen& screen = self.Ext<PickScreen>();
    screen.DisplayRender(offset);
    screen.DrawTheGargs(offset);
    game.TransitionPlaying = game.Stage->DrawMovie(wipe, 0, 0, game.Layer("Wipe"), 1, 1, {}, nullptr, {});
    // A wipe the stage lacks ends at once rather than holding the pick.
    const bool done = !game.Stage->MovieExists(wipe) || game.Stage->MovieIsDone(wipe);
    return self.DeriveNextState(done ? "PickLoop" : "invalid");
}

// The two backdrops, the new tier's above the finished one's, moved down by the scroll; no character movie.
void WipeRender(State& self, double offset) {
    Game& game = self.game;
    const TieredPick& pick = TieredPickOf(game);
    const int tier = pick.currentTier;
    game.Platform->Input->Update();
    // The new backdrop starts one screen height above and ends at 0. With a height of 800 and an
    // offset of 200 it stands at -600 and the finished one at 200, so the two always join.
    DrawBackdrop(game, tier, offset - ScreenHeight(game));
    DrawBackdrop(game, tier - 1, offset);
    DrawPlatformUI(game);
    self.Ext<PickScreen>().DisplayPBMeters(PicksOnTier(game), pick.runningCredits, pick.runningMultiplier);
}

void DrawTheGargs(State& self, double offset) {
    Game& game = self.game;
    const int tier = TieredPickOf(game).currentTier;
    DrawTierReveal(game, tier - 1, offset);
    const PickSettings::Tier* const data = TierSettings(game, tier);
    if (!data) return;
    const std::string loop = Cat("Tier", tier, "_Loop");
    const double height = ScreenHeight(game);
    for (const PickSettings::TouchArea& spot : data->touchAreas)
        game.Stage->DrawMovie(loop, spot.left, spot.top - height + offset, game.Layer("PickOption"), 1, 1, {}, nullptr, {});
    RewindMovieCheck(*game.Stage, loop);
}

void WipeEnd(State& self, State*) {
    Game& game = self.game;
    // The new tier's music waits for the end of the wipe, during which the finished tier's music
    // fades out.
    PickStageOf(game).PBUnderscoreVoice = game.Stage->PlaySound(TierMusic(TieredPickOf(game).currentTier), "loop");
}

// The level-up state's drawing while a level-up interrupts the final reveal.
struct LevelupDraw {
    // Holds the level-up state's own drawing while PickReveal's stands in for it; empty when
    // nothing has been replaced.
    Maybe<BodyOf<&LevelUp::CommonDraw>> LevelupDrawHolder;
};

// Gives a null reference when there is no level-up state, and the callers then leave the drawing
// as it is.
Ref<LevelUp> LevelUpState(Game& game) {
    const StateSlot<LevelUp> slot = game.MainStates.Slot<LevelUp>("levelUp");
    return slot ? Ref<LevelUp>(slot) : Ref<LevelUp>();
}

void RevealRender(State& self, double) {
    Game& game = self.game;
    const TieredPick& pick = TieredPickOf(game);
    game.Platform->Input->Update();
    DrawBackdrop(game, pick.currentTier, 0);
    game.Platform->UI->Update();
    DrawPlatformUI(game);
    DrawCharacter(game);
    // The last tier does not raise currentTier, so the backdrop, the picks and the values here use
    // it without taking one off.
    self.Ext<PickScreen>().DisplayPBMeters(PicksOnTier(game), pick.runningCredits, pick.runningMultiplier);
}

void DrawCurrentTier(State& self, double offset) {
    DrawTierReveal(self.game, TieredPickOf(self.game).currentTier, offset);
}

void LevelupDrawOverride(Game& game) {
    PickScreen& reveal = PickScreenOf(game, "PickReveal");
    reveal.DrawReveal(0);
    reveal.DisplayRender(0);
}

void RevealStart(State& self, State* previous) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    // Coming back from a level-up, the values keep their places and the drawing is not replaced
    // again. A second replacement would save the override as if it were the original, and the true
    // drawing would be lost.
    if (!IsNamed(previous, "levelUp")) {
        // The act's win was set to 0 when the pick began; it gets the paid win now, for the
        // reveal.
        game.CurrentAct().win = PickStageOf(game).PickWin;
        Shuffle(game, pick.currentTier);
        if (const Ref<LevelUp> levelUp = LevelUpState(game)) {
            self.Ext<LevelupDraw>().LevelupDrawHolder = BodyOf<&LevelUp::CommonDraw>(levelUp->CommonDraw);
            // The replacement captures nothing and finds the override through the state it is
            // given, so it holds no reference to this state.
            levelUp->CommonDraw = [](LevelUp& state) { TieredPickOf(state.game).LevelupDrawOverride(); };
        }
    }
    // Set on a return from the level-up too, so the wait before the outro starts anew.
    pick.RevealTransitTime = game.Now();
}

bool LevelGained(Game& game) {
    const MetaGame* const meta = game.MetaGame ? &*game.MetaGame : nullptr;
    return meta && (MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player));
}

void DrawRollupPopup(Game& game) {
    RollupPlayer& rollup = *game.RollupPlayer;
    if (!rollup.drawRollupPopUp) return;
    const int layer = game.Layer("RollupPop");
    // The popup's box and text wait until its intro movie has ended; until then the movie is drawn
    // alone.
    if (!game.Slot->MovieIsDone("common_RollupPopupIntro")) {
        game.Slot->DrawMovie("common_RollupPopupIntro", 0, 0, layer, 1, 1, {}, nullptr, {});
        return;
    }
    const double alpha = rollup.GetAlpha();
    game.Slot->DrawSprite("common_RollupPopupBox", 0, 0, layer, Color{alpha, 1, 1, 1}, nullptr, 1, 1, {});
    if (MobileUI* const mobile = game.Platform->UI->FindExt<MobileUI>())
        game.Slot->DrawString("common_RollupPop", mobile->Win, 0, 0, layer + 1, Align::Center, Color{alpha, 1, 1, 1}, 1, 1, {});
}

Ref<State> Reveal(State& self) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    PickScreen& screen = self.Ext<PickScreen>();
    screen.DrawReveal(0);
    RollupPlayer& rollup = *game.RollupPlayer;
    // The roll-up moves on before the screen is drawn and before its state is tested, so this
    // frame works with its current value.
    rollup.Update();
    screen.DisplayRender(0);
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    // A click finishes the roll-up at once. It also restarts the wait, so the final values stay up
    // for two seconds after it, and gives the tier's music its full volume back.
    if (game.Input->GetMouseButton(MOUSE_LEFT) && rollup.IsRollingUp()) {
        rollup.Slam();
        pick.RevealTransitTime = game.Now();
        game.Stage->SetSoundVolume(TierMusic(pick.currentTier), 1);
    }
    DrawRollupPopup(game);
    if (rollup.IsRollingUp()) return self.DeriveNextState("invalid");
    // A gained level goes ahead of the wait but behind the roll-up, so the level-up does not cut
    // the counting short.
    if (LevelGained(game)) return self.DeriveNextState("levelUp");
    if (game.Now() - pick.RevealTransitTime > 2) return self.DeriveNextState("pickBonusOutro");
    return self.DeriveNextState("invalid");
}

// The bonus stage's win meter takes the pick's win, which the return from a bonus shows; but a layout whose return rolls
// that meter up onto the credits would pay the pick, paid in PickLoop already, a second time: there it stays empty.
void RevealEnd(State& self, State* next) {
    Game& game = self.game;
    game.MainUtility->SetMessage("", "center", {});
    if (game.BonusUtility)
        game.BonusUtility->winMeter = game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") ? Money() : PickStageOf(game).PickWin;
    // On the way to the level-up the replaced drawing has to stay, since that state is about to
    // use it.
    if (IsNamed(next, "levelUp")) return;
    LevelupDraw& draw = self.Ext<LevelupDraw>();
    if (const Ref<LevelUp> levelUp = LevelUpState(game); levelUp && draw.LevelupDrawHolder)
        levelUp->CommonDraw = *std::exchange(draw.LevelupDrawHolder, std::nullopt);
}

// --- pickBonusOutro ---

void OutroStart(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    game.Stage->StopSound(FinalPickMusic);
    // The timer starts together with the movie rewound below; the text's fade and the change of
    // picture both count from it.
    game.MainUtility->timer = pick.TransitionTimer = game.Now();
    game.Slot->PlaySound("PBMathscreen");
    pick.MovieLen = game.Slot->GetMovieDuration("PBMathscreen");
    game.Slot->RewindMovie("PBMathscreen");
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("LogoBanner", false);
    // The logo banner, switched off when the pick began, is switched on again with the other
    // three.
    for (const std::string_view tag : {"LogoBanner", "3InitiatesBanner", "ActsAsWild", "FeatureBanner"}) banners.EnableBanner(tag, true);
}

double TextAlpha(Game& game) {
    const TieredPick& pick = TieredPickOf(game);
    const double d = SinceTransition(game), h = pick.MovieLen / 2;
    // A movie without a length shows the text at full strength, and the easing below is not given
    // a duration of zero.
    if (h <= 0) return 1;
    const std::string_view name = game.LYT.Text(
        d < h ? "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_IN_TEXT" : "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_OUT_TEXT", "linear");
    // The time rises to the middle of the movie and falls again. For a movie of 4 seconds h is 2:
    // at 1 second the easing gets 1 of 2, at 2 seconds 2 of 2, at 3 seconds 1 again, and from 4
    // seconds on 0.
    return GetEasing(game, name)(h - std::min(std::abs(d - h), h), 0, 1, h);
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    // For the first second the finished pick stays under the math screen; after that the main game
    // is drawn beneath it.
    if (SinceTransition(game) < 1) {
        PickScreenOf(game, "PickLoop").DisplayRender(0);
        PickScreenOf(game, "PickReveal").DrawReveal(0);
    } else {
        DrawMainGame(game);
    }
    const int layer = game.Layer("TransitionFromBonus");
    game.TransitionPlaying = game.Slot->DrawMovie("PBMathscreen", 0, 0, layer, 1, 1, {}, nullptr, {});
    if (game.TransitionPlaying) {
        const Color white{TextAlpha(game), 1, 1, 1};
        const PickSettings& places = PickSettingsOf(game);
        game.Slot->DrawString("PBTotalWin", Cat("$", CurrencyUnits(game, PickStageOf(game).PickWin)), places.totalWin.x, places.totalWin.y,
                              layer, Align::Center, white, places.totalWin.scale, places.totalWin.scale, {});
        const Point credit = LayoutPoint(game, "PICK_BONUS.MathScreenCredit"), multi = LayoutPoint(game, "PICK_BONUS.MathScreenMulti");
        game.Slot->DrawString("PBCredit", Cat("$", game.SHORTNUM_FORMAT(pick.runningCredits)), credit.x, credit.y, layer, Align::Center,
                              white, 1, 1, {});
        game.Slot->DrawString("PBMultiplier", Whole(pick.runningMultiplier), multi.x, multi.y, layer, Align::Center, white, 1, 1, {});
    }
    if (!game.Slot->MovieIsDone("PBMathscreen")) return self.DeriveNextState("invalid");
    // The win is cleared after this frame's text has been drawn. RevealEnd has already handed it
    // to the bonus stage's meter where that is wanted.
    PickStageOf(game).PickWin = 0;
    return self.DeriveNextState("returnFromBonus");
}

void OutroEnd(State& self, State*) {
    Game& game = self.game;
    TieredPick& pick = TieredPickOf(game);
    game.UnderscoreMusic->StartUnderscoreMusic();
    host::Act& act = game.CurrentAct();
    // With the options and picks gone, and the host's win reset below, IsPickAct no longer holds
    // for this act.
    act.optionsList.clear();
    act.pickedList.clear();
    // The full list from before the pick comes back, its pick award carrying the host's win, and
    // the holder is left empty.
    if (pick.SavedAwards) act.awards = *std::exchange(pick.SavedAwards, std::nullopt);
    game.Platform->Input->Enable(true);
    PickStageOf(game).inPickState = false;
    PickStageOf(game).PBWin.reset();
    // The next award update in the return from the bonus reads this mark and leaves the restored
    // list untouched.
    pick.returningFromPick = true;
    game.NOT_SYNC_CREDITS = false;
}

}  // namespace

PickScreen& PickScreenOf(Game& game, std::string_view state) {
    // The state must have been added already, because the result of the search is used without a
    // test. Load therefore adds the pick's states before it asks for their screens.
    return game.MainStates.Find(state)->Ext<PickScreen>();
}

namespace {

void Load(Game& game) {
    AddMainState(game, "PickInit", Init, InitStart, InitEnd);
    AddMainState(game, "PickLoop", Loop, LoopStart);
    AddMainState(game, "TierReveal", TierReveal, TierRevealStart);
    AddMainState(game, "TierWipe", TierWipe, WipeStart, WipeEnd);
    AddMainState(game, "PickReveal", Reveal, RevealStart, RevealEnd);
    AddMainState(game, "pickBonusOutro", Outro, OutroStart, OutroEnd);
    PickScreen& loop = PickScreenOf(game, "PickLoop");
    // Each screen is given the functions that its own state calls: the touchable spots belong to
    // PickLoop, the scrolled spots to TierWipe, and the revealed values to TierReveal and
    // PickReveal.
    loop.DisplayPick = DisplayPick;
    PickScreen& tierReveal = PickScreenOf(game, "TierReveal");
    tierReveal.DisplayRender = TierRevealRender;
    tierReveal.DrawReveal = DrawFinishedTier;
    PickScreen& wipe = PickScreenOf(game, "TierWipe");
    wipe.DisplayRender = WipeRender;
    wipe.DrawTheGargs = DrawTheGargs;
    PickScreen& reveal = PickScreenOf(game, "PickReveal");
    reveal.DisplayRender = RevealRender;
    reveal.DrawReveal = DrawCurrentTier;
    loop.DisplayRender = LoopRender;
    // Each of the four renders calls the meters through its own state's screen, so each screen
    // needs the function set. The outro has none of its own and borrows from PickLoop and
    // PickReveal.
    for (PickScreen* const screen : {&loop, &tierReveal, &wipe, &reveal}) screen->DisplayPBMeters = DisplayPBMeters;
    TieredPickOf(game).LevelupDrawOverride = LevelupDrawOverride;
    game.PickTargets.Wrap(OfferSpots);
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw::QIM188
