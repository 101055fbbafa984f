#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw::host {

// Colour components from 0 to 1, in the host's order.
struct Color {
    double alpha = 1, red = 1, green = 1, blue = 1;
    bool operator==(const Color&) const = default;
};
// No colour draws the asset untinted.
using Tint = std::optional<Color>;

// In pixels of the source image before scaling.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// An angle in radians, clockwise on the screen, about a pivot in the asset's pixels before scaling: the pivot lands on the
// point of the draw call and the asset turns about it. A host may fail to turn by exactly half a turn, so callers avoid it.
struct Rotation {
    double rotation = 0, pivotX = 0, pivotY = 0;
    bool operator==(const Rotation&) const = default;
};

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Design-screen pixels from the top left, y downward; a larger layer draws over a smaller one.
struct Placement {
    double x = 0, y = 0;
    int layer = 0;
    double scaleX = 1, scaleY = 1;
};

struct SpriteDraw : Placement {
    Tint color;
    std::optional<Rect> source;
    // An entry of the render attributes, or empty.
    std::string_view renderKey;
    // The layout item that places and sizes the sprite, or empty.
    std::string_view widgetTag;
    std::optional<Rotation> rotation;
};

// A host render object that tilts and scales, as one tile, everything drawn with its render key inside its area.
struct TileMapper {
    double x = 0, y = 0, width = 0, height = 0;
    int rows = 1, columns = 1;
    double xangle = 0, yangle = 0, xgap = 0, ygap = 0, xscale = 1, yscale = 1;
    bool draw3D = false;
    // How far the extruded copy stands out.
    double extrudeX = 0, extrudeY = 0, extrudeZ = 0;
};

struct MovieDraw : Placement {
    Tint color;
    std::optional<Rect> source;
    std::optional<Rotation> rotation;
    // The layout item that places and sizes the movie, or empty.
    std::string_view widgetTag;
    // An entry of the render attributes, or empty: a movie drawn with a mapper's key renders through it, as a sprite does.
    std::string_view renderKey;
};

// Center centres a text across its point; VCenter centres it down as well.
enum class Align { Left, Center, Right, VCenter };

struct StringDraw : Placement {
    Align alignment = Align::Left;
    Tint color;
    std::string_view widgetTag;
    // With a clip, what lies outside it is not drawn, and `outline` colours the edge of the glyphs.
    std::optional<Rect> clip;
    Tint outline;
    // Pixels added between letters; negative draws them closer.
    double spacing = 0;
    // The pivot is measured from the corner that the alignment puts at the point.
    std::optional<Rotation> rotation;
    // The alignment as older games write it, or empty: a word ("left", "center", "right" or "vcenter"), the colour as
    // 0xAARRGGBB and four numbers whose meaning is the host's own. `alignment` and `color` say the same where the host reads
    // less of it.
    std::string_view alignmentText;
};

// A playing sound; 0 is none.
struct Voice {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

// A shader that the host compiled, with parameters that the game sets.
class Material {
public:
    virtual void PSSetFloat(double value, std::string_view parameter) = 0;
    virtual void PSSetFloat4(double a, double b, double c, double d, std::string_view parameter) = 0;
    virtual void PSSetTexture(std::string_view texture, int slot) = 0;
    // The last argument is the host's own switch; the game passes false. A shader without such a parameter ignores it.
    virtual void PSSetFloat3(double, double, double, std::string_view, bool) {}

protected:
    ~Material() = default;
};

// Immediate mode: a draw call shows the asset for this frame only, and a movie advances only while it is drawn.
class Drawing {
public:
    virtual void DrawSprite(std::string_view name, const SpriteDraw& draw) = 0;
    virtual bool SpriteExists(std::string_view name) = 0;
    virtual double GetSpriteWidth(std::string_view name) = 0;
    virtual double GetSpriteHeight(std::string_view name) = 0;

    // The text may be a key of the string table, whose variables SetVarValue fills.
    virtual void DrawString(std::string_view font, std::string_view text, const StringDraw& draw) = 0;
    virtual double GetStringPixelWidth(std::string_view font, std::string_view text) = 0;
    virtual bool FontExists(std::string_view name) = 0;
    virtual void SetVarValue(std::string_view variable, std::string_view text) = 0;

    // The stage's paylines: one drawn in its own look on the payline layer (numbers from 1), and its colour (from 0).
    virtual void DrawPayline(int) {}
    virtual Color GetPaylineColor(int) { return {}; }
    // The layer that the stage's paylines draw on from now on, until it is set again.
    virtual void SetPaylineDepth(int) {}
    // A pick's own assets are loaded on request, and drawable only until they are released.
    virtual void LoadPickAssets() {}
    virtual void UnloadPickAssets() {}
    // The point at a fraction of a payline's length from its left end (index from 0); and the payline (from 1) drawn through
    // the shader of a render attribute, whose "shadelen" (upper end, lower end, direction) says which part shows, as fractions
    // of its length, and which end leads (1 the upper, moving right; 0 the lower, moving left). A host without shaded
    // paylines draws the whole line plainly, and a host that knows no such point answers one that is not a number.
    virtual Point GetPaylineHead(int, double) {
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    }
    virtual void DrawPaylineWithProps(int payline, std::string_view) { DrawPayline(payline); }

