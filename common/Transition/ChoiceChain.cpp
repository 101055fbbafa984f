// The player's choice goes to the host, which may rewrite the main stage's results while it answers; the chain holds a copy
// and puts it back. A host that reports the request failed gives the choice back to the player. One that does not answer
// within the family's limit is asked again for the same choice: its answer to the first request may still come, and must
// not be taken for the answer to another choice, so the choice stays made. The host is expected to answer only the latest
// of the requests sent: the flag it clears does not say which request it answers.
#include "common/Transition/ChoiceChain.h"

#include <utility>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {
namespace {

// The main stage's results and act number as the intro found them, until the host has answered.
struct HeldResults {
    Maybe<host::StageResult> TableHolder;
    Maybe<int> act;
};

// The loop's part of the family's chain.
struct ChoiceLoop {
    std::vector<Area> (*areas)(Game& game) = SettingsChoiceAreas;
    bool chooseOnRelease = false;
    void (*onChosen)(Game& game) = nullptr;
    void (*onSent)(Game& game) = nullptr;
    void (*onAnswer)(Game& game) = nullptr;
    bool keepAnswer = false;
    bool (*keepsAnswer)(Game& game) = nullptr;
    bool edgesInside = false;
    bool everyAreaHolding = false;
};

// The name of the game's choice loop.
struct ChoiceLoopName {
    std::string name = "PickLoop";
};

// The intro's part.
struct ChoiceIntro {
    bool holdAct = true;
    void (*onSetup)(Game& game) = nullptr;
    void (*onIntroStart)(Game& game) = nullptr;
};

bool Inside(const Area& area, const Point& point, bool edgesInside) {
    if (edgesInside) return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y && point.y <= area.y + area.height;
    return point.x > area.x && point.x < area.x + area.width && point.y > area.y && point.y < area.y + area.height;
}

State* ChoiceLoopState(Game& game) {
    return game.TransitionStates.Find(game.Ext<ChoiceLoopName>().name).get();
}

void HoldResults(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    const ChoiceIntro& intro = self.Ext<ChoiceIntro>();
    if (intro.onSetup) intro.onSetup(game);
    previous(self, from);
    HeldResults& held = game.Ext<HeldResults>();
    held.TableHolder = game.CurrentResult();
    held.act.reset();
    if (intro.holdAct) held.act = game.Utility().CurrentAct;
    game.MainUtility->pickChoice = 0;
    if (intro.onIntroStart) intro.onIntroStart(game);
}

// Once the host has answered, the main stage's results are the triggering spin's again; runs once for each pick, whether
// the answer comes in a later frame or within the request itself.
void TakeAnswer(Game& game, const ChoiceLoop& loop) {
    HeldResults& held = game.Ext<HeldResults>();
    if (game.WAIT_FOR_SERVER_RESPONSE || game.MainUtility->pickChoice == 0 || !held.TableHolder) return;
    const bool keep = loop.keepAnswer || (loop.keepsAnswer && loop.keepsAnswer(game));
    if (keep)
        held.TableHolder.reset();
    else
        game.GameResults["Main"] = *std::exchange(held.TableHolder, std::nullopt);
    if (held.act && !keep) game.MainUtility->CurrentAct = *std::exchange(held.act, std::nullopt);
    if (loop.onAnswer) loop.onAnswer(game);
}

bool RequestFailed(const Game& game) {
    const std::optional<std::string>& error = game.SERVER_ERROR_MESSAGE;
    return error && !error->empty() && *error != "RELEASE MODE ERROR. IGNORE";
}

void Send(Game& game, const ChoiceLoop& loop, int choice) {
    game.WAIT_FOR_SERVER_RESPONSE = true;
    game.SERVER_ERROR_MESSAGE.reset();
    game.host.evaluator->DoPickProcess(choice);
    if (loop.onSent) loop.onSent(game);
}

// A failed request chose nothing: the player may choose again, and the held results stay held. An answer that has not come
// is waited for, however long it takes.
void RecoverLostRequest(Game& game) {
    int& choice = game.MainUtility->pickChoice;
    if (choice == 0 || game.WAIT_FOR_SERVER_RESPONSE || !RequestFailed(game)) return;
    game.SERVER_ERROR_MESSAGE.reset();
    choice = 0;
}

Ref<State> ChoiceFrame(Previous<&State::exec> previous, State& self) {
    const ChoiceLoop& loop = self.Ext<ChoiceLoop>();
    RecoverLostRequest(self.game);
    TakeAnswer(self.game, loop);
    return previous(self);
}

// While the loop waits for a choice, its areas.
std::vector<Area> OfferChoices(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    if (!InChoiceLoop(game) || game.MainUtility->pickChoice != 0) return targets;
    for (Area& area : ChoiceLoopState(game)->Ext<ChoiceLoop>().areas(game)) targets.push_back(std::move(area));
    return targets;
}

// The options whose areas hold the press (or the release), in order: the first alone, or every one where the loop takes
// them all; none for a press outside them. A release is tested with the layers' button test, which also shows each area
// tested where the click areas are drawn; a press is read once for all the areas, since the host hands each press out only
// once.
std::vector<int> PressedOptions(Game& game, const ChoiceLoop& loop) {
    std::vector<int> options;
    if (!loop.chooseOnRelease && !game.Input->GetBufferedMouseButton(MOUSE_LEFT)) return options;
    const std::vector<Area> areas = loop.areas(game);
    const Point pointer = loop.chooseOnRelease ? Point{} : game.Input->GetMouseCoords();
    for (std::size_t option = 0; option < areas.size(); ++option) {
        const bool holds = loop.chooseOnRelease ? game.ButtonPressed(&areas[option]) : Inside(areas[option], pointer, loop.edgesInside);
        if (!holds) continue;
        options.push_back(static_cast<int>(option) + 1);
        if (!loop.everyAreaHolding) break;
    }
    return options;
}

double OffsetX(Game& game) {
    return game.Settings2->transitionOffset.x;
}

double OffsetY(Game& game) {
    return game.Settings2->transitionOffset.y;
}

}  // namespace

