// The free-spins pick inside the transition into the bonus. The triggering act carries the options and the order in which
// they are shown; each touch shows the next one on the choice touched. After the last pick every choice shows its value,
// the unpicked ones dimmed, for REVEAL_TIME seconds. Nothing is sent to the host.
#include <set>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/Transition/ChoiceChain.h"
#include "common/TransitionState.h"
#include "families/QIM095/QIM095.h"

namespace rw {

QIM095Utility& QIM095Of(Game& game) {
    return game.MainUtility->Ext<QIM095Utility>();
}

SpinsPickList& SpinsPickOf(Game& game) {
    std::optional<SpinsPickList>& list = QIM095Of(game).pList;
    if (!list) Fail("the free-spins pick has not started");
    return *list;
}

SpinsPickAct& PickLoopAct(Game& game) {
    const Ref<State> loop = game.TransitionStates.Find("PickLoop");
    if (!loop) Fail("the game has no \"PickLoop\" transition to hold the pick's act");
    return loop->Ext<SpinsPickAct>();
}

namespace {

PickPlace PlaceOf(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y"), scenes.GetSceneFloat(tag, "SCALE")};
}

SpinsChoice MakeChoice(host::Scenes& scenes, int s) {
    SpinsChoice choice;
    choice.staticPlace = PlaceOf(scenes, Cat("PICKGAME.PICK", s, ".STATIC"));
    choice.anim = PlaceOf(scenes, Cat("PICKGAME.PICK", s, ".ANIM"));
    choice.circleX = choice.anim.x + scenes.GetSceneFloat("PICKGAME.PICK_CENTER", "OFFSETX");
    choice.circleY = choice.anim.y + scenes.GetSceneFloat("PICKGAME.PICK_CENTER", "OFFSETY");
    choice.circleR = scenes.GetSceneFloat("PICKGAME.PICK_CENTER", "RADIUS");
    choice.text = {choice.staticPlace.x + scenes.GetSceneFloat("PICKGAME.PICK_TEXT", "OFFSETX"),
                   choice.staticPlace.y + scenes.GetSceneFloat("PICKGAME.PICK_TEXT", "OFFSETY"),
                   scenes.GetSceneFloat("PICKGAME.PICK_TEXT", "SCALE")};
    return choice;
}

// Every pick must name an option, and no option twice: a list that does not could leave the loop waiting for a pick that no
// choice can take, or show a value past the options.
bool PicksNameOptions(const host::Act& act) {
    std::set<int> named;
    for (const int picked : act.pickedList)
        if (picked < 0 || picked >= act.optionsList.size() || !named.insert(picked).second) return false;
    return true;
}

// Every choice shows its value from now on: the unpicked choices, in choice order, the options that no pick named, in
// option order.
void BeginReveal(Game& game, SpinsPickList& list, const host::Act& act) {
    list.PickingDone = true;
    const std::set<int> picked(act.pickedList.begin(), act.pickedList.end());
    int option = 0;
    for (SpinsChoice& choice : list.choices) {
        choice.reveal = true;
        if (choice.isPicked) continue;
        while (option < act.optionsList.size() && picked.contains(option)) ++option;
        if (option < act.optionsList.size()) choice.spins = act.optionsList[++option];
    }
    list.revealTime = game.Now();
}

const host::Act& PickAct(Game& game) {
    const std::optional<host::Act>& act = PickLoopAct(game).pickAct;
    if (!act) Fail("the free-spins pick started without the act that triggered it");
    return *act;
}

// The k-th pick shows the option that entry k of the picked list names, whichever choice was touched.
void Take(Game& game, SpinsPickList& list, SpinsChoice& choice, const host::Act& act) {
    ++list.PickedCount;
    choice.isPicked = true;
    choice.spins = act.optionsList[act.pickedList[list.PickedCount] + 1];
    list.SpinsWonSoFar += choice.spins;
    choice.reveal = true;
    game.Slot->RewindMovie("PickReveal");
    game.Slot->PlaySound("PickReveal");
}

void DrawValue(Game& game, const SpinsChoice& choice, std::string_view font, int layer) {
    game.Slot->DrawString(font, fmt::format("{}", choice.spins), choice.text.x, choice.text.y, layer, Align::Center, {}, choice.text.scale,
                          choice.text.scale);
}

void DrawRevealed(Game& game, SpinsChoice& choice, bool picked, int layer) {
    SlotObject& slot = *game.Slot;
    if (choice.reveal) {
        slot.DrawMovie("PickReveal", choice.anim.x, choice.anim.y, layer + 3, choice.anim.scale, choice.anim.scale);
        if (slot.MovieIsDone("PickReveal")) choice.reveal = false;
    }
    const PickPlace& at = choice.staticPlace;
    slot.DrawSprite(picked ? "PickRevealed" : "PickRevealedDim", at.x, at.y, layer + 1, {}, nullptr, at.scale, at.scale);
    DrawValue(game, choice, picked ? "PickRevealedFont" : "PickRevealedDimFont", layer + 2);
}

}  // namespace

void StartIntro(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("PickOneBanner", false);
    banners.GoTo("LogoBanner", false);
}

void StartPickLoop(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    QIM095Utility& family = QIM095Of(game);
    family.FGBanner = false;
    game.BannerManager->GoTo("NoBanner", true);

    const host::Act& act = PickAct(game);
    host::Scenes& scenes = LayoutScenes(game);
    SpinsPickList list;
    list.NumChoices = act.optionsList.size();
    list.MaxPicks = act.pickedList.size();
    for (int s = 1; s <= list.NumChoices; ++s) list.choices.push_back(MakeChoice(scenes, s));
    // With nothing to pick, or picks that name no option, the pick shows every option at once and ends after the reveal.
    if (!PicksNameOptions(act)) {
        game.Print("<!> the pick's {} picks do not each name one of its {} options: every option is revealed", list.MaxPicks,
                   list.NumChoices);
        list.MaxPicks = 0;
    }
    if (list.MaxPicks == 0) {
        BeginReveal(game, list, host::Act{.optionsList = act.optionsList});
        game.Slot->RewindMovie("PickReveal");
    }

    game.Slot->RewindMovie("PickIntroTransition");
    game.Slot->RewindMovie("PickBackground");
    game.SystemText->Update->Clear(SystemText::Left);
    game.SystemText->Update->Clear(SystemText::Right);
    family.pList = std::move(list);
}

// A release on a choice not yet picked takes a pick while picks remain; one release may take several overlapping choices.
bool TouchChoices(TransitionState& self) {
    Game& game = self.game;
    QIM095Utility& family = QIM095Of(game);
    (*family.DrawPicks)();
    SpinsPickList& list = SpinsPickOf(game);
    if (game.Input->GetMouseButtonReleased(MOUSE_LEFT)) {
        const host::Act& act = PickAct(game);
        const Point pointer = game.Input->GetMouseCoords();
        for (SpinsChoice& choice : list.choices)
            if (list.PickedCount < list.MaxPicks && !choice.isPicked &&
                PointInCircle(pointer, choice.circleX, choice.circleY, choice.circleR))
                Take(game, list, choice, act);
        if (list.PickedCount >= list.MaxPicks && !list.PickingDone) BeginReveal(game, list, act);
    }
    return list.PickedCount >= list.MaxPicks && list.revealTime &&
           game.Now() - *list.revealTime >= game.LYT.Number("PRESENTATION.REVEAL_TIME");
}

// The loop's own end: the last picture of the pick, the host's reveal transition, and the music off. The reveal state that
// follows takes over the state beneath.
void EndPickLoop(State& self, State* next) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    (*QIM095Of(game).DrawPicks)();
    game.Slot->StartTransition("PickRevealAll");
    game.Slot->StopSound("PickBackgroundMusic");
    TransitionState& loop = self.As<TransitionState>();
    if (TransitionState* const link = next ? next->TryAs<TransitionState>() : nullptr) link->SubState = loop.SubState;
}

