#pragma once

#include <map>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Screen.h"

namespace rw {

namespace host {
class Screen;
class StageEvaluator;
}  // namespace host

using host::Align;
using host::Color;
using host::Point;
using host::Rect;
using host::Rotation;
using host::Tint;
using host::Voice;

// What the longer draw calls may add at their end.
struct SpriteOptions {
    static constexpr bool omittable = true;
    // An entry of the render attributes.
    std::string_view renderKey;
    // The layout item that places and sizes the sprite.
    std::string_view widgetTag;
    Maybe<Rotation> rotation;
};

// What a movie draw may add at its end.
struct MovieOptions {
    static constexpr bool omittable = true;
    Maybe<Rotation> rotation;
    // The layout item that places and sizes the movie.
    std::string_view widgetTag;
    // An entry of the render attributes.
    std::string_view renderKey;
};

// What a text draw may add at its end.
struct StringOptions {
    static constexpr bool omittable = true;
    StringOptions() = default;
    StringOptions(std::string_view widgetTag, double spacing = 0) : widgetTag(widgetTag), spacing(spacing) {}
    StringOptions(const char* widgetTag) : widgetTag(widgetTag) {}
    StringOptions(const Rotation& rotation) : rotation(rotation) {}

    // The layout item that places the text.
    std::string_view widgetTag;
    // Pixels between letters; negative draws them closer.
    double spacing = 0;
    // The pivot is measured from the corner that the alignment puts at the point.
    Maybe<Rotation> rotation;
    // The older games' alignment text, which the host reads (host::StringDraw).
    std::string_view alignmentText;
};

struct Surface;

// The host's own bodies of the draws that a frame makes most ("Legacy/Surface" gives them): a surface that still has one of
// them, unwatched, calls it straight.
void HostDrawSprite(Surface& self, std::string_view name, double x, double y, int layer, const Tint& color, const Rect* source,
                    double scaleX, double scaleY, const SpriteOptions& options);
void HostDrawString(Surface& self, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
                    const Tint& color, std::optional<double> scaleX, std::optional<double> scaleY, const StringOptions& options);
bool HostDrawMovie(Surface& self, std::string_view name, double x, double y, int layer, double scaleX, double scaleY, const Tint& color,
                   const Rect* source, const MovieOptions& options);
bool HostMovieIsDone(Surface& self, std::string_view name);

// The drawing, movies and sound of one set of host assets: a stage's, the shared ones of `Slot`, or an extra screen's.
// Every member is a hook, since platform and publisher layers replace them; "Legacy/Surface" gives them the host's bodies.
struct Surface : Kind<Surface> {
    Surface(Game& game, host::Screen* screen) : Kind(game), screen(screen) {}

    // Null for a surface that the host does not have: its members then draw nothing and find nothing.
    host::Screen* screen;

    DIRECT_HOOK(DrawSprite, HostDrawSprite,
                void(std::string_view name, double x, double y, int layer, const Tint& color, const Rect* source, double scaleX,
                     double scaleY, const SpriteOptions& options));
    HOOK(SpriteExists, bool(std::string_view name));
    HOOK(GetSpriteWidth, double(std::string_view name));
    HOOK(GetSpriteHeight, double(std::string_view name));

    // The text may be a key of the string table.
    DIRECT_HOOK(DrawString, HostDrawString,
                void(std::string_view font, std::string_view text, double x, double y, int layer, Align alignment, const Tint& color,
                     std::optional<double> scaleX, std::optional<double> scaleY, const StringOptions& options));
    HOOK(DrawStringClipped, void(std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
                                 const Rect& clip, const Tint& color, const Tint& outline));
    HOOK(GetStringPixelWidth, double(std::string_view font, std::string_view text));
    HOOK(GetStringPixelHeight, double(std::string_view font, std::string_view text));
    // A number in a font, as the host writes it.
    HOOK(DrawNumber, void(std::string_view font, double number, double x, double y, int layer, Align alignment, const Tint& color,
                          std::optional<double> scaleX, std::optional<double> scaleY));
    HOOK(DrawLine, void(double x1, double y1, double x2, double y2, int layer, const Tint& color));
    HOOK(LoadLine, void(std::string_view name));
    // Later draws are cut to the rectangle; none ends the clip.
    HOOK(SetClipRect, void(const Rect* clip));
    HOOK(GetFullPathForId, std::string(std::string_view id));
    HOOK(FontExists, bool(std::string_view name));
    HOOK(SetVarValue, void(std::string_view variable, std::string_view text));

