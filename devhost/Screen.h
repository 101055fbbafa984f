#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "core/Tree.h"
#include "devhost/Config.h"
#include "host/Screen.h"

namespace rw::dev {

// One draw call of a frame, as the window paints it and the digest counts it.
struct DrawCall {
    // A box is the host's own: a plain rectangle of its size in its colour, such as a menu's panel.
    enum class Kind { Sprite, Movie, String, Line, Box };
    Kind kind = Kind::Sprite;
    std::string screen, name, text;
    host::Placement place;
    host::Tint color, outline;
    std::optional<host::Rect> source, clip;
    // The entry of the render attributes that a sprite or movie is drawn with (a shader's look), or empty.
    std::string renderKey;
    host::Align alignment = host::Align::Left;
    // The asset's size before scaling, and for a movie how far it has played, from 0 to 1.
    double width = 0, height = 0, progress = 0;
    double movieTime = 0;
    // The corners of a line, in screen pixels; for a shaded line, its opacity at each of them, from 0 to 1.
    std::vector<host::Point> points;
    std::optional<host::Rotation> rotation;
    std::vector<double> shade;
    // The declaration that the screen found for the name, under its assets of that generation: a frame draws mostly what
    // the one before drew, in the same order, and a record that draws the same kind, screen and name again keeps it.
    const AssetDecl* declared = nullptr;
    std::uint64_t declaredGeneration = 0;
    // The recorder's number of the screen that made the record in place, whose name `screen` holds; 0 for any other record.
    int screenNumber = 0;
};

// A frame's draw calls. A cleared list keeps its records, strings and lists with their room, so that the next frame's calls
// fill them again without allocating.
class DrawList {
public:
    using value_type = DrawCall;
    using iterator = std::vector<DrawCall>::iterator;
    using const_iterator = std::vector<DrawCall>::const_iterator;

