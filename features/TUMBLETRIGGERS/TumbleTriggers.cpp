// The add-on's configuration, which a game may have made before the add-on loads, and its shared helpers.
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A list key may hold one value without braces.
const List<Tree>& ItemsOf(const Tree& config, std::string_view key, List<Tree>& single) {
    // A bare value is wrapped in the caller's list, so 3 without braces reads as {3}. The result
    // may refer to that list, which must outlive it and must not be refilled while the result is
    // in use.
    const Tree& value = config.At(key);
    if (value.IsAbsent() || value.IsTable()) return config.Items(key);
    single = {value};
    return single;
}

std::optional<std::string> TextOf(const Tree& config, std::string_view key) {
    const Tree& value = config.Find(key);
    if (value.IsAbsent()) return std::nullopt;
    // A name written as a number in the layout is still accepted, so 7 becomes "7".
    if (value.IsNumber()) return std::string(NumberText(value.Number()));
    return std::string(value.Text());
}

void OnStageStart(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    // The wrapped start runs first, so the flags set below have the last word. Both stages' flags
    // are set here, though only the main utility's start is wrapped.
    previous(self);
    Game& game = self.game;
    game.MainUtility->Ext<CharacterIdleFlag>().DrawCharacterIdle = true;
    game.BonusUtility->Ext<CharacterIdleFlag>().DrawCharacterIdle = true;
}

void Load(Game& game) {
    // These modules load before the configuration is made below, so their own Load must not call
    // TriggersOf unless a game has made the table already.
    game.Load({"MainStates/MainExplodeIntro", "MainStates/MainExplodeTransform", "CharacterIdle"});
    MakeTumbleTriggers(game);
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Debug->Flags.TraceStateMachine = true;
    game.MainUtility->OnStageStart.Wrap(OnStageStart);
}

const Module module{"TumbleTriggers", Load};

}  // namespace

TumbleTriggers& MakeTumbleTriggers(Game& game) {
    std::optional<TumbleTriggers>& table = game.Ext<TumbleTriggersConfig>().table;
    // A table that exists is returned as it is and the layout tag is not read, so values set by a
    // game survive.
    if (table) return *table;
    const Tree config = ConvertTableTypes(LayoutScenes(game).GetTagAsTable("GAME_FEATURE.TUMBLE_TRIGGERS_CONFIG"));
    // Filled apart and moved into place at the end, so a failure while reading leaves no
    // half-filled table behind for TriggersOf to return.
    TumbleTriggers made;
    if (const auto symbol = config.FindNumber("ACTIVATOR_SYMBOL")) made.ActivatorSymbol = static_cast<int>(*symbol);
    made.ExplodingSymbolAttrId = TextOf(config, "EXPLODING_SYMBOL_ATTR");
    made.ShowDim = config.IsTrue("SHOW_DIM");
    made.IsSequential = config.IsTrue("SEQUENTIAL");
    made.ExplodeOversized = config.IsTrue("OVERSIZE");
    made.SequenceTimer = config.FindNumber("SEQUENCE_TIME");
    made.DimTimer = config.FindNumber("DIM_TIME");
    made.ExplodeTransformEndTimer = config.FindNumber("EXPLODE_TRANSFORM_END_TIME");
    made.IntroStartTimer = config.FindNumber("TRIGGER_INTRO_START_TIMER");
    made.CharacterIdleMovie = TextOf(config, "CHARACTER_IDLE.MOVIE");
    List<Tree> single;
    for (const Tree& count : ItemsOf(config, "SYMBOL_EXPLODE_THRESHOLDS", single)) made.SymbolSoundThresholds.push_back(count.Int());
    // Reels and names pair by position: with reels {2, 4} and names {"A", "B"}, reel 4 takes "B".
    // Leaving out an entry in one list shifts the pairs after it.
    for (const Tree& reel : ItemsOf(config, "ACTIVATOR_REELS", single)) made.ActivatorReels.push_back(reel.Int());
    for (const Tree& name : ItemsOf(config, "ACTIVATOR_SYMBOL_NAMES", single)) made.ActivatorNames.push_back(std::string(name.Text()));
    return table.emplace(std::move(made));
}

TumbleTriggers& TriggersOf(Game& game) {
    std::optional<TumbleTriggers>& table = game.Ext<TumbleTriggersConfig>().table;
    if (!table) Fail("the tumble triggers' configuration has not been made");
    return *table;
}

bool ExplodesAt(Game& game, int reel, int segment) {
    // The attribute is needed even for a cell that would not explode, so a missing key fails on
    // the first cell asked about.
    const std::string& attribute = Needed(TriggersOf(game).ExplodingSymbolAttrId, "EXPLODING_SYMBOL_ATTR");
    return game.Stage->CheckSymbolAttr(game.Utility().VisibleSymbols[reel][segment], attribute);
}

bool ActivatorAt(Game& game, int reel, int segment) {
    return game.Stage->CheckSymbolAttr(game.Utility().VisibleSymbols[reel][segment], "Activator");
}

void TurnIntoWild(Game& game, int reel, int segment) {
    constexpr int wild = 0;
    StageUtility& utility = game.Utility();
    // The cell's attributes and the visible symbol are separate records and change together.
    // ActivatorAt and ExplodesAt read only the visible one, so updating the cell alone would leave
    // it an activator to them.
    SymbolCell& cell = utility.SymbolAttr()[reel][segment];
    cell.index = wild;
    cell.name = game.Stage->GetSymbolName(wild);
    utility.VisibleSymbols[reel][segment] = wild;
}

host::Point StageScaleOf(Game& game) {
    const Settings& settings = *game.Settings2;
    // Without a configured scale the movies are drawn at their own size.
    const Point scale = settings.scale ? settings.scale->For(game.StageName()) : Point{1, 1};
    return {scale.x, scale.y};
}

void DrawReelFade(Game& game, double alpha) {
    const Point& start = game.Settings2->reelStripStart;
    game.Stage->DrawSprite("ReelFade", start.x, start.y, game.Layer("ReelFade"), Surface::GenerateColor(alpha, 1, 1, 1), nullptr, 1, 1, {});
}

bool& DrawCharacterIdle(Game& game) {
    // The flag belongs to the current stage's utility and is returned by reference, so callers can
    // switch it as well as read it.
    return game.Utility().Ext<CharacterIdleFlag>().DrawCharacterIdle;
}

TriggerExplode& TriggerExplodeOf(Game& game) {
    Explode* const explode = StageExplode(game);
    // Failing here lets callers use the reference without a null test of their own.
    if (!explode) Fail("the stage has no \"explode\" state");
    return explode->Ext<TriggerExplode>();
}

}  // namespace rw