bool InChoiceLoop(Game& game) {
    State* const loop = ChoiceLoopState(game);
    return loop && game.CurrentState().get() == loop;
}

std::vector<Area> SettingsChoiceAreas(Game& game) {
    std::vector<Area> areas;
    for (const ChoiceArea& area : game.Settings2->Ext<ChoiceSettings>().PickActivator)
        areas.push_back({.x = area.left, .y = area.top, .width = area.Width(), .height = area.Height()});
    return areas;
}

namespace {

ChoiceArea SceneChoiceArea(host::Scenes& scenes, std::string_view tag) {
    ChoiceArea area;
    area.left = scenes.GetSceneFloat(tag, "LEFT");
    area.right = scenes.GetSceneFloat(tag, "RIGHT");
    area.top = scenes.GetSceneFloat(tag, "TOP");
    area.bottom = scenes.GetSceneFloat(tag, "BOTTOM");
    return area;
}

}  // namespace

List<ChoiceArea> SceneChoiceAreas(host::Scenes& scenes, std::initializer_list<std::string_view> tags) {
    List<ChoiceArea> areas;
    for (const std::string_view tag : tags) areas.push_back(SceneChoiceArea(scenes, tag));
    return areas;
}

List<ChoiceArea> PickChoiceAreas(host::Scenes& scenes, int count) {
    List<ChoiceArea> areas;
    for (int choice = 1; choice <= count; ++choice) {
        const std::string tag = Cat("PICK_CHOICE_", choice);
        ChoiceArea& area = areas.push_back(SceneChoiceArea(scenes, tag));
        area.alpha = scenes.GetSceneFloat(tag, "ALPHA");
    }
    return areas;
}

List<ChoiceArea> PickChoicePositions(host::Scenes& scenes, int count) {
    List<ChoiceArea> areas;
    for (int choice = 1; choice <= count; ++choice) {
        const std::string tag = Cat("PICK_CHOICE_", choice);
        ChoiceArea& area = areas.push_back({});
        area.left = scenes.GetSceneX(tag, "LEFT");
        area.right = scenes.GetSceneX(tag, "RIGHT");
        area.top = scenes.GetSceneY(tag, "TOP");
        area.bottom = scenes.GetSceneY(tag, "BOTTOM");
    }
    return areas;
}