    iterator begin() { return calls_.begin(); }
    iterator end() { return calls_.begin() + static_cast<std::ptrdiff_t>(size_); }
    const_iterator begin() const { return calls_.begin(); }
    const_iterator end() const { return calls_.begin() + static_cast<std::ptrdiff_t>(size_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    DrawCall& operator[](std::size_t index) { return calls_[index]; }
    const DrawCall& operator[](std::size_t index) const { return calls_[index]; }
    const DrawCall& at(std::size_t index) const;
    const DrawCall& front() const { return at(0); }
    const DrawCall& back() const { return at(size_ - 1); }
    // A record at the end of the list, of this kind, screen (by the recorder's number of it and its name), name and text,
    // the rest as a fresh call's but for the declaration, which it keeps where it was of this kind, screen and name before,
    // and for the values that every screen's draw fills in: place, colour, size and rotation. It is made in line in the
    // screens' draws, its only callers (Screen.cpp), so that what a draw fills in is written once.
    [[gnu::always_inline]] inline DrawCall& Add(DrawCall::Kind kind, int screenNumber, std::string_view screen, std::string_view name,
                                                std::string_view text);
    DrawCall& Add(DrawCall&& call);
    // Takes back the last record added.
    void DropLast() { --size_; }

private:
    std::vector<DrawCall> calls_;
    // The records in use, and those made, which a frame with no more calls than the one before keeps.
    std::size_t size_ = 0, made_ = 0;
};

// What all screens share: the frame's time, its draw calls, and the digest and trace of every draw and sound call.
class DevScreen;

class Recorder {
public:
    int frame = 0;
    double now = 0, delta = 0;
    // The host mixes the sounds of all its screens as one: voices are numbered across the screens, and a voice answers to
    // its number whichever screen is asked, as a shared-surface voice that a stage stops. Each names the screen that plays it.
    int nextVoice = 1;
    std::map<int, DevScreen*> voiceScreens;
    // A mixer's channels: a voice started while all play takes the channel of the one that started first.
    static constexpr std::size_t voiceLimit = 64;
    DrawList draws;
    std::function<void(const std::string&)> trace;
    // The draw calls go into the trace too. A reader of the states, events and sounds alone leaves them out: their text is
    // most of a trace's cost.
    bool traceDraws = true;
    // False for a host that draws nothing: screens still run their movies' and sounds' clocks, but record no call.
    bool recording = true;
    // A draw call with a number that is not finite, as text; the first one only.
    std::optional<std::string> nonFinite;
    // For bad-input tests: the number that spoils every answer of the named host call, or none for the host's own answer.
    std::function<std::optional<double>(std::string_view call)> spoil;
    // The layout's depth of the banners, and what the game drew there that the screen declares no asset for, each once, as
    // screen and name: a banner missing from the configuration, which the window would show as nothing.
    std::optional<int> bannerLayer;
    std::vector<std::pair<std::string, std::string>> undeclaredBanners;
    void Undeclared(std::string_view screen, std::string_view name, int layer);

    void Draw(DrawCall call);
    // Each screen's number, for the records that it makes in place.
    int NumberScreen() { return ++screens_; }
    // A draw call made in place, for the calls of every frame: Next gives the record, whose other values the caller fills in
    // (place, colour, size and rotation always) before it hands it to Record, with no other call between. In line in the
    // screens' draws, as DrawList::Add.
    [[gnu::always_inline]] inline DrawCall& Next(DrawCall::Kind kind, int screenNumber, std::string_view screen, std::string_view name,
                                                 std::string_view text = {});
    void Record(const DrawCall& call);
    void Sound(std::string_view screen, std::string_view line);
    // The sound call's line made in place: "screen.line" with the line formatted, as Sound takes it.
    template <class... Args>
    void Sound(std::string_view screen, fmt::format_string<Args...> format, Args&&... args) {
        if (!recording) return;
        fmt::memory_buffer text;
        text.append(screen);
        text.push_back('.');
        fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
        Heard(std::string_view(text.data(), text.size()));
    }
    void Line(std::string_view kind, std::string_view text);
    std::uint64_t Digest() const { return digest_; }
    void BeginFrame(int number, double time, double elapsed);

private:
    static std::string Describe(const DrawCall& call);
    void Heard(std::string_view text);
    std::uint64_t digest_ = 14695981039346656037ull;
    int screens_ = 0;
};

// A screen of the development host: only declared assets exist. Movies advance by the frame's time while drawn, and
// sounds play silently for their declared durations.
class DevScreen final : public host::Screen {
public:
    DevScreen(std::string name, const std::vector<AssetDecl>& assets, const std::vector<std::string>& symbols, Recorder& recorder);
    ~DevScreen();

    const std::string& name() const { return name_; }
    // The text of a variable that SetVarValue set.
    const std::map<std::string, std::string, std::less<>>& variables() const { return variables_; }
    // Touch and web builds draw font tags and sprites at (0, 0) for the layout to place, and write keys of the host's text
    // tables, whose variables any screen sets: the host's live layout and its shared variables. Both outlive the screen.
    void Attach(const Tree& layout, std::map<std::string, std::string, std::less<>>& textVariables);
    // The text that the host shows for a key of its text tables, with the variables filled in; other texts as they are. A
    // sentence lasts until the next is made.
    std::string_view Localise(std::string_view text) const;

    std::uint64_t AssetGeneration() override { return assetGeneration_; }
    void DrawSprite(std::string_view name, const host::SpriteDraw& draw) override;
    bool SpriteExists(std::string_view name) override;
    double GetSpriteWidth(std::string_view name) override;
    double GetSpriteHeight(std::string_view name) override;
    void DrawString(std::string_view font, std::string_view text, const host::StringDraw& draw) override;
    double GetStringPixelWidth(std::string_view font, std::string_view text) override;
    bool FontExists(std::string_view name) override;
    void SetVarValue(std::string_view variable, std::string_view text) override;
    host::Material* RenderAttrs(std::string_view key, std::string_view shader) override;
    host::Material* FindRenderAttrs(std::string_view key) override;
    // The host bends nothing: what its wheel mapper draws is squeezed into the screen about the mapper's centre line.
    void SetWheelMapper(std::string_view key, const std::array<double, 6>& numbers) override;

    bool DrawMovie(std::string_view name, const host::MovieDraw& draw) override;
    bool MovieExists(std::string_view name) override;
    bool MovieIsDone(std::string_view name) override;
    void RewindMovie(std::string_view name) override;
    double GetMovieTime(std::string_view name) override;
    double GetMovieDuration(std::string_view name) override;
    double GetMovieWidth(std::string_view name) override;
    double GetMovieHeight(std::string_view name) override;
    bool DrawAnimation(std::string_view name, const host::MovieDraw& draw) override;
    void DrawPayline(int payline) override;
    void SetPaylineDepth(int layer) override { paylineLayer_ = layer; }
    void LoadPickAssets() override;
    void UnloadPickAssets() override;
    // The point at a fraction of the line's length, held to its ends; and the part of the line that the render attribute's
    // "shadelen" shows, brightest at its leading end and fading by the glow exponent to the least opacity (the first and third
    // of the shader's "constants") at the other; the whole line plainly without that parameter.
    host::Point GetPaylineHead(int index, double position) override;
    void DrawPaylineWithProps(int payline, std::string_view renderKey) override;

    // Where a payline runs and on which layer, unless the game has set the layer; a screen without it draws no paylines.
    struct PaylinePath {
        std::vector<host::Point> points;
        int layer = 0;
    };
    std::function<std::optional<PaylinePath>(int payline)> paylinePath;
    bool AnimationIsDone(std::string_view name) override;
    void RewindAnimation(std::string_view name) override;
    void StopMovie(std::string_view name) override;
    void TogglePause(std::string_view name) override;

    host::Voice PlaySound(std::string_view name, std::string_view option) override;
    void StopSound(std::string_view name) override;
    void StopVoice(host::Voice voice) override;
    std::vector<host::Voice> PlayingVoices() override;
    void StopAllSounds() override;
    bool IsSoundPlaying(std::string_view name) override;
    bool SoundExists(std::string_view name) override;
    double GetSoundDuration(std::string_view name) override;
    double GetSoundPosition(std::string_view name) override;
    void SetSoundPosition(std::string_view name, double milliseconds) override;
    void SetSoundVolume(std::string_view name, double volume) override;
    void SetVoiceVolume(host::Voice voice, double volume) override;
    void SetSoundLoopPoints(host::Voice voice, double startMilliseconds, double endMilliseconds) override;
    // Of the events thrown since the last pick, the sound with the greatest count in all that the screen has, the first
    // thrown of equals; every event is forgotten at the pick, whether a sound played or not.
    void ThrowEvent(std::string_view kind, std::string_view name, int count, std::string_view sound) override;
    void PlayEventSound() override;
    bool CanPauseSound() const override { return true; }
    void PauseSound(host::Voice voice, bool paused) override;
    bool GetPauseSound(host::Voice voice) override;

    // Font texts are measured alike headless and in the window: half the font's height a character.
    static constexpr double DefaultFontHeight = 32;
    static double FontHeight(const AssetDecl& font);
    static double StringWidth(const AssetDecl& font, std::size_t characters);

private:
    // A rewound movie keeps its entry as it was before it was first drawn, so that replaying it allocates nothing.
    struct Movie {
        double time = 0;
        int lastFrame = -1;
        bool paused = false, started = false;
    };
    struct Voice {
        std::string name;
        // The clock when the sound was at position 0, and where a pause held it.
        double start = 0, pausedAt = 0;
        bool loop = false, paused = false;
        double loopStart = 0, loopEnd = 0;
    };
    class Material;

    // What the screen knows of a name of one kind: its declaration, and for a declared movie the clock that it keeps.
    struct Answer {
        const AssetDecl* asset = nullptr;
        Movie* clock = nullptr;
    };
    const AssetDecl* Find(AssetDecl::Kind kind, std::string_view name) const { return Ask(kind, name).asset; }
    // The declaration of a record's name, which the record keeps while the screen's assets stay as they were.
    const AssetDecl* Declared(DrawCall& call, AssetDecl::Kind kind) const {
        if (!call.declared || call.declaredGeneration != assetGeneration_)
            call.declared = Find(kind, call.name), call.declaredGeneration = assetGeneration_;
        return call.declared;
    }
    Answer& Ask(AssetDecl::Kind kind, std::string_view name) const;
    Answer& Learn(AssetDecl::Kind kind, std::string_view name) const;
    // The declared movie's clock, made the first time that it is asked for: a movie that has none plays as one not yet drawn.
    Movie& Clock(Answer& movie, std::string_view name) { return movie.clock ? *movie.clock : MakeClock(movie, name); }
    Movie& MakeClock(Answer& movie, std::string_view name);
    bool Advance(std::string_view name, const host::MovieDraw& draw, std::string_view what);
    void RecordMovie(std::string_view name, const host::MovieDraw& draw, std::string_view what, const AssetDecl& declared,
                     const Movie& movie);
    void RecordString(std::string_view font, std::string_view text, const host::StringDraw& draw);
    bool Playing(const Voice& voice) const;
    double Position(const Voice& voice) const;
    // The voice of that number, on whichever screen plays it; null once it has ended or been stopped.
    Voice* FindVoice(host::Voice voice);
    // Forgets the voices of this screen that `forget` picks, here and in the host's list.
    void ForgetVoices(const std::function<bool(const Voice&)>& forget);

    std::string name_;
    const int number_;
    std::vector<AssetDecl> assets_;
    // What Ask answered for one kind of asset, by name. Asset names are asked for some twenty times a frame: open addressing
    // over a hash of the length and of the first, middle and last eight characters, whose slots keep the hash, so that a
    // look-up reads a name only where the hashes agree, and neither divides nor follows a list.
    class Answers {
    public:
        // The answer remembered for the name, or null where the name was not asked for.
        Answer* Find(std::string_view name);
        Answer& Remember(std::string_view name, const AssetDecl* asset);
        // Forgets every answer, keeping the room.
        void Clear();

    private:
        struct Slot {
            std::uint64_t hash = 0;
            std::string name;
            Answer answer;
            bool used = false;
        };
        Answer& Place(std::uint64_t hash, std::string name, Answer answer);

        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };
    mutable Answers found_[4];
    // The sentence with the variables' texts in it, in place of the last; apart, so that Localise, asked of every string
    // drawn, stays in line.
    [[gnu::noinline]] std::string_view Sentence(std::string_view sentence) const;
    // The last sentence that Localise made.
    mutable std::string sentence_;
    Recorder& recorder_;
    // The render attribute of the wheel mapper, and its six numbers.
    std::string wheelKey_;
    std::array<double, 6> wheel_{};
    // What a draw with a render key looks like through its mapper. The wheel is the one mapper this host bends by; it draws
    // every other mapper's sprites and movies straight.
    void ThroughMapper(std::string_view renderKey, host::Placement& place) const;
    std::map<std::string, Movie, std::less<>> movies_;
    // The voices this screen plays, by their host-wide numbers.
    std::map<int, Voice> voices_;
    // The sound events thrown since the last pick, each sound once with its count in all, in the order first thrown.
    std::vector<std::pair<std::string, long long>> events_;
    std::map<std::string, std::string, std::less<>> variables_;
    const Tree* layout_ = nullptr;
    std::map<std::string, std::string, std::less<>>* textVariables_ = nullptr;
    // Where the layout places an asset drawn at (0, 0) under its own name; and an asset drawn with a layout tag, which fills
    // the tag's rectangle. Both are asked at every draw, and mostly have nothing to do.
    void Place(std::string_view name, host::Placement& place) const {
        if (layout_ && place.x == 0 && place.y == 0) PlaceByName(name, place);
    }
    void FitToTag(std::string_view widgetTag, const AssetDecl& asset, host::Placement& place) const {
        if (layout_ && !widgetTag.empty()) FitToTagBox(widgetTag, asset, place);
    }
    void PlaceByName(std::string_view name, host::Placement& place) const;
    void FitToTagBox(std::string_view widgetTag, const AssetDecl& asset, host::Placement& place) const;
    // What a layout tag gives an asset fitted to it: kept by tag until the layout is next written to, since a tag is read
    // at every draw of what it places.
    struct TagBox {
        bool table = false;
        double x = 0, y = 0, width = 0, height = 0;
    };
    const TagBox& Tag(std::string_view widgetTag) const;
    mutable std::map<std::string, TagBox, std::less<>> tags_;
    mutable std::uint64_t tagWrites_ = 0;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
    std::optional<int> paylineLayer_;
    bool pickLoaded_ = false;
    // The pick's assets come and go; the others are declared once.
    std::uint64_t assetGeneration_ = 0;
};

}  // namespace rw::dev
