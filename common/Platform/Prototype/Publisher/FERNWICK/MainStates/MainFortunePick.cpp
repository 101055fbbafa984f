// The key-and-chest pick: the player drags each key onto a chest; key k always shows the act's k-th option, the chest only
// where. Then the rest of the chests open, the credits roll up, and the chests' feature spins are queued.
#include <algorithm>

#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

// Runs the pick in two states, fortunePick and fortunePickRollup, over one FortunePick record.
// PrepareRendering builds chests and keys from the act; the keys' events then reach OnKeyActive
// and OnChestSelected, which decodes an option into the chest's result. Once as many chests are
// opened as there are keys and the reveal sounds have ended, Picking moves on to the rollup. That
// state fills the other chests, pays the win, and RollupNext queues the spins and chooses between
// the first feature and the stakes. Both states draw through CommonRender, which also advances the
// chests' reveals.
constexpr int MostKeys = 4;
// The least time the rollup state stays up, so the opened chests can be seen even when there is no
// win to roll.
constexpr double RollupSeconds = 3;

FortunePick& Pick(Game& game) {
    return game.Ext<FortunePick>();
}

List<double> Numbers(const Tree& list) {
    List<double> numbers;
    for (const Tree& item : list.Items()) numbers.push_back(item.Number());
    return numbers;
}

// The chest's value as it stands once its burst has played.
long long SettledValue(const Chest& chest) {
    // DrawOpened multiplies the stored value when the burst ends, so the factor is applied here
    // only before that. A value of 5 with multiplier 2 gives 10 either way.
    const PickResult& result = *chest.pickResults;
    return result.multiplier > 1 && !chest.burstDone ? result.value * result.multiplier : result.value;
}

// Decodes an option number into a colour and a reward. With a colorOffest of 1000, option 2300 has
// colour 3 and a rest of 300, and the rest is then looked up in the ascending limits of
// featureOffset. A key is given only for a chest the player opened.
std::optional<PickResult> ProcessResult(Game& game, double option, std::optional<int> key) {
    const FortunePick& pick = Pick(game);
    PickResult result;
    result.color = static_cast<int>(std::floor(option / pick.colorOffest)) + 1;
    const double rest = option - (result.color - 1) * pick.colorOffest;
    // The multiplier applies only where the key's number equals the colour: key 3 on a colour 3
    // result has it, key 2 does not.
    result.multiplier = key && *key == result.color ? static_cast<int>(pick.multiplier) : 1;
    for (int band = 1; band <= pick.featureOffset.size(); ++band) {
        // Limits are inclusive: with limits 200 and 400, a rest of 200 is still in band 1 and 201
        // falls in band 2.
        if (rest > pick.featureOffset[band]) continue;
        if (band == 1) {
            // The first band is credits, paid as the rest itself; priority 0 keeps it out of the
            // spin queue.
            result.value = static_cast<long long>(rest);
            result.priority = 0;
        } else {
            result.priority = static_cast<int>(pick.priority.ValueOr(band, 0));
            // The distance above the previous limit counts sets of spins: a rest of 203 over a
            // limit of 200, at 5 spins a set, gives 15. A priority without an entry gives 0 spins.
            result.value = static_cast<long long>((rest - pick.featureOffset[band - 1]) * pick.numSpinsPerSet.ValueOr(result.priority, 0));
            result.featureName = pick.featureName.ValueOr(band - 1, "");
        }
        return result;
    }
    // Above every band: the chest shows nothing won.
    return result;
}

const Act& CurrentAct(Game& game) {
    return game.CurrentAct();
}