// Neither the spin key nor a plain click ends the loop: only a choice that the host has answered. One touch sends one
// request for each area chosen.
bool ChooseArea(TransitionState& self) {
    Game& game = self.game;
    const ChoiceLoop& loop = self.Ext<ChoiceLoop>();
    int& choice = game.MainUtility->pickChoice;
    if (choice == 0) {
        const std::vector<int> options = PressedOptions(game, loop);
        for (const int option : options) {
            game.WAIT_FOR_SERVER_RESPONSE = true;
            choice = option;
            if (loop.onChosen) loop.onChosen(game);
            Send(game, loop, option);
        }
        if (!options.empty()) {
            // A host that answers within the request: the results come back before the loop ends, as they would later.
            RecoverLostRequest(game);
            TakeAnswer(game, loop);
        }
    }
    return !game.WAIT_FOR_SERVER_RESPONSE && choice != 0;
}

std::string WithChoice(Game& game, std::string_view asset) {
    return Cat(asset, game.MainUtility->pickChoice);
}

void BuildChoiceChain(Game& game, const ChoiceChainAssets& assets) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const auto placed = [&](const Ref<Component>& movie) {
        return assets.atTransitionOffset ? t.Position(movie, PointValues{OffsetX, OffsetY}, {}, {}) : movie;
    };
    const Ref<TransitionState> intro =
        t.New({placed(t.Movie(assets.introMovie)), t.Sound(assets.introSound)}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({placed(t.Movie(assets.loopMovie, assets.loopMovieLoops)), t.Sound(assets.loopSound, true)},
                                            (*when.Acknowledge)(), std::nullopt);
    const Components revealed{t.Movie(assets.revealMovie),
                              assets.revealSoundEndures ? t.EnduringSound(assets.revealSound) : t.Sound(assets.revealSound)};
    const Ref<TransitionState> reveal =
        assets.revealLeadsTo
            ? t.New(revealed, when.AssetComplete(1), std::nullopt)
            : t.IntoBonus(revealed, when.AssetComplete(1),
                          when.TimeElapsed(assets.swapAfter.value_or(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0))));
    if (assets.revealLeadsTo) reveal->NextState = *assets.revealLeadsTo;
    intro->Ext<ChoiceIntro>() = {.holdAct = assets.holdAct, .onSetup = assets.onSetup, .onIntroStart = assets.onIntroStart};
    intro->OnStateStart.Wrap(HoldResults);
    loop->Ext<ChoiceLoop>() = {.areas = assets.areas ? assets.areas : SettingsChoiceAreas,
                               .chooseOnRelease = assets.chooseOnRelease,
                               .onChosen = assets.onChosen,
                               .onSent = assets.onSent,
                               .onAnswer = assets.onAnswer,
                               .keepAnswer = assets.keepAnswer,
                               .keepsAnswer = assets.keepsAnswer,
                               .edgesInside = assets.edgesInside,
                               .everyAreaHolding = assets.everyAreaHolding};
    game.Ext<ChoiceLoopName>().name = assets.loopName;
    loop->Acknowledge = ChooseArea;
    loop->exec.Wrap(ChoiceFrame);
    intro->Chain(loop->Chain(*reveal));
    game.PickTargets.Wrap(OfferChoices);
    for (const auto& [name, state] : {std::pair{assets.introName, intro}, {assets.loopName, loop}, {assets.revealName, reveal}}) {
        state->Name = name;
        game.TransitionStates[name] = state;
    }
}

void EnduringIntroSound(Game& game, std::string sound, std::string_view intro) {
    constexpr int IntroSound = 2;
    game.TransitionStates.Slot<TransitionState>(intro)->Components[IntroSound] =
        Owned<Component>(game.Transition->EnduringSound(std::move(sound)));
}

}  // namespace rw
