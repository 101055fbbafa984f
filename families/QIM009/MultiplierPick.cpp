// The parts of the six-region multiplier pick that every family with the pick plays alike.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "host/Host.h"

namespace rw {

namespace {

// The areas go in from region 1 to 6, so a region's number is also its index in this list, which
// counts from 1. `TouchRegion` returns that index, and it then selects the font, the movie and the
// entry of `IndexToOption`.
void ReadPickButtons(Settings& settings) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    List<Area>& buttons = settings.Ext<PickSettings>().PickButtons;
    // This runs at each settings calculation. Without the clear, a second run would leave twelve
    // areas, and `TouchRegion` could return a number above 6, for which there is no option.
    buttons.clear();
    for (int region = 1; region <= PickRegions; ++region) {
        const std::string tag = Cat("PICK_REGION_", region);
        buttons.push_back({.x = scenes.GetSceneX(tag, "X"),
                           .y = scenes.GetSceneY(tag, "Y"),
                           .width = scenes.GetSceneWidth(tag, "WIDTH"),
                           .height = scenes.GetSceneHeight(tag, "HEIGHT")});
    }
}

void ReadFSWinPoints(Settings& settings) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    PickSettings& pick = settings.Ext<PickSettings>();
    pick.PickBonus.FSWin.Start = {scenes.GetSceneX("PICK_FSWIN_TEXT_START", "X"), scenes.GetSceneY("PICK_FSWIN_TEXT_START", "Y")};
    pick.PickBonus.FSWin.Finish = {scenes.GetSceneX("PICK_FSWIN_TEXT_END", "X"), scenes.GetSceneY("PICK_FSWIN_TEXT_END", "Y")};
}

void ThenPickButtons(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    // The wrapped calculation runs first, so the regions are read after its work is done.
    previous(self, reels, stageName);
    ReadPickButtons(self);
}

}  // namespace

void UsePickSettings(Settings& settings) {
    ReadFSWinPoints(settings);
    settings.CalculateSettings.Wrap(ThenPickButtons);
}

PickProgression& PickProgressionOf(Game& game) {
    return game.Ext<PickProgression>();
}

bool IsPickAct(const host::Act& act) {
    return act.stops.empty();
}

bool LastIsPickGame(Game& game) {
    // `List` counts from 1, so the index `size()` is the last entry. Both empty checks must come
    // before the reads at `stored.size()` and 1.
    const List<host::StageResult>& stored = game.StoredBonusSpins;
    if (stored.empty()) return false;
    const List<host::Act>& acts = stored[stored.size()].acts;
    return !acts.empty() && IsPickAct(acts[1]);
}

int RealFreeGames(Game& game) {
    // With 11 stored games, the last being the pick, this gives 10; with nothing stored it gives
    // 0.
    return game.StoredBonusSpins.size() - (LastIsPickGame(game) ? 1 : 0);
}

// The checks build on each other: the list sizes are proved before anything is indexed, and the
// option's range before its multiplier is read.
std::optional<std::string> PickActFault(const host::Act& act) {
    if (act.optionsList.size() < PickRegions)
        return fmt::format("the pick act has {} options; the pick shows {}", act.optionsList.size(), PickRegions);
    if (act.pickedList.empty()) return "the pick act names no awarded option";
    // The host counts options from 0 and the lists here from 1: a picked 0 is option 1, a picked 5
    // is option 6, and a picked 6 becomes 7 and is refused. The message takes the 1 off again to
    // show the host's own number.
    const int option = act.pickedList[1] + 1;
    if (option < 1 || option > PickRegions) return fmt::format("the pick act awards option {} of its {}", option - 1, PickRegions);
    // The count-up steps by whole loops and the chain pays (m - 1) times the win: a fraction would be cut off, and a
    // multiplier below 1 would take money back.
    const double multiplier = act.optionsList[option];
    // Written as a negated comparison so that a NaN is refused too. The upper bound catches
    // infinity, which equals its own floor, and keeps the cast to int in `Awarded` within range.
    if (!(multiplier >= 1) || multiplier != std::floor(multiplier) || multiplier > std::numeric_limits<int>::max())
        return fmt::format("the pick act awards the multiplier {}, which is no whole number of at least 1", multiplier);
    return std::nullopt;
}