// Rebuilds both lists from the current act, so results of an earlier pick are dropped along with
// their chests. It must run before OnStateStart, which goes by the number of keys.
void PrepareRendering(FortuneState& self) {
    Game& game = self.game;
    FortunePick& pick = Pick(game);
    const Act& act = CurrentAct(game);
    pick.keys.clear();
    pick.chests.clear();
    const Tree chests = game.LYT.Section("FEATURE.PICK_BONUS_CHOICES");
    for (int i = 1; i <= act.optionsList.size(); ++i) {
        game.Print("Options List: {}", act.optionsList[i]);
        // One chest stands for each option, at the numbered place in the layout, and starts
        // without a result, which marks it as closed.
        pick.chests.push_back({.x = chests.Number(Cat("PICK", i, ".X")),
                               .y = chests.Number(Cat("PICK", i, ".Y")),
                               .width = chests.Number("WIDTH"),
                               .height = chests.Number("HEIGHT")});
    }
    const Tree keys = game.LYT.Section("FEATURE.PICK_KEYS");
    // Each key shows its own option and needs a chest to open: a key beyond the options could never be used.
    const int count = std::min({act.pickedList.size(), act.optionsList.size(), MostKeys});
    // With three picks and six options there are three keys; the cap of MostKeys matches the event
    // handlers that Load registers.
    for (int i = 1; i <= count; ++i) {
        const Area home{keys.Number(Cat("KEY", i, ".X")), keys.Number(Cat("KEY", i, ".Y")), keys.Number("WIDTH"), keys.Number("HEIGHT")};
        const Ref<UIDraggable> key =
            NewUIDraggable(game, i, home, {.Disabled = "", .Idle = Cat("PBKey", i), .Active = Cat("PBKeyActive", i)});
        // The callbacks look the chests up by index at each call and hold no pointer into the
        // list, so it may be rebuilt or grow.
        key->TargetCount = [](UIDraggable& widget) { return Pick(widget.game).chests.size(); };
        key->TargetArea = [](UIDraggable& widget, int target) {
            const Chest& chest = Pick(widget.game).chests[target];
            return Area{chest.x, chest.y, chest.width, chest.height};
        };
        // A result marks the chest as taken, and the drop then passes over it.
        key->TargetTaken = [](UIDraggable& widget, int target) { return Pick(widget.game).chests[target].pickResults.has_value(); };
        pick.keys.push_back(key);
    }
}

void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    FortunePick& pick = Pick(game);
    pick.numOfPicked = 0;
    GameStage& stage = *game.Stage;
    stage.RewindMovie("ChestLoop");
    stage.RewindMovie("Burst");
    for (int i = 1; i <= pick.keys.size(); ++i) {
        // A reveal movie exists per colour and key; with three keys this rewinds nine, so none
        // starts at its last frame.
        for (int j = 1; j <= pick.keys.size(); ++j) stage.RewindMovie(Cat("ChestReveal", i, "Key", j));
        stage.RewindMovie(Cat("PBKeyActive", i));
    }
    stage.PlaySound("PBUnderscore", "loop");
}

void OnKeyActive(Game& game, const EventArgs& event) {
    const int lifted = event.p1.Int();
    // Only one key can be in hand. A key dropped beside the chests stays lifted, so the others
    // stay disabled until it opens a chest.
    for (const Ref<UIDraggable>& key : Pick(game).keys)
        if (key->Index != lifted) key->Enabled = false;
    game.Stage->PlaySound("KeyShimmerLoop", "loop");
}

void OnChestSelected(Game& game, const EventArgs& event) {
    const int key = event.p1.Int(), chestIndex = event.p2.Int();
    FortunePick& pick = Pick(game);
    GameStage& stage = *game.Stage;
    stage.StopSound("KeyShimmerLoop");
    Chest* const chest = pick.chests.Find(chestIndex);
    const Act& act = CurrentAct(game);
    // A chest that is unknown or already open, or a key without an option, changes nothing and
    // isn't counted.
    if (!chest || chest->pickResults || !act.optionsList.Has(key)) return;
    // The option goes by the key and not by the chest: key 2 shows option 2 wherever it is
    // dropped.
    chest->pickResults = pick.ProcessResult(act.optionsList[key], key);
    // Picking compares this count with the number of keys to know when the pick is over.
    ++pick.numOfPicked;
    chest->keyIndex = key;
    stage.PlaySound("PickReveal");
    // All chests share one Burst movie. Left at its end, it would count as done at once and the
    // next multiplier would be applied without its animation.
    stage.RewindMovie("Burst");
    stage.RewindMovie(Cat("ChestReveal", chest->pickResults->color, "Key", key));
    // The key just used was hidden before the event was raised, so it stays disabled while the
    // remaining keys can be lifted again.
    for (const Ref<UIDraggable>& each : pick.keys)
        if (each->Visible && !each->Enabled) each->Enabled = true;
}