    // True while the movie plays.
    DIRECT_HOOK(DrawMovie, HostDrawMovie,
                bool(std::string_view name, double x, double y, int layer, double scaleX, double scaleY, const Tint& color,
                     const Rect* source, const MovieOptions& options));
    HOOK(MovieExists, bool(std::string_view name));
    DIRECT_HOOK(MovieIsDone, HostMovieIsDone, bool(std::string_view name));
    HOOK(RewindMovie, void(std::string_view name));
    HOOK(GetMovieTime, double(std::string_view name));
    HOOK(GetMovieDuration, double(std::string_view name));
    HOOK(GetMovieWidth, double(std::string_view name));
    HOOK(GetMovieHeight, double(std::string_view name));
    // A movie drawn at an opacity from 0 to 1, and one cut to a rectangle of its frame.
    HOOK(DrawMovieAlpha, bool(std::string_view name, double x, double y, int layer, double alpha, double scaleX, double scaleY));
    HOOK(DrawMovieRect, bool(std::string_view name, double x, double y, int layer, const Rect& source, double scaleX, double scaleY));
    HOOK(StopMovie, void(std::string_view name));
    HOOK(TogglePause, void(std::string_view name));
    HOOK(DrawAnimation, bool(std::string_view name, double x, double y, int layer, const Tint& color, double scaleX, double scaleY));
    HOOK(AnimationIsDone, bool(std::string_view name));
    HOOK(RewindAnimation, void(std::string_view name));
    HOOK(AnimatedFontIsDone, bool(std::string_view name));
    HOOK(RewindAnimatedFont, void(std::string_view name));

    // Option: empty, "loop", or "pan=<p>".
    HOOK(PlaySound, Voice(std::string_view name, std::optional<std::string_view> option));
    HOOK(StopSound, void(std::string_view name));
    HOOK(StopVoice, void(Voice voice));
    HOOK(StopAllSounds, void());
    // Every voice that plays now, whichever surface started it.
    HOOK(PlayingVoices, std::vector<Voice>());
    HOOK(ReloadSounds, void());
    HOOK(IsSoundPlaying, bool(std::string_view name));
    // Plays the sound unless it is playing already.
    void PlaySoundOnce(std::string_view name) {
        if (!IsSoundPlaying(name)) PlaySound(name);
    }
    HOOK(SoundExists, bool(std::string_view name));
    // Seconds, 0 when missing; the position in milliseconds.
    HOOK(GetSoundDuration, double(std::string_view name));
    HOOK(GetSoundPosition, double(std::string_view name));
    HOOK(SetSoundPosition, void(std::string_view name, double milliseconds));
    HOOK(SetSoundVolume, void(std::string_view name, double volume));
    HOOK(SetVoiceVolume, void(Voice voice, double volume));
    HOOK(SetSoundLoopPoints, void(Voice voice, double startMilliseconds, double endMilliseconds));
    // Empty where the host cannot pause a voice.
    HOOK(PauseSound, void(Voice voice, bool paused));
    HOOK(GetPauseSound, bool(Voice voice));

    // The host's render attribute of this key, if one was made; null otherwise, and on a surface that the host lacks.
    host::Material* FindRenderAttrs(std::string_view key) const { return screen ? screen->FindRenderAttrs(key) : nullptr; }

    // Components from 0 to 1.
    static Color GenerateColor(double alpha, double red, double green, double blue) { return {alpha, red, green, blue}; }
};

// `MainStage` and `BonusStage`: a stage's assets, and the reel, symbol and bet queries that "Legacy/MainStage" and
// "Legacy/BonusStage" forward to the host's evaluator and meta-game service. Symbols count from 0; reels, rows and stops from 1.
struct GameStage : Kind<GameStage, Surface> {
    GameStage(Game& game, host::Screen* screen, std::string_view name) : Kind(game, screen), name(name) {}