// It reads the current act at every call, so it may be asked only while that act is the pick. The
// counting texts, the reveal and the bounce's end condition all come through here, and so get the
// same multiplier.
AwardedOption Awarded(Game& game) {
    const host::Act& act = game.CurrentAct();
    if (const std::optional<std::string> fault = PickActFault(act)) Fail("{}", *fault);
    const int option = act.pickedList[1] + 1;
    return {.option = option, .multiplier = static_cast<int>(act.optionsList[option])};
}

int TouchRegion(Game& game, Point) {
    const List<Area>& buttons = game.Settings2->Ext<PickSettings>().PickButtons;
    for (int region = 1; region <= buttons.size(); ++region) {
        if (!game.ButtonPressed(&buttons[region])) continue;
        List<int>& shows = PickProgressionOf(game).IndexToOption;
        // The order is reset before each swap, as a swap left from an earlier pick would otherwise
        // mix into this one.
        shows = {1, 2, 3, 4, 5, 6};
        const int awarded = Awarded(game).option;
        // If region 2 is touched and option 5 awarded, the list becomes 1, 5, 3, 4, 2, 6. If both
        // numbers are the same, nothing moves.
        std::swap(shows[region], shows[awarded]);
        return region;
    }
    return 0;
}

// With an awarded multiplier of 5, no completed loop shows 1, three loops show 4, and four or more
// show 5. A missing state or component counts as no loops, so the text then stays at 1.
int CountedMultiplier(Game& game, std::string_view bounce, int component) {
    const Ref<State> state = game.TransitionStates.Find(bounce);
    const Owned<Component>* const movie = state ? state->As<TransitionState>().Components.Find(component) : nullptr;
    const int loops = movie ? (*movie)->Innermost().LoopCount : 0;
    return std::min(loops + 1, Awarded(game).multiplier);
}

std::string PickMoney(Game& game, const Money& amount) {
    return TournamentEnabled(game) ? MobileMoney(game, amount) : game.MONETARY_FORMAT(amount, false);
}

int Touched(Game& game) {
    const Ref<State> loop = game.TransitionStates.Find("PickLoop");
    return loop ? loop->As<TransitionState>().PickIndex : 0;
}

std::string TouchedAwardFont(Game& game) {
    return Cat("PickAward", Touched(game));
}

std::string TouchedBounceMovie(Game& game) {
    return Cat("PickBounce", Touched(game));
}

std::string FreeSpinsWinText(Game& game) {
    return PickMoney(game, BonusWin(game));
}

void PickGameCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    const int played = game.Stage->spinsPlayed(), total = game.BonusUtility->totalFreeSpinsMeter;
    const bool pick = LastIsPickGame(game);
    // With 11 games on the meter, the last being the pick, the tenth spin reads 10 of 10. When the
    // played count reaches 11 on the pick, both numbers drop by one and it still reads 10 of 10.
    game.Stage->SetVarValue("REMAINING_GAMES", std::to_string(pick && played >= total ? played - 1 : played));
    game.Stage->SetVarValue("TOTAL_GAMES", std::to_string(pick ? std::max(0, total - 1) : total));
    Say(game, SystemText::Left, "InGame.FreeGameNofN");
}

std::string NextFreeSpinOrWayOut(NewBet& self, void (*leaving)(Game&)) {
    // A playing transition holds back both the next spin and the way out; the caller gets
    // "invalid" instead of a state name.
    if (self.game.TransitionPlaying) return "invalid";
    if (const std::optional<std::string> spin = StartFreeSpin(self)) return *spin;
    return WayOutOfTheBonus(self, leaving);
}