// The result's priority selects picture and font, 0 being credits; the suffix tells opened chests
// from the dimmed rest. The chest must have a result.
void DrawValue(GameStage& stage, const Chest& chest, std::string_view suffix, int layer, const Tree& offsets) {
    const PickResult& result = *chest.pickResults;
    stage.DrawSprite(Cat("PBRevealType", result.priority, suffix), chest.x + offsets.Number("REVEAL_TYPE_OFFSET.X"),
                     chest.y + offsets.Number("REVEAL_TYPE_OFFSET.Y"), layer, std::nullopt, nullptr, 1, 1);
    stage.DrawString(Cat("PBRevealFont", result.priority, suffix), fmt::format("{}", result.value),
                     chest.x + offsets.Number("REVEAL_FONT_OFFSET.X"), chest.y + offsets.Number("REVEAL_FONT_OFFSET.Y"), layer,
                     Align::Center, std::nullopt, 1, 1);
}

// Plays an opened chest through its stages: the reveal movie, then the lit colour, then the burst
// if a multiplier applies. Progress is kept in the chest, so the stages advance only while it is
// being drawn.
void DrawOpened(Game& game, Chest& chest, const Tree& offsets) {
    GameStage& stage = *game.Stage;
    PickResult& result = *chest.pickResults;
    const int key = *chest.keyIndex;
    if (!chest.revealDone) {
        // Zero means not started; the clock runs from the first frame in which the chest is drawn
        // open.
        if (chest.revealTimer == 0) chest.revealTimer = game.Now();
        const std::string movie = Cat("ChestReveal", result.color, "Key", key);
        stage.DrawMovie(movie, chest.x, chest.y, 5, 1, 1, std::nullopt, nullptr);
        if (stage.MovieIsDone(movie)) chest.revealDone = true;
    } else {
        stage.DrawSprite(Cat("ChestColor", result.color, "_Lit"), chest.x, chest.y, 4, std::nullopt, nullptr, 1, 1);
        if (result.multiplier > 1 && !chest.burstDone) {
            stage.DrawMovie("Burst", chest.x, chest.y, 7, 1, 1, std::nullopt, nullptr);
            if (!stage.IsSoundPlaying("Burst")) stage.PlaySound("Burst");
            if (stage.MovieIsDone("Burst")) {
                chest.burstDone = true;
                // The value is changed in place, once, together with burstDone. SettledValue
                // relies on the two changing together.
                result.value *= result.multiplier;
            }
        }
    }
    // The value waits for its own timer and not for the movie's end, so it may appear while the
    // reveal still plays.
    if (game.Now() - chest.revealTimer > offsets.Number("REVEAL_FONT_TIMER")) DrawValue(stage, chest, "_Lit", 5, offsets);
    stage.DrawSprite(Cat("PBKey", key), chest.x + offsets.Number("KEY_REVEALED_OFFSET.X"),
                     chest.y + offsets.Number("KEY_REVEALED_OFFSET.Y"), 5, std::nullopt, nullptr, 0.66, 0.66);
}

void DrawPicks(Game& game) {
    GameStage& stage = *game.Stage;
    FortunePick& pick = Pick(game);
    const Tree offsets = game.LYT.Section("FEATURE.FORTUNE_PICK");
    for (Chest& chest : pick.chests) {
        // A chest has three looks: closed without a result, opened when it also has a key, and
        // dimmed when FillUnchosenOptions gave it a result without one.
        if (!chest.pickResults) {
            stage.DrawMovie("ChestLoop", chest.x, chest.y, 3, 1, 1, std::nullopt, nullptr);
            if (stage.MovieIsDone("ChestLoop")) stage.RewindMovie("ChestLoop");
        } else if (chest.keyIndex) {
            DrawOpened(game, chest, offsets);
        } else {
            stage.DrawSprite(Cat("ChestColor", chest.pickResults->color, "_Dim"), chest.x, chest.y, 4, std::nullopt, nullptr, 1, 1);
            DrawValue(stage, chest, "_Dim", 4, offsets);
        }
    }
    for (const Ref<UIDraggable>& key : pick.keys) {
        const std::string& asset = key->StateAsset;
        if (asset.empty()) continue;
        // The asset's name may belong to a movie or a sprite, so the movie is tried first and
        // looped by hand.
        if (stage.MovieExists(asset)) {
            // Taking off the grab offset keeps the key under the pointer where it was taken:
            // grabbed at x 120 with its home at 100, it is drawn at 100 and not at 120.
            stage.DrawMovie(asset, key->Pos.x - key->ClickOffset.x, key->Pos.y - key->ClickOffset.y, 3, 1, 1, std::nullopt, nullptr);
            if (stage.MovieIsDone(asset)) stage.RewindMovie(asset);
        } else if (stage.SpriteExists(asset)) {
            stage.DrawSprite(asset, key->Pos.x, key->Pos.y, 3, std::nullopt, nullptr, 1, 1);
        }
    }
}