std::vector<Area> OfferSpinsChoices(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const std::optional<SpinsPickList>& list = QIM095Of(game).pList;
    if (!InChoiceLoop(game) || !list || list->PickedCount >= list->MaxPicks) return targets;
    for (const SpinsChoice& choice : list->choices) {
        // The square inside the circle, so that a touch anywhere in it lands on the choice.
        const double half = choice.circleR / 1.5;
        if (!choice.isPicked)
            targets.push_back({.x = choice.circleX - half, .y = choice.circleY - half, .width = 2 * half, .height = 2 * half});
    }
    return targets;
}

void DrawSpinsPicks(SpinsPickDraw& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const SpinsPickList& list = SpinsPickOf(game);
    host::Scenes& scenes = LayoutScenes(game);
    const int layer = game.Layer("PICKBG");

    slot.DrawMovie("PickBackground", 0, 0, layer, 1, 1);
    if (slot.MovieIsDone("PickBackground")) slot.RewindMovie("PickBackground");
    const PickPlace meter = PlaceOf(scenes, "PICKGAME.FREE_GAMES_WON_METER");
    slot.DrawSprite("PickMeter", meter.x, meter.y, layer + 1, {}, nullptr, meter.scale, meter.scale);
    const PickPlace won = PlaceOf(scenes, "PICKGAME.FREE_GAMES_WON_TEXT");
    slot.DrawString("TotalFGAwardedFont", fmt::format("{}", list.SpinsWonSoFar), won.x, won.y, layer + 2, Align::Center, {}, won.scale,
                    won.scale);

    for (SpinsChoice& choice : QIM095Of(game).pList->choices) {
        if (choice.isPicked || list.PickingDone) {
            DrawRevealed(game, choice, choice.isPicked, layer);
            continue;
        }
        slot.DrawMovie("PickLoop", choice.anim.x, choice.anim.y, layer + 2, choice.anim.scale, choice.anim.scale);
        if (slot.MovieIsDone("PickLoop")) slot.RewindMovie("PickLoop");
    }
}

}  // namespace rw