    // "Main" or "Bonus": the key of the stage's states, utility, results and layout.
    std::string name;
    std::string_view GetName() const { return name; }

    HOOK(GetBetMultiplier, double());
    HOOK(SetBetMultiplier, void(int option));
    HOOK(GetBetOption, double(int index));
    // The option in play, from 1: the one whose value is the multiplier; 1 when none is.
    HOOK(GetCurrentBetOption, int());
    HOOK(GetNumberOfBetOptions, int());
    HOOK(SetBetMultiplierLevel, void(int level));
    HOOK(GetBet, Money());
    HOOK(GetBaseBet, Money());
    // 1 is the highest.
    HOOK(GetBetLevel, int());
    HOOK(SetBaseBet, void(const Money& bet));
    HOOK(GetActivePaylines, int());
    HOOK(SetBetGroupPay, void(const Money& bet));
    HOOK(GetNumberOfBetLevels, int());
    HOOK(GetLinesInBetLevel, int(int level));
    HOOK(SetBetLevel, void(int level));

    HOOK(GetReelCount, int());
    HOOK(GetSegmentCount, int(int reel));
    HOOK(GetStopCount, int(int reel));
    HOOK(GetAuxStopCount, int(int strip, int reel));
    HOOK(GetSymbolFromReel, int(int reel, int stop));
    HOOK(GetSymbolFromAuxReel, int(int strip, int reel, int stop));
    HOOK(GetReelPicture, int(int act, int reel, int segment));
    HOOK(GetBasicSymbolType, int(int symbol));
    HOOK(GetSymbolQuantity, int(int symbol));
    HOOK(GetWildMultiple, int(int symbol));
    HOOK(GetSymbolName, std::string(int symbol));
    HOOK(CheckSymbolAttr, bool(int symbol, std::string_view attribute));
    // The position counts from 1; without one, the first symbol that has the attribute.
    HOOK(GetSymbolAtAttr, int(std::string_view attribute, std::optional<int> position));
    HOOK(GetSymbolAttr, std::string(int symbol));
    HOOK(GetBonusSymbol, int());
    HOOK(GetPay, Money(int symbol, int count, std::optional<int> payline));
    HOOK(RedoChoiceEvaluation, void(int act));
    HOOK(GetMathFlags, std::string());
    HOOK(GetPaylines, List<List<int>>());
    // One payline of the stage's set, from 1; its colour, from 0; the layer that the host draws them on from now on.
    HOOK(DrawPayline, void(int payline));
    HOOK(GetPaylineColor, Color(int index));
    // Reports a landed symbol to the host's sound events: the kind ("Symbol"), the symbol's name, a count and the sound that
    // tells of it; PlayEventSound then plays the host's pick of those reported since the last one.
    HOOK(ThrowEvent, void(std::string_view kind, std::string_view name, int count, std::string_view sound));
    HOOK(PlayEventSound, void());
    HOOK(SetPaylineDepth, void(int layer));
    // A pick's own assets: drawable from the first call until the second.
    HOOK(LoadPickAssets, void());
    HOOK(UnloadPickAssets, void());
    // The next language for this stage's assets alone.
    HOOK(SwitchLanguage, void());
    // The point at a fraction of a payline's length from its left end (index from 0), and a payline drawn through the shader
    // of a render attribute (see host::Drawing).
    HOOK(GetPaylineHead, Point(int index, double position));
    HOOK(DrawPaylineWithProps, void(int payline, std::string_view renderKey));
    // -1 when the strips have no replacement region.
    HOOK(GetStartingRegionIndex, int());
    // Null where the stage is evaluated elsewhere.
    HOOK(GetEvaluator, host::StageEvaluator*());