    // The render attribute of this key, made for a shader on first use; null when the host has no such shader.
    virtual Material* RenderAttrs(std::string_view key, std::string_view shader) = 0;
    // The render attribute of this key if one was made, else null; it makes none.
    virtual Material* FindRenderAttrs(std::string_view) { return nullptr; }
    // Sprites drawn with this render attribute are bent by the host's wheel mapper of these six numbers; a host without
    // mappers draws them straight.
    virtual void SetWheelMapper(std::string_view, const std::array<double, 6>&) {}
    // The same for a tile mapper, set again whenever its angles or scales change.
    virtual void SetTileMapper(std::string_view, const TileMapper&) {}

    // A host that has no text height of its own answers the font's line height through this default.
    virtual double GetStringPixelHeight(std::string_view font, std::string_view text) { return text.empty() || !FontExists(font) ? 0 : 1; }
    // Not every host draws lines or clips; those that do not ignore these.
    virtual void DrawLine(double, double, double, double, int, const Tint&) {}
    virtual void LoadLine(std::string_view) {}
    // Later draws are cut to the rectangle; none ends the clip.
    virtual void SetClipRect(const std::optional<Rect>&) {}
    // The file behind an asset id, or empty.
    virtual std::string GetFullPathForId(std::string_view) { return {}; }

protected:
    ~Drawing() = default;
};

class Movies {
public:
    // True while the movie plays; false once it has ended, or when there is none.
    virtual bool DrawMovie(std::string_view name, const MovieDraw& draw) = 0;
    virtual bool MovieExists(std::string_view name) = 0;
    // True once played to its end, until RewindMovie; always true for a movie that the host lacks, which has nothing to play.
    virtual bool MovieIsDone(std::string_view name) = 0;
    virtual void RewindMovie(std::string_view name) = 0;
    virtual double GetMovieTime(std::string_view name) = 0;
    virtual double GetMovieDuration(std::string_view name) = 0;
    virtual double GetMovieWidth(std::string_view name) = 0;
    virtual double GetMovieHeight(std::string_view name) = 0;

    virtual bool DrawAnimation(std::string_view name, const MovieDraw& draw) = 0;
    // As MovieIsDone: true for an animation that the host lacks.
    virtual bool AnimationIsDone(std::string_view name) = 0;
    virtual void RewindAnimation(std::string_view name) = 0;

    // Stops a movie where it is, so that it is done; TogglePause holds it at its frame or lets it run on.
    virtual void StopMovie(std::string_view name) = 0;
    virtual void TogglePause(std::string_view name) = 0;
    // A font whose glyphs are movies.
    virtual bool AnimatedFontIsDone(std::string_view) { return true; }
    virtual void RewindAnimatedFont(std::string_view) {}

protected:
    ~Movies() = default;
};

class Sound {
public:
    // Option: empty, "loop", or "pan=<p>" with p from -1 (left) to 1 (right).
    virtual Voice PlaySound(std::string_view name, std::string_view option = {}) = 0;
    virtual void StopSound(std::string_view name) = 0;
    virtual void StopVoice(Voice voice) = 0;
    virtual void StopAllSounds() = 0;
    // Every voice that plays now, in the order they started: the host mixes the sounds of all its screens as one, so the
    // voices of other screens are among them, and StopVoice on this screen stops any of them.
    virtual std::vector<Voice> PlayingVoices() = 0;
    virtual bool IsSoundPlaying(std::string_view name) = 0;
    virtual bool SoundExists(std::string_view name) = 0;
    // Seconds; 0 when there is no such sound.
    virtual double GetSoundDuration(std::string_view name) = 0;
    // Milliseconds.
    virtual double GetSoundPosition(std::string_view name) = 0;
    virtual void SetSoundPosition(std::string_view name, double milliseconds) = 0;
    virtual void SetSoundVolume(std::string_view name, double volume) = 0;
    virtual void SetVoiceVolume(Voice voice, double volume) = 0;
    virtual void SetSoundLoopPoints(Voice voice, double startMilliseconds, double endMilliseconds) = 0;
    virtual void ReloadSounds() {}
    // Symbol sound events: the game reports what landed (the kind, such as "Symbol", the symbol's name, a count, and the sound
    // that tells of it), then asks for one sound, which the host picks among the events reported since the last ask. A host
    // without event sounds ignores both.
    virtual void ThrowEvent(std::string_view, std::string_view, int, std::string_view) {}
    virtual void PlayEventSound() {}
    // Not every host can pause a voice.
    virtual bool CanPauseSound() const { return false; }
    virtual void PauseSound(Voice, bool) {}
    virtual bool GetPauseSound(Voice) { return false; }

protected:
    ~Sound() = default;
};

// A stage's own assets, the game's shared ones, or an extra screen's: each finds a name among its own.
class Screen : public Drawing, public Movies, public Sound {
public:
    // Counts the changes to what the screen answers about its assets: which sprites, fonts, movies and sounds exist, and
    // their sizes and durations. While the count stays, the game may keep those answers; a host whose assets change (a
    // pick's loaded or released, a reload) counts each change.
    virtual std::uint64_t AssetGeneration() = 0;

protected:
    ~Screen() = default;
};

}  // namespace rw::host
