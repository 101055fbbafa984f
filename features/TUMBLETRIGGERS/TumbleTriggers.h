#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/Library/ShadowState.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "features/TUMBLING/Tumbling.h"

// The tumble-trigger add-on: activators on the spinning reels turn a paid spin into a cascade. They play their movies over a
// rumble, turn into the wild, every symbol with the exploding attribute blows up, and the host's further acts tumble in.
namespace rw {

// The add-on's configuration, from GAME_FEATURE.TUMBLE_TRIGGERS_CONFIG; a key that the tag lacks is absent.
struct TumbleTriggers {
    Maybe<int> ActivatorSymbol;
    Maybe<std::string> ExplodingSymbolAttrId;
    bool ShowDim = false;
    bool IsSequential = false;
    // Kept as the layout has it; explosions take their oversize switch from PRESENTATION.EXPLODE.
    bool ExplodeOversized = false;
    Maybe<double> SequenceTimer;
    List<int> SymbolSoundThresholds;
    Maybe<double> DimTimer;
    List<int> ActivatorReels;
    List<std::string> ActivatorNames;
    Maybe<double> ExplodeTransformEndTimer;
    std::string ExplodeTierSound = "RoyalExplodeTier";
    Maybe<double> IntroStartTimer;
    Maybe<std::string> CharacterIdleMovie;
};

// `game.Ext<TumbleTriggersConfig>()`: made as the add-on loads unless a layer has made it first.
struct TumbleTriggersConfig {
    Maybe<TumbleTriggers> table;
};
TumbleTriggers& MakeTumbleTriggers(Game& game);
// The record; an Error before the add-on has made it.
TumbleTriggers& TriggersOf(Game& game);
// Reads a value that the add-on needs, or fails naming its layout key.
template <class T>
const T& Needed(const std::optional<T>& value, std::string_view key) {
    if (!value) Fail("GAME_FEATURE.TUMBLE_TRIGGERS_CONFIG has no {}", key);
    return *value;
}

// Whether the cell's visible symbol carries the exploding attribute, or is an activator.
bool ExplodesAt(Game& game, int reel, int segment);
bool ActivatorAt(Game& game, int reel, int segment);
// The cell becomes the wild, symbol 0.
void TurnIntoWild(Game& game, int reel, int segment);
// The stage's background scale, which the character movies are drawn at.
host::Point StageScaleOf(Game& game);
// The "ReelFade" sprite over the reel strip, at this alpha.
void DrawReelFade(Game& game, double alpha);

// `DrawCharacterIdle` of each stage utility: the idle character shows.
struct CharacterIdleFlag : Extension<StageUtility> {
    bool DrawCharacterIdle = false;
};
bool& DrawCharacterIdle(Game& game);

// A cell still to explode, or whose explosion has started.
struct ExplodeCell {
    int reel = 1, segment = 1;
    // Empty where no numbered movie was given.
    std::string movieName;
};

// The add-on's members of the explode state.
struct TriggerExplode : Extension<Explode> {
    bool slammed = false;
    std::string tieredExplodeSound;
    bool PlayedRumbleSound = false;
    Maybe<double> dimTimerStart;
    List<ExplodeCell> SymbolsToExplode;
    List<ExplodeCell> ExplodedSymbols;
    std::set<std::string, std::less<>> MoviesToRewind;

    HOOK(DrawSymbolStaticsOverDim, void());
    HOOK(GetExplodeSound, std::string(int symbol));
    // Each true on a frame on which no explosion plays.
    HOOK(ExplodeSymbolsSequential, bool());
    HOOK(ExplodeSymbols, bool());
    HOOK(HandleRumble, void());
    // True once the outro is done.
    HOOK(HandleRumbleOutro, bool());
    HOOK(FadeDimIn, void());
    HOOK(CheckActivators, void());
    HOOK(RefreshTimer, void());
};
TriggerExplode& TriggerExplodeOf(Game& game);

// "explodeIntro": the activators play their movies over the rumble while the reels dim.
struct ExplodeIntro : Kind<ExplodeIntro, InsertedState> {
    ExplodeIntro(Game& game, std::string_view name) : Kind(game, name) {}

    double DimStartTime = 0;
    double dimTimer = 0;
    std::map<std::string, int, std::less<>> MovieIncrements;
    std::set<std::string, std::less<>> MoviesToRewind;

    // True once every activator's movie has ended.
    HOOK(AnimateSymbols, bool());
    HOOK(FadeDimIn, void());
    // "" for a reel that holds no activator.
    HOOK(GetAnimateMovie, std::string(int reel));
};

// "explodeTransform": the activators play their transform movies and become the wild.
struct ExplodeTransform : Kind<ExplodeTransform, InsertedState> {
    ExplodeTransform(Game& game, std::string_view name) : Kind(game, name) {}

    double StartTime = 0;

    // With `force`, every remaining activator turns at once. True once none is left.
    HOOK(TransformSymbols, bool(std::optional<bool> force));
    HOOK(GetTransformMovie, std::string(int reel));
};

// The add-on's members of the spin state.
struct TriggerSpin : Extension<Spin> {
    // The spinner of the next act: the tumbler while acts follow, else the standard reels.
    HOOK(DetermineSpinnerType, void());
};

// `SmartSoundName` of the standard spinner: "BonusStop" or "SpecialStop", as the last anticipation pass chose.
struct TriggerSmartSounds : Extension<StandardSpinner> {
    std::string SmartSoundName = "BonusStop";
};

// The activator pass of the anticipation: reels that can bring an activator, the count that triggers, its threshold offset.
struct FeatureSymbols : Extension<IntelliSymbols> {
    List<std::string> FeatureSymbolByReel{"0", "1", "0", "1", "0"};
    int FeatureThreshold = 2;
    int FeatureThresholdOffset = 0;
};

}  // namespace rw