    // Asks the host for a spin; in the bonus, false when no free spin remains.
    HOOK(DoGame, bool());
    // The free spin being played, from 1; all the spins of the bonus; the most that it may reach.
    HOOK(spinsPlayed, int());
    // The bonus sets it to 0 as it is entered from the main stage.
    HOOK(SetSpinsPlayed, void(int spins));
    HOOK(totalSpins, int());
    HOOK(spinCap, int());
    // A layer may set the spins in all; totalSpins answers it from then on.
    HOOK(SetTotalSpins, void(int spins));
};

// Whether one of the first `active` paylines (rows from 1 per reel, as GetPaylines gives them) runs through every cell, reel
// from 1 to row from 0. A row of -1, or a reel beyond the payline's end, lies on no payline.
bool PaylineActive(const List<List<int>>& paylines, const std::map<int, int>& cells, int active);
// The same for one row per reel from the first, as anticipation builds them.
bool PaylineActive(const List<List<int>>& paylines, const List<int>& rows, int active);

// `Slot`: the game's shared assets, and the credits, experience, transitions and stage swaps that "Legacy/Slot" forwards.
struct SlotObject : Kind<SlotObject, Surface> {
    using Kind::Kind;

    HOOK(GetWindowRect, Rect());
    HOOK(GetCredits, Money());
    // A signed amount.
    HOOK(AddCredits, void(const Money& amount));
    HOOK(UpdateBankroll, void(std::string_view credits));
    HOOK(GetCreditsAsString, std::string());
    HOOK(GetPlayerLevel, int());
    HOOK(GetPlayerXP, Money());
    HOOK(GetLastPlayerLevelXP, Money());
    HOOK(GetNextPlayerLevelXP, Money());
    HOOK(GetGameLevel, int());
    HOOK(GetGameXP, Money());
    HOOK(GetLastGameLevelXP, Money());
    HOOK(GetNextGameLevelXP, Money());
    HOOK(GetNumberOfBetOptions, int());
    HOOK(GetBetOption, double(int option));
    // Runs the host's transition of that name.
    HOOK(StartTransition, void(std::string_view target));
    // The next language for one stage's assets alone ("Main" or "Bonus"), or for the shared ones alone.
    HOOK(SwitchStageLanguage, void(std::string_view stage));
    HOOK(SwitchSlotLanguage, void());
    // Tells the presentation bridge when the bonus ends, then has the host swap stages.
    HOOK(SwapStages, void());
    // Has the host apply the act's transition triggers (the free spins it awards) before a swap.
    HOOK(ProcessTransitionTriggers, void());
    // The host's maximum-bet feature.
    HOOK(ToggleFeature, void(bool on));
    // Whether the game is busy, an analytics event, and the coin store, on store builds.
    HOOK(SetBusyState, void(bool busy));
    HOOK(SetInBonus, void(bool inBonus));
    HOOK(EnableNavBar, void(bool enabled));
    HOOK(ShowWidget, void(std::string_view widget, bool shown));
    HOOK(EnableWidget, void(std::string_view widget, bool enabled));
    HOOK(LogAnalyticsEvent, void(std::string_view event));
    HOOK(OpenCoinStore, void());
    // Store builds' social services: a post of the bet played on a stage, whether to ask for a rating, the rating prompt, and
    // the host's own interface bars.
    HOOK(ImplicitShare, void(const Money& bet, std::string_view stage));
    HOOK(ShouldWeRate, bool());
    HOOK(RateMyApp, void());
    HOOK(ShowUIBars, void(bool shown));
    // Exact arithmetic for layers that work in texts: "+", "-", "*", "/", "%"; and "<", "<=", ">", ">=", "==", "~=".
    HOOK(PreciseOp, Money(const Money& a, std::string_view operation, const Money& b));
    HOOK(PreciseCompare, bool(const Money& a, std::string_view comparison, const Money& b));
};

// `Input`: keys and mouse buttons, by the codes of "Library/KeyCodes".
struct InputObject : Kind<InputObject> {
    using Kind::Kind;

    HOOK(GetKey, bool(int key));
    HOOK(GetBufferedKey, bool(int key));
    HOOK(GetMouseButton, bool(int button));
    HOOK(GetBufferedMouseButton, bool(int button));
    HOOK(GetMouseButtonReleased, bool(int button));
    HOOK(GetMouseCoords, Point());
};

}  // namespace rw