void CommonRender(Game& game) {
    // Input and interface are updated inside the drawing, so a state that calls this should do so
    // once a frame.
    game.Platform->Input->Update();
    game.Platform->UI->Update();
    game.Platform->UI->Ext<PrototypeUI>().DrawMeterPanel();
    Pick(game).DrawPicks();
    GameStage& stage = *game.Stage;
    // The background is issued after the chests but on layer 1, while chests and keys use layer 3
    // and above.
    for (const std::string_view sprite : {"PBBackground", "PBBackgroundTop", "PBMessageTop"})
        stage.DrawSprite(sprite, 0, 0, 1, std::nullopt, nullptr, 1, 1);
    const int quistrel = game.Layer("Quistrel");
    stage.DrawSprite("QuistrelBG", 0, 0, quistrel, std::nullopt, nullptr, 1, 1);
    const std::string& message = FernwickUIOf(game).QuistrelSprite;
    if (!message.empty()) game.Slot->DrawSprite(message, 0, 0, quistrel, std::nullopt, nullptr, 1, 1);
}

void UpdatePicks(FortuneState& self) {
    Game& game = self.game;
    InputObject& input = *game.Input;
    const Point pointer = input.GetMouseCoords();
    const bool held = input.GetMouseButton(MOUSE_LEFT), released = input.GetMouseButtonReleased(MOUSE_LEFT);
    // A key's drop may change the list of keys that its handlers see.
    const List<Ref<UIDraggable>> keys = Pick(game).keys;
    for (const Ref<UIDraggable>& key : keys)
        if (key->Visible) key->Update(pointer, held, released);
}

bool IsRevealing(FortuneState& self) {
    Game& game = self.game;
    // The reveal is timed by its sounds, not its movies, so a burst may still be unfinished when
    // the rollup begins.
    return game.Stage->IsSoundPlaying("PickReveal") || game.Stage->IsSoundPlaying("Burst");
}

Ref<State> Picking(FortuneState& self) {
    Game& game = self.game;
    FortunePick& pick = Pick(game);
    pick.CommonRender();
    // An act that yields no keys goes straight on, since 0 is not less than 0. Otherwise "invalid"
    // is handed on for as long as picks remain or sounds play.
    if (pick.numOfPicked < pick.keys.size()) {
        self.UpdatePicks();
        return self.DeriveNextState("invalid");
    }
    return self.DeriveNextState(self.IsRevealing() ? "invalid" : "fortunePickRollup");
}

void TransitionCallback(FortuneState& self) {
    Pick(self.game).CommonRender();
}

// The chests that no key opened show the options after the keys' options, in chest order.
void FillUnchosenOptions(FortuneState& self) {
    Game& game = self.game;
    FortunePick& pick = Pick(game);
    const Act& act = CurrentAct(game);
    // The options up to the number of keys belong to the keys. With three keys and six options,
    // the closed chests take 4, 5 and 6.
    int option = pick.keys.size();
    for (Chest& chest : pick.chests) {
        if (chest.pickResults) continue;
        if (!act.optionsList.Has(++option)) break;
        // Without a key the multiplier stays 1, so these chests show their plain value.
        chest.pickResults = pick.ProcessResult(act.optionsList[option], std::nullopt);
    }
}

void RollupStart(FortuneState& self, State*) {
    Game& game = self.game;
    self.timer = game.Now();
    self.FillUnchosenOptions();
    const Money win = CurrentAct(game).win;
    if (win > 0) {
        StageUtility& main = *game.MainUtility;
        main.winMeter = win;
        // The whole win is credited at the start and the rollup follows it, so entering this state
        // twice for one act would pay twice.
        main.credits += main.winMeter;
        game.RollupPlayer->Start(main.winMeter, game.Utility().GetBet(), std::nullopt);
    }
}

// The spins of the chests that keys opened, by priority: the lower plays first.
void AddFortuneSpinsFromPick(FortuneState& self) {
    Game& game = self.game;
    FortunePick& pick = Pick(game);
    // Priority 0 is credits and is left out; with four bands in the list, priorities 1 to 3 are
    // gathered.
    for (int priority = 1; priority <= pick.priority.size() - 1; ++priority) {
        long long spins = 0;
        // Chests of the same priority are summed: one with 5 spins and one with 3 doubled give a
        // single batch of 11. The dimmed chests have no key and don't count.
        for (const Chest& chest : pick.chests)
            if (chest.keyIndex && chest.pickResults && chest.pickResults->priority == priority) spins += SettledValue(chest);
        Fortune(game).AddFortuneSpins(pick.featureName.ValueOr(priority, ""), static_cast<int>(spins));
    }
}