std::string WayOutOfTheBonus(NewBet& self, void (*leaving)(Game&)) {
    Game& game = self.game;
    host::Act* const act = ActLeavingTheBonus(game);
    // Nothing has been changed up to here, so a call turned down by a roll-up or a delay can
    // simply be repeated later.
    if (!act || game.RollupPlayer->IsRollingUp() || game.DELAY_TRANSITION) return "invalid";
    std::string next = game.TransitionLookup(game.StageName(), *act->nextStageKey);
    if (!game.TransitionStates.Find(next)) {
        game.Slot->StartTransition(next);
        // The key is cleared only after the lookup has used it, and only when the host plays the
        // transition. A way out with its own state keeps its key.
        act->nextStageKey.reset();
        next = "invalid";
    }
    if (leaving) leaving(game);
    return next;
}

std::string TransitionLeavingMusic(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    game.Slot->StartTransition(transition);
    return "invalid";
}

namespace {

std::vector<Area> PickRegionTargets(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> loop = game.TransitionStates.Find("PickLoop");
    // The regions are added only while the pick loop itself is the current state, so the other
    // states of the chain offer just the earlier targets.
    if (!loop || game.CurrentState().get() != loop.get()) return targets;
    for (const Area& region : game.Settings2->Ext<PickSettings>().PickButtons) targets.push_back(region);
    return targets;
}

const Point& FSWin(Game& game, bool finish) {
    const auto& points = game.Settings2->Ext<PickSettings>().PickBonus.FSWin;
    return finish ? points.Finish : points.Start;
}
double StartX(Game& game) {
    return FSWin(game, false).x;
}
double StartY(Game& game) {
    return FSWin(game, false).y;
}
double FinishX(Game& game) {
    return FSWin(game, true).x;
}
double FinishY(Game& game) {
    return FSWin(game, true).y;
}

// The region is a template parameter because the sprite's alpha is given as a plain function of
// the game, with no room for a region argument.
template <int Region>
double RegionAlpha(Game& game) {
    return LayoutScenes(game).GetSceneFloat(Cat("PICK_REGION_", Region), "ALPHA");
}

}  // namespace

PointValues FSWinStart() {
    return {StartX, StartY};
}

PointValues FSWinFinish() {
    return {FinishX, FinishY};
}

Ref<Component> FreeSpinsWinAt(Transition& t, const PointValues& at) {
    return t.Position(t.Text("PickFSWin", FreeSpinsWinText), at, {}, {});
}

// The move lasts 1.0 s, the same as the "PickTrans" state that plays it in the family's chain.
// Change both together, or the text will not be at the finish point when the bounce shows it
// there.
Ref<Component> FreeSpinsWinMoving(Transition& t) {
    return t.Move(t.Text("PickFSWin", FreeSpinsWinText), FSWinStart(), FSWinFinish(), 1.0, {});
}

// Call it once per game: each call wraps `PickTargets` again and would add the six regions once
// more.
void OfferPickRegions(Game& game) {
    game.PickTargets.Wrap(PickRegionTargets);
}

Components RegionSprites(Transition& t) {
    const auto sprite = [&t](std::string_view name, Number alpha, double red, double green, double blue) {
        return t.Sprite(std::string(name), ColorValues{alpha, red, green, blue});
    };
    return {sprite("PickRegion1", RegionAlpha<1>, 1, 0, 0), sprite("PickRegion2", RegionAlpha<2>, 0, 1, 0),
            sprite("PickRegion3", RegionAlpha<3>, 0, 0, 1), sprite("PickRegion4", RegionAlpha<4>, 0, 1, 1),
            sprite("PickRegion5", RegionAlpha<5>, 1, 0, 1), sprite("PickRegion6", RegionAlpha<6>, 1, 1, 0)};
}

}  // namespace rw