std::string RollupNext(FortuneState& self) {
    Game& game = self.game;
    const FortuneAct* const awarded = CurrentAct(game).FindExt<FortuneAct>();
    if (awarded && awarded->RespinsAwarded) {
        self.AddFortuneSpinsFromPick();
        FortuneSpin& fortune = game.Ext<FortuneSpin>();
        // No chest that a key opened gave spins: nothing to play, back to the stakes.
        if (!fortune.queuedSpin.empty()) {
            // The act moves on before the transition is requested, because GoToFeatureTransition
            // consults the current act for its default.
            ++game.Utility().CurrentAct;
            fortune.currentFeature = fortune.queuedSpin.front().featureName;
            return Fortune(game).GoToFeatureTransition("spin", fortune.currentFeature, std::nullopt);
        }
    }
    return Fortune(game).GoToFeatureTransition("fortuneSpinPickStake", "FortunePickStake", std::nullopt);
}

Ref<State> RollingUp(FortuneState& self) {
    Game& game = self.game;
    Pick(game).CommonRender();
    game.RollupPlayer->Update();
    // Both conditions must hold: the meter has stopped and the minimum time is over.
    // DetermineNextState queues spins and advances the act, so it may be called only in the frame
    // that leaves the state.
    if (!game.RollupPlayer->IsRollingUp() && game.Now() - self.timer > RollupSeconds)
        return self.DeriveNextState(self.DetermineNextState());
    return self.DeriveNextState("invalid");
}

void RollupEnd(FortuneState& self, State*) {
    // The loop was started by the picking state and plays on through the rollup, so it is stopped
    // here.
    self.game.Stage->StopSound("PBUnderscore");
}

void Load(Game& game) {
    FortunePick& pick = Pick(game);
    const Tree layout = game.LYT.Find("FEATURE.FORTUNE_PICK");
    pick.featureName.clear();
    for (const Tree& name : layout.Items("FEATURE_NAME")) pick.featureName.push_back(std::string(name.Text()));
    pick.featureOffset = Numbers(layout.At("FEATURE_OFFSET"));
    pick.priority = Numbers(layout.At("FEATURE_PRIORITY"));
    // The fallback of 1 keeps ProcessResult from dividing by zero when the layout has no entry.
    pick.colorOffest = layout.Number("COLOR_OFFSET", 1);
    pick.multiplier = layout.Number("MULTIPLIER", 1);
    pick.numSpinsPerSet = Numbers(layout.At("NUM_SPINS_PER_SET"));
    pick.keys.clear();
    pick.chests.clear();
    pick.numOfPicked = 0;
    pick.CommonRender = CommonRender;
    pick.DrawPicks = DrawPicks;
    pick.ProcessResult = ProcessResult;

    const Ref<FortuneState> picking = AddFortuneState(game, "fortunePick");
    picking->PrepareRendering = PrepareRendering;
    picking->OnStateStart = OnStateStart;
    picking->exec = Picking;
    picking->TransitionCallback = TransitionCallback;
    picking->UpdatePicks = UpdatePicks;
    picking->OnKeyActive = OnKeyActive;
    picking->OnChestSelected = OnChestSelected;
    picking->IsRevealing = IsRevealing;
    // Keys are made anew for each pick, but their event names depend only on the index, so one
    // registration per index at load serves all of them.
    for (int key = 1; key <= MostKeys; ++key) {
        game.Event->Register(Cat("DraggableActived:", key), picking->OnKeyActive);
        game.Event->Register(Cat("TargetPicked:", key), picking->OnChestSelected);
    }

    const Ref<FortuneState> rollup = AddFortuneState(game, "fortunePickRollup");
    rollup->OnStateStart = RollupStart;
    rollup->exec = RollingUp;
    rollup->DetermineNextState = RollupNext;
    rollup->FillUnchosenOptions = FillUnchosenOptions;
    rollup->AddFortuneSpinsFromPick = AddFortuneSpinsFromPick;
    rollup->OnStateEnd = RollupEnd;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortunePick", Load};

}  // namespace
}  // namespace rw
