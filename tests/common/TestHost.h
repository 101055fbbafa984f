/*
 * Stands in for the host beneath the framework, so that a real Game can boot and run with no
 * window, sound device or player. TestHost answers the game's queries from public fields that a
 * test sets, and writes many of the commands it receives to one Log, which its three screens
 * share, so that order can be asserted across screens and services. The stage evaluators note
 * installed modules in a list of their own. GameTest builds the host, loads the game on it and
 * then clears the log, so what a test body sets takes effect only after the boot.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "host/Entry.h"
#include "host/Host.h"

namespace rw::test {

// Calls are written to one log, each as "Screen.Member name", so that a test can assert their order.
struct Log {
    // One entry per logged call, oldest first. The screens, their materials and the host all
    // append here, so the position of two entries tells which call came first even when they come
    // from different objects.
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // The lines that begin with this text.
    std::vector<std::string> Starting(std::string_view prefix) const {
        // The match is on plain text, so "Main.DrawPayline" also finds "Main.DrawPaylineWithProps
        // 1". End the prefix with a space to keep to one member.
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
    void clear() { lines.clear(); }
};

// A digest of a test double's declarations, one value after another.
template <class... Values>
std::uint64_t Digest(const Values&... values) {
    // Each value's hash is folded in by xor and multiplication, so the order of the values
    // matters. Longer digests are chained by passing the digest so far as the first value, as in
    // Digest(digest, name). The multiplication wraps around, which is well defined for unsigned
    // numbers. std::hash promises equal results only within one run of the program, so a digest
    // must not be stored or written into an expectation.
    std::uint64_t digest = 14695981039346656037ull;
    ((digest = (digest ^ std::hash<Values>{}(values)) * 1099511628211ull), ...);
    return digest;
}

// Assets exist only when declared; a movie plays for `movieFrames` draws.
class TestScreen final : public host::Screen {
public:
    TestScreen(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    // These sets decide what exists. A name that is absent has no size, plays no voice and draws
    // no movie, though DrawSprite and DrawString log any name they are given. The transparent
    // comparison lets a string_view be looked up without making a string.
    std::set<std::string, std::less<>> sprites, movies, sounds, fonts, shaders;
    std::map<std::string, double, std::less<>> soundDurations;
    int movieFrames = 3;
    // Draws of each movie since it was last rewound. A movie without an entry has not started.
    std::map<std::string, int, std::less<>> movieDraws;
    std::set<std::string, std::less<>> playing;
    // The voices that play, by their numbers; each sound that plays has one until it is stopped.
    std::map<int, std::string, std::less<>> voices;

    // Tests change the declarations between frames, so the count is a digest of them: any change gives another. Compiled in
    // TestHost.cpp, which makes it the class's key function: the table of its virtual members, and the members that only the
    // table names, are compiled there once rather than in every test.
    std::uint64_t AssetGeneration() override;

    // The last draw of each sprite, for its scale and tint.
    std::map<std::string, host::SpriteDraw, std::less<>> spriteDrawn;
    void DrawSprite(std::string_view name, const host::SpriteDraw& draw) override {
        Write("DrawSprite", name, fmt::format(" {} {} {}", draw.x, draw.y, draw.layer));
        spriteDrawn[std::string(name)] = draw;
    }
    bool SpriteExists(std::string_view name) override { return sprites.contains(name); }
    void DrawPayline(int payline) override { Write("DrawPayline", std::to_string(payline)); }
    void SetPaylineDepth(int layer) override { Write("SetPaylineDepth", std::to_string(layer)); }
    void DrawPaylineWithProps(int payline, std::string_view renderKey) override {
        Write("DrawPaylineWithProps", std::to_string(payline), Cat(" ", renderKey));
    }
    // A payline's head lies at (100 x index, 1000 x position).
    host::Point GetPaylineHead(int index, double position) override { return {100.0 * index, 1000 * position}; }
    double GetSpriteWidth(std::string_view name) override { return sprites.contains(name) ? 100 : 0; }
    double GetSpriteHeight(std::string_view name) override { return sprites.contains(name) ? 100 : 0; }
    void DrawString(std::string_view font, std::string_view text, const host::StringDraw& draw) override {
        // The text is quoted in the log, so that an empty text or one with spaces at its ends can
        // still be told apart.
        Write("DrawString", font, fmt::format(" \"{}\" {} {}", text, draw.x, draw.y));
        alignments[std::string(font)] = draw.alignment;
        // Keyed by the text and not the font: when the same words are drawn twice, in whatever
        // font, the later draw replaces the earlier.
        stringDrawn[std::string(text)] = draw;
        alignmentTexts[std::string(font)] = draw.alignmentText;
    }
    // The alignment text that each font was last drawn with, empty for none.
    std::map<std::string, std::string, std::less<>> alignmentTexts;
    // The last draw of each text, for its colour and scale.
    std::map<std::string, host::StringDraw, std::less<>> stringDrawn;
    // The alignment that each font was last drawn with.
    std::map<std::string, host::Align, std::less<>> alignments;
    // Every font is 10 wide per byte, so "WIN" measures 30. A letter that takes two bytes in UTF-8
    // counts as 20.
    double GetStringPixelWidth(std::string_view, std::string_view text) override { return 10.0 * text.size(); }
    bool FontExists(std::string_view name) override { return fonts.contains(name); }
    void SetVarValue(std::string_view variable, std::string_view text) override { Write("SetVarValue", variable, Cat(" ", text)); }
    // Only the shaders that a test declares exist; their parameters go to the log as "Main.GLOW alpha 0.5".
    host::Material* RenderAttrs(std::string_view key, std::string_view shader) override {
        // An undeclared shader gives null even when the key already has a material. Otherwise the
        // key alone picks the material: a second call with the same key returns the first one,
        // whatever shader it names.
        if (!shaders.contains(shader)) return nullptr;
        return &materials.try_emplace(std::string(key), Cat(name_, ".", key), log_).first->second;
    }
    host::Material* FindRenderAttrs(std::string_view key) override {
        // Only looks: a key that RenderAttrs has not yet made a material for gives null, and none
        // is created.
        const auto found = materials.find(key);
        return found == materials.end() ? nullptr : &found->second;
    }

    void SetTileMapper(std::string_view key, const host::TileMapper& mapper) override {
        Write("SetTileMapper", key, fmt::format(" {} {} {} {}", mapper.xangle, mapper.yangle, mapper.xscale, mapper.yscale));
    }

    // Where each movie was last drawn.
    std::map<std::string, host::MovieDraw, std::less<>> movieDrawn;
    bool DrawMovie(std::string_view name, const host::MovieDraw& draw) override {
        // An undeclared movie is neither logged nor counted, so the log shows only the draws that
        // had something to show.
        if (!movies.contains(name)) return false;
        Write("DrawMovie", name);
        movieDrawn[std::string(name)] = draw;
        // True while frames remain. With movieFrames at 3, the first and second draws return true
        // and the third returns false, from which point MovieIsDone holds too.
        return ++movieDraws[std::string(name)] < movieFrames;
    }
    bool MovieExists(std::string_view name) override { return movies.contains(name); }
    // As the host contract has it, a movie that the host lacks is done.
    bool MovieIsDone(std::string_view name) override {
        if (!movies.contains(name)) return true;
        const auto found = movieDraws.find(name);
        // A declared movie that has not been drawn since its last rewind has no entry and so is
        // not done.
        return found != movieDraws.end() && found->second >= movieFrames;
    }
    void RewindMovie(std::string_view name) override {
        // Dropping the entry, rather than marking it, puts the movie back to its unstarted state:
        // time 0, not done, and a full run of draws ahead.
        movieDraws.erase(std::string(name));
        Write("RewindMovie", name);
    }
    // Time follows the draws and not the test's clock, at 60 draws to the second: two draws give
    // 2/60. Advancing `now` leaves it unchanged.
    double GetMovieTime(std::string_view name) override { return movieDraws.contains(name) ? movieDraws.find(name)->second / 60.0 : 0; }
    double GetMovieDuration(std::string_view name) override { return movies.contains(name) ? movieFrames / 60.0 : 0; }
    double GetMovieWidth(std::string_view name) override { return movies.contains(name) ? 200 : 0; }
    double GetMovieHeight(std::string_view name) override { return movies.contains(name) ? 200 : 0; }
    // Animations share the movies' declarations, counts and log entries. A test declares one in
    // `movies` and finds its draws in the log as "DrawMovie".
    bool DrawAnimation(std::string_view name, const host::MovieDraw& draw) override { return DrawMovie(name, draw); }
    bool AnimationIsDone(std::string_view name) override { return MovieIsDone(name); }
    void RewindAnimation(std::string_view name) override { RewindMovie(name); }
    void StopMovie(std::string_view name) override {
        // Filling the count up makes a declared movie done at once. Later draws return false until
        // RewindMovie removes the entry.
        movieDraws[std::string(name)] = movieFrames;
        Write("StopMovie", name);
    }
    void TogglePause(std::string_view name) override { Write("TogglePause", name); }

    host::Voice PlaySound(std::string_view name, std::string_view option) override {
        // Logged before the check below, so that a request for an undeclared sound can still be
        // asserted, although it plays nothing and returns a default voice.
        Write("PlaySound", name, option.empty() ? "" : Cat(" ", option));
        if (!sounds.contains(name)) return {};
        playing.insert(std::string(name));
        // Numbers begin at 1 and are not reused, even after StopAllSounds, so an old voice can't
        // come to mean a newer sound.
        voices[++voices_] = name;
        return {voices_};
    }
    void ThrowEvent(std::string_view kind, std::string_view name, int count, std::string_view sound) override {
        Write("ThrowEvent", kind, fmt::format(" {} {} {}", name, count, sound));
    }
    void PlayEventSound() override { Write("PlayEventSound", ""); }
    void StopSound(std::string_view name) override {
        Write("StopSound", name);
        playing.erase(std::string(name));
        // One name may have several voices, because each PlaySound adds one. Stopping by name ends
        // them all, where StopVoice below removes a single number.
        std::erase_if(voices, [&](const auto& voice) { return voice.second == name; });
    }
    void StopVoice(host::Voice voice) override {
        Write("StopVoice", std::to_string(voice.id));
        voices.erase(voice.id);
    }
    void StopAllSounds() override {
        Write("StopAllSounds", "");
        playing.clear();
        voices.clear();
    }
    std::vector<host::Voice> PlayingVoices() override {
        std::vector<host::Voice> ids;
        // The map is ordered by number and numbers only grow, so the voices come out in the order
        // they were started.
        for (const auto& [id, name] : voices) ids.push_back({id});
        return ids;
    }
    bool IsSoundPlaying(std::string_view name) override { return playing.contains(name); }
    bool SoundExists(std::string_view name) override { return sounds.contains(name); }
    double GetSoundDuration(std::string_view name) override {
        const auto found = soundDurations.find(name);
        // A set duration wins, even for a sound that is not declared. Without one, a declared
        // sound lasts 1 and any other 0.
        return found != soundDurations.end() ? found->second : sounds.contains(name) ? 1 : 0;
    }
    double GetSoundPosition(std::string_view) override { return 0; }
    void SetSoundPosition(std::string_view name, double milliseconds) override {
        // The cast cuts off the fraction: 1500.7 is logged as 1500.
        Write("SetSoundPosition", name, Cat(" ", int(milliseconds)));
    }
    void SetSoundVolume(std::string_view name, double volume) override { Write("SetSoundVolume", name, fmt::format(" {}", volume)); }
    void SetVoiceVolume(host::Voice voice, double volume) override {
        Write("SetVoiceVolume", std::to_string(voice.id), fmt::format(" {}", volume));
    }
    // Only the voice reaches the log; the two loop points are dropped, so a test can't assert them
    // here.
    void SetSoundLoopPoints(host::Voice voice, double, double) override { Write("SetSoundLoopPoints", std::to_string(voice.id)); }

private:
    void Write(std::string_view member, std::string_view name, std::string_view rest = {}) {
        // The space after the member is written even when the name is empty, so StopAllSounds on
        // the main screen logs "Main.StopAllSounds " with a space at its end. An exact comparison
        // has to include it.
        log_.Add(Cat(name_, ".", member, " ", name, rest));
    }

    // Turns shader parameters into log lines. They begin with the screen and key and name the
    // parameter, not the member called, so PSSetFloat and PSSetFloat4 differ only in how many
    // numbers follow. A texture is written by its slot, as in "Main.GLOW tex1 Name".
    class TestMaterial final : public host::Material {
    public:
        TestMaterial(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
        void PSSetFloat(double value, std::string_view parameter) override { log_.Add(fmt::format("{} {} {}", name_, parameter, value)); }
        void PSSetFloat4(double a, double b, double c, double d, std::string_view parameter) override {
            log_.Add(fmt::format("{} {} {} {} {} {}", name_, parameter, a, b, c, d));
        }
        void PSSetTexture(std::string_view texture, int slot) override { log_.Add(fmt::format("{} tex{} {}", name_, slot, texture)); }
        void PSSetFloat3(double a, double b, double c, std::string_view parameter, bool flag) override {
            log_.Add(fmt::format("{} {} {} {} {} {}", name_, parameter, a, b, c, flag));
        }

    private:
        std::string name_;
        Log& log_;
    };

    std::string name_;
    Log& log_;
    int voices_ = 0;
    // A map keeps its elements in place as others are added, so the pointers handed out by
    // RenderAttrs stay valid for as long as the screen lives.
    std::map<std::string, TestMaterial, std::less<>> materials;
};

// A stage's evaluation that names the modules it makes, and notes in `installed` those it is given, as "Main Pre Tumbling".
class TestStageEvaluator final : public host::StageEvaluator {
public:
    // The list is held by reference and both stages' evaluators are given the same one, so it
    // shows the order of installation across stages. It must outlive the evaluator.
    TestStageEvaluator(std::string stage, std::vector<std::string>& installed) : stage_(std::move(stage)), installed_(installed) {}

    // A module that carries a name and evaluates nothing. The name is all that the setters below
    // read from it.
    struct Named final : host::EvalModule {
        explicit Named(std::string name) : name(std::move(name)) {}
        std::string name;
    };

    std::shared_ptr<host::EvalModule> MakeBasicPreprocessor() override { return Make("Basic"); }
    std::shared_ptr<host::EvalModule> MakeTumblingPreprocessor() override { return Make("Tumbling"); }
    std::shared_ptr<host::EvalModule> MakeReplacementPreprocessor() override { return Make("Replacement"); }
    std::shared_ptr<host::EvalModule> MakeIndependentReelsPreprocessor() override { return Make("IndependentReels"); }
    // Preprocessors and postprocessors may have the same name. The slot in the note tells them
    // apart: "Main Pre Basic" as against "Main Post Basic".
    std::shared_ptr<host::EvalModule> MakeBasicPostprocessor() override { return Make("Basic"); }
    std::shared_ptr<host::EvalModule> MakeTumblingPostprocessor() override { return Make("Tumbling"); }
    std::shared_ptr<host::EvalModule> MakeTumbleRevealPostprocessor() override { return Make("TumbleReveal"); }
    std::shared_ptr<host::EvalModule> MakePaylineProcessor() override { return Make("Payline"); }
    std::shared_ptr<host::EvalModule> MakeMultiwayProcessor() override { return Make("Multiway"); }
    std::shared_ptr<host::EvalModule> MakeScatterProcessor() override { return Make("Scatter"); }
    std::shared_ptr<host::EvalModule> MakeTumbleRevealProcessor() override { return Make("TumbleReveal"); }

    void SetPreModule(std::shared_ptr<host::EvalModule> module) override { Note("Pre", *module); }
    void SetProcModule(std::shared_ptr<host::EvalModule> module) override { Note("Proc", *module); }
    void SetPostModule(std::shared_ptr<host::EvalModule> module) override { Note("Post", *module); }

private:
    static std::shared_ptr<host::EvalModule> Make(std::string name) { return std::make_shared<Named>(std::move(name)); }
    void Note(std::string_view slot, const host::EvalModule& module) {
        // The cast is unchecked, so each setter must be given a module that one of the Make
        // members here produced, and not null.
        installed_.push_back(Cat(stage_, " ", slot, " ", static_cast<const Named&>(module).name));
    }

    std::string stage_;
    std::vector<std::string>& installed_;
};

// The presentation bridge, offering the events that a test names; what it is sent goes to the log as "Bridge <event>".
class TestBridge final : public host::Bridge {
public:
    TestBridge(Log& log, std::set<std::string, std::less<>> offered) : log_(log), offered_(std::move(offered)) {}
    bool Offers(std::string_view event) const override { return offered_.contains(event); }
    // The values sent with the event are not kept. A test can assert that an event went out, and
    // when, but not what it carried.
    void Send(std::string_view event, std::initializer_list<host::BridgeValue>) override { log_.Add(Cat("Bridge ", event)); }

private:
    Log& log_;
    std::set<std::string, std::less<>> offered_;
};

// A host for the framework's tests: a clock that the test advances, scene values that it sets, and a 5x3 evaluator
// whose strips hold the symbols in order. Whatever a test does not set answers as the host does when something is missing.
class TestHost final : public host::Scenes,
                       public host::Evaluator,
                       public host::MetaGame,
                       public host::Input,
                       public host::Control,
                       public host::Clock,
                       public host::Console {
public:
    // Compiled in TestHost.cpp, with the key function below, as what they make and unmake is large.
    TestHost();
    ~TestHost();

    // Declared ahead of the screens because they take a reference to it: members are built in the
    // order of declaration and destroyed in reverse, so the log is there for the whole life of
    // each screen.
    Log log;
    TestScreen main{"Main", log}, bonus{"Bonus", log}, slot{"Slot", log};
    host::Host host;

    // Stands still until a test moves it, so anything timed by Now() advances only by the steps
    // that a test chooses.
    double now = 0;
    std::vector<double> randoms;
    // The draws so far, and each seed that the game gave with the draws before it.
    int draws = 0;
    // An entry {7, 3} means that seed 7 was given after three draws.
    std::vector<std::pair<std::uint64_t, int>> seeds;
    double wallTime = 1767225600;
    std::vector<std::string> printed;
    // Every layout value written, "<tag>/<key>", in order.
    std::vector<std::string> sceneWrites;
    // Holds LAYERS and WINCYCLE from the constructor on. Assigning either key replaces the whole
    // table, so a test that wants to change one entry has to keep the others.
    std::map<std::string, Tree, std::less<>> tags;
    // What every layout must give: the symbol cell, the pay table's return button, and on a touch screen the spin button,
    // its only way to spin.
    std::map<std::string, std::string, std::less<>> scene{{"SYMBOL/WIDTH", "224"},
                                                          {"SYMBOL/HEIGHT", "224"},
                                                          {"PAYTABLE_RETURN_BUTTON/X", "520"},
                                                          {"PAYTABLE_RETURN_BUTTON/Y", "640"},
                                                          {"PAYTABLE_RETURN_BUTTON/WIDTH", "400"},
                                                          {"PAYTABLE_RETURN_BUTTON/HEIGHT", "120"},
                                                          {"SPIN/X", "1250"},
                                                          {"SPIN/Y", "330"},
                                                          {"SPIN/WIDTH", "160"},
                                                          {"SPIN/HEIGHT", "160"}};
    // Sets scene values over those defaults.
    void SetScene(std::initializer_list<std::pair<std::string, std::string>> values) {
        // Only the keys given are touched, so a test can move the spin button by SPIN/X alone and
        // keep its other defaults.
        for (const auto& [key, value] : values) scene[key] = value;
    }
    std::map<std::string, std::string, std::less<>> mathFlags{{"Main", ""}, {"Bonus", ""}};
    // The held sets stay as the test leaves them. The pressed and released sets are used up as the
    // game reads them.
    std::set<int> keysHeld, keysPressed, buttonsHeld, buttonsPressed, buttonsReleased;
    // Where a test gives one, how the host answers a pick within the request.
    std::function<void(int)> answerPick;
    host::Point mouse;
    std::map<std::string, std::string, std::less<>> registry;
    std::string platform = "PROTOTYPE", publisher = "VRX", partner;
    // In cents: 1,000.00 of credit and a bet of 1.00.
    Money credits = 100000, bet = 100;
    int betLevel = 1, reels = 5, rows = 3, stopCount = 20, symbolCount = 10;
    // A row count per reel from 1, for games whose reels differ in height; `rows` for every reel otherwise.
    std::vector<int> reelRows;
    // The multipliers of the bet options, and the option in play, from 1.
    std::vector<double> betOptions{1};
    int betOption = 1;
    // Indexed by symbol number. The ten names match symbolCount; raise that alone and the further
    // symbols have an empty name.
    std::vector<std::string> symbolNames{"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9"};
    bool raz = false;
    // The maximum-bet feature.
    bool featureEnabled = false;
    int startingRegion = -1;
    int spinsPlayed = 1, totalSpins = 10, spinCap = 0;
    // Whether a free spin remains.
    bool doGame = true;
    // One answer for every cell that is asked about, whatever the stage, spin or reel. Empty means
    // that the host has no picture to give.
    std::optional<int> picture;
    // A symbol's one attribute, in place of the defaults (0 "Wild", 1 "Bonus").
    std::map<int, std::string> attributes;
    // A variant's basic symbol, where it is not the symbol itself.
    std::map<int, int> basicTypes;
    // A symbol's wild multiple, where it is not 1.
    std::map<int, int> wildQuantities;
    // The host's subfolder of the platform, where it is not the platform's name.
    std::string subDirectory;
    // Without evaluation of its own, the host evaluates elsewhere.
    bool evaluates = true;
    std::vector<std::string> installedModules;
    // Built after installedModules, to which both evaluators keep a reference.
    TestStageEvaluator mainEvaluator{"Main", installedModules}, bonusEvaluator{"Bonus", installedModules};

    // Scene values are set as "ITEM/KEY".
    std::string SceneValue(std::string_view item, std::string_view key) const {
        const auto found = scene.find(Cat(item, "/", key));
        return found == scene.end() ? std::string() : found->second;
    }
    // A missing value and one that can't be read as a number both come out as 0, so a forgotten
    // scene entry shows up as a zero position or size and not as an error.
    double SceneNumber(std::string_view item, std::string_view key) const { return ParseNumber(SceneValue(item, key)).value_or(0); }

    // Compiled in TestHost.cpp, which makes it the class's key function, as TestScreen's AssetGeneration is.
    Tree GetTagAsTable(std::string_view tag) override;
    // Without a key, the coordinate queries read the key of their own name.
    double GetSceneX(std::string_view item, std::string_view key) override { return SceneNumber(item, key.empty() ? "X" : key); }
    double GetSceneY(std::string_view item, std::string_view key) override { return SceneNumber(item, key.empty() ? "Y" : key); }
    double GetSceneWidth(std::string_view item, std::string_view key) override { return SceneNumber(item, key.empty() ? "WIDTH" : key); }
    double GetSceneHeight(std::string_view item, std::string_view key) override { return SceneNumber(item, key.empty() ? "HEIGHT" : key); }
    int GetSceneInt(std::string_view item, std::string_view key) override { return Floor(SceneNumber(item, key)); }
    double GetSceneFloat(std::string_view item, std::string_view key) override { return SceneNumber(item, key); }
    std::string GetSceneString(std::string_view item, std::string_view key) override { return SceneValue(item, key); }
    // Only the word "true", in upper or lower case, counts. A missing value is false, and so is
    // "1".
    bool GetSceneBool(std::string_view item, std::string_view key) override { return EqualIgnoringCase(SceneValue(item, key), "true"); }
    void SetSceneValue(std::string_view item, std::string_view key, std::string_view value) override {
        scene[Cat(item, "/", key)] = std::string(value);
        // The value itself goes into `scene`, where later reads find it. This list keeps just the
        // key, once for each write, so repeated writes of one value can be counted.
        sceneWrites.push_back(Cat(item, "/", key));
    }

    int GetReelCount(std::string_view) override { return reels; }
    int GetSegmentCount(std::string_view, int reel) override {
        // Reels count from 1. With reelRows {3, 4, 5}, reel 2 has 4 rows, and reel 4, being past
        // the list, falls back to `rows`.
        return reel >= 1 && reel <= static_cast<int>(reelRows.size()) ? reelRows[reel - 1] : rows;
    }
    int GetStopCount(std::string_view, int) override { return stopCount; }
    // Every reel has the same strip, with positions from 1. With ten symbols, position 1 holds
    // symbol 0, position 10 holds 9 and position 11 holds 0 again, so the default 20 stops show
    // each symbol twice.
    int GetSymbolFromReel(std::string_view, int, int position) override { return Modulo(position - 1, symbolCount); }
    int GetAuxStopCount(int, int) override { return stopCount; }
    int GetSymbolFromAuxReel(int, int, int position) override { return Modulo(position - 1, symbolCount); }
    std::optional<int> GetReelPicture(std::string_view stage, int spin, int act, int reel, int segment) override {
        log.Add(fmt::format("GetReelPicture {} {} {} {} {}", stage, spin, act, reel, segment));
        return picture;
    }
    // As the screen's, a digest of what a test set.
    std::uint64_t SymbolGeneration() override {
        // Covers what a test can set about the symbols. The shape of the reels is left out:
        // changing `reels`, `rows` or `stopCount` gives the same number as before.
        std::uint64_t digest = Digest(symbolCount, symbolNames.size());
        for (const std::string& name : symbolNames) digest = Digest(digest, name);
        for (const auto& [symbol, attribute] : attributes) digest = Digest(Digest(digest, symbol), attribute);
        for (const auto& [symbol, basic] : basicTypes) digest = Digest(Digest(digest, symbol), basic);
        for (const auto& [symbol, multiple] : wildQuantities) digest = Digest(Digest(digest, symbol), multiple);
        return digest;
    }
    int GetSymbolCount(std::string_view) override { return symbolCount; }
    std::string GetSymbolName(std::string_view, int symbol) override {
        return symbol >= 0 && symbol < int(symbolNames.size()) ? symbolNames[symbol] : "";
    }
    int GetBasicSymbolType(int symbol) override {
        const auto found = basicTypes.find(symbol);
        return found == basicTypes.end() ? symbol : found->second;
    }
    int GetSymbolQuantity(int) override { return 1; }
    int GetSymbolWildQuantity(int symbol) override {
        const auto found = wildQuantities.find(symbol);
        return found == wildQuantities.end() ? 1 : found->second;
    }
    bool CheckSymbolAttr(std::string_view, int symbol, std::string_view attribute) override {
        // An entry replaces the defaults for its symbol: with attributes {0, "Bonus"}, symbol 0 is
        // no longer "Wild". Symbols without an entry keep theirs.
        if (const auto found = attributes.find(symbol); found != attributes.end()) return found->second == attribute;
        return (attribute == "Wild" && symbol == 0) || (attribute == "Bonus" && symbol == 1);
    }
    int GetSymbolAtAttributeIndex(std::string_view, std::string_view attribute, int position) override {
        // A test's own entries come before the defaults, lowest symbol first. With {5, "Wild"} the
        // answer for position 0 is 5 and not 0. Each attribute has one place at most, so any other
        // position gives -1.
        for (const auto& [symbol, name] : attributes)
            if (position == 0 && name == attribute) return symbol;
        return position == 0 ? (attribute == "Wild" ? 0 : attribute == "Bonus" ? 1 : -1) : -1;
    }
    std::string GetSymbolAttribute(std::string_view, int symbol) override {
        if (const auto found = attributes.find(symbol); found != attributes.end()) return found->second;
        return symbol == 0 ? "Wild" : symbol == 1 ? "Bonus" : "";
    }
    int GetBonusSymbol(std::string_view) override { return 1; }
    // Looking up a stage that has no entry adds an empty one, so an unknown stage simply has no
    // flags.
    std::string GetMathFlags(std::string_view stage) override { return mathFlags[std::string(stage)]; }
    int GetStartingRegionIndex(std::string_view) override { return startingRegion; }
    host::StageEvaluator* GetEvaluator(std::string_view stage) override {
        if (!evaluates) return nullptr;
        // Any stage name other than "Bonus" gets the main evaluator.
        return stage == "Bonus" ? &bonusEvaluator : &mainEvaluator;
    }
    // The symbol plays no part: on the main stage three of anything pay 30 and five pay 50. Every
    // other stage answers -1.
    Money GetPay(std::string_view stage, int, int count, std::optional<int>) override { return stage == "Main" ? count * 10 : -1; }
    // Each list gives a row per reel, counted from 1, so the first line runs along the middle of
    // the default three rows. The lists are fixed at five reels and do not follow `reels`.
    List<List<int>> GetPaylines(std::string_view) override { return {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}}; }
    bool DoGame(std::string_view stage) override {
        // Logs the request and starts nothing: spinsPlayed and the other counters stay as the test
        // set them.
        log.Add(Cat("DoGame ", stage));
        return doGame;
    }
    int SpinsPlayed(std::string_view) override { return spinsPlayed; }
    void SetSpinsPlayed(std::string_view stage, int spins) override {
        log.Add(Cat("SetSpinsPlayed ", stage, " ", spins));
        spinsPlayed = spins;
    }
    int TotalSpins(std::string_view) override { return totalSpins; }
    void SetTotalSpins(std::string_view, int spins) override { totalSpins = spins; }
    int SpinCap(std::string_view) override { return spinCap; }
    // Logged only. A test that needs the next spin raises spinsPlayed itself.
    void IncrementSpin() override { log.Add("IncrementSpin"); }
    void DoPickProcess(int choice) override {
        log.Add(Cat("DoPickProcess ", choice));
        // Runs inside the call, after the log entry, so whatever it changes on the host is in
        // place when the game regains control.
        if (answerPick) answerPick(choice);
    }
    void RedoChoiceEvaluation(std::string_view stage, int act) override { log.Add(Cat("RedoChoiceEvaluation ", stage, " ", act)); }
    void DoReplayProcess(int replay) override { log.Add(Cat("DoReplayProcess ", replay)); }
    void AddPresentationComponent(std::string_view name) override { log.Add(Cat("AddPresentationComponent ", name)); }

    bool RAZ() const override { return raz; }
    Money GetCredits() override { return credits; }
    std::string GetCreditsAsString() override { return credits.ToText(); }
    // Changes the balance without a log entry. UpdateBankroll is the opposite: it logs the text
    // shown and leaves `credits` alone.
    void AddCredits(const Money& amount) override { credits += amount; }
    void UpdateBankroll(std::string_view shown) override { log.Add(Cat("UpdateBankroll ", shown)); }
    void SyncCredits() override { log.Add("SyncCredits"); }
    Money GetBet() override { return bet; }
    // The bet and the base bet are one field. SetBaseBet therefore changes both, and neither the
    // bet level nor the multiplier enters into them.
    Money GetBaseBet() override { return bet; }
    void SetBaseBet(const Money& value) override { bet = value; }
    // Only logged: GetActivePaylines goes on answering 3.
    void SetActivePaylines(int lines) override { log.Add(Cat("SetActivePaylines ", lines)); }
    // Options count from 1, so option 1 reads index 0. at() throws when betOption lies outside the
    // list, for instance after a test has shortened betOptions.
    double GetBetMultiplier() override { return betOptions.at(betOption - 1); }
    void SetBetMultiplier(int option) override {
        log.Add(Cat("SetBetMultiplier ", option));
        // An option out of range is logged but not taken. With the default single option,
        // SetBetMultiplier(2) leaves option 1 in play.
        if (option >= 1 && option <= GetNumberOfBetOptions()) betOption = option;
    }
    int GetNumberOfBetOptions() override { return static_cast<int>(betOptions.size()); }
    // Beyond the list, a multiplier of 1.
    double GetBetOption(int option) override { return option >= 1 && option <= GetNumberOfBetOptions() ? betOptions[option - 1] : 1; }
    int GetBetLevel() override { return betLevel; }
    void SetBetLevel(int level) override { betLevel = level; }
    int GetNumberOfBetLevels() override { return 5; }
    int GetLinesInBetLevel(int) override { return 3; }
    int GetActivePaylines() override { return 3; }
    void SetBetCharmedChoice(int choice) override { log.Add(Cat("SetBetCharmedChoice ", choice)); }
    Money GetPlayerXP() override { return 0; }
    Money GetLastPlayerLevelXP() override { return 0; }
    // Lies above the last level's 0, so the span between levels is 100 and progress works out as 0
    // of 100, with no division by zero.
    Money GetNextPlayerLevelXP() override { return 100; }
    int GetPlayerLevel() override { return 1; }
    Money GetGameXP() override { return 0; }
    Money GetLastGameLevelXP() override { return 0; }
    Money GetNextGameLevelXP() override { return 100; }
    int GetGameLevel() override { return 1; }
    std::string GetPlayerID() override { return "player"; }
    std::string socialPlatform;
    std::string SocialGetPlatform() override { return socialPlatform; }
    void SocialShare(std::string_view kind, std::string_view parameters) override { log.Add(Cat("SocialShare ", kind, " ", parameters)); }
    bool tournament = false;
    bool IsInTournament() override { return tournament; }
    bool timeLeft = true;
    bool IsTimeLeft() override { return timeLeft; }
    bool hasMaxSpins = false;
    bool HasMaxSpins() override { return hasMaxSpins; }
    std::optional<Money> tournamentBet;
    // Without a bet of its own, the tournament is played at the ordinary bet, including any later
    // change to it.
    Money GetTournamentBet() override { return tournamentBet.value_or(bet); }
    double GetScoreMultiplier() override { return 1; }
    void SendEndOfActPresentation() override { log.Add("SendEndOfActPresentation"); }
    void ExitTournament() override { log.Add("ExitTournament"); }
    bool reportsPresentation = false;
    bool CanReportPresentation() const override { return reportsPresentation; }
    void PresentationComplete(bool complete) override { log.Add(Cat("PresentationComplete ", complete)); }
    std::optional<bool> setsBonusFlag;  // as the presentation report, unless set
    bool CanSetBonusFlag() const override { return setsBonusFlag.value_or(reportsPresentation); }
    void SetBonusFlag(bool inBonus) override { log.Add(Cat("SetBonusFlag ", inBonus)); }

    bool GetKey(int key) override { return keysHeld.contains(key); }
    // Reading a press takes it out of the set, so a second query for the same key is false until
    // the test presses it again. GetKey above leaves the key held, and AnyBufferedKey looks
    // without taking.
    bool GetBufferedKey(int key) override { return keysPressed.erase(key) > 0; }
    bool AnyBufferedKey() override { return !keysPressed.empty(); }
    bool GetMouseButton(int button) override { return buttonsHeld.contains(button); }
    bool GetBufferedMouseButton(int button) override { return buttonsPressed.erase(button) > 0; }
    bool GetMouseButtonReleased(int button) override { return buttonsReleased.erase(button) > 0; }
    bool AnyMouseButtonReleased() override { return !buttonsReleased.empty(); }
    host::Point GetMouseCoords() override { return mouse; }

    std::string GetRuntimePlatform() override { return platform; }
    std::string GetGamePublisher() override { return publisher; }
    std::string GetGamePartner() override { return partner; }
    // A host with a money format of its own writes this before the cents.
    std::string moneyPrefix;
    int moneyFormats = 0;
    std::string MoneyFormat(std::string_view cents, std::string_view) override {
        // Counts every call, so that a test can assert how often the game asks for a format. With
        // moneyPrefix "kr", 250 becomes "kr250"; without one the digits come back unchanged.
        ++moneyFormats;
        return Cat(moneyPrefix, cents);
    }
    std::string PreciseOp(std::string_view a, std::string_view operation, std::string_view b) override {
        log.Add(Cat("PreciseOp ", a, " ", operation, " ", b));
        // The arithmetic is the base class's own. The call is qualified because an unqualified one
        // would come back to this override without end.
        return Control::PreciseOp(a, operation, b);
    }
    std::string GetSubDirectory() override { return subDirectory.empty() ? platform : subDirectory; }
    // Nothing is set going by this or by SwapStages: both leave just a log entry, and a test has
    // to bring about what would follow.
    void StartTransition(std::string_view name) override { log.Add(Cat("StartTransition ", name)); }
    void SwapStages() override { log.Add("SwapStages"); }
    void ProcessTransitionTriggers() override { log.Add("ProcessTransitionTriggers"); }
    // The top glass that shares the screen, and how far down its area begins.
    bool drawsGlass = false;
    double glassOffset = 0;
    bool DrawGlass() override { return drawsGlass; }
    double GlassOffset() override { return glassOffset; }
    void ForceTransition(std::string_view name) override { log.Add(Cat("ForceTransition ", name)); }
    void SwitchAssets(std::string_view assets) override { log.Add(Cat("SwitchAssets ", assets)); }
    void SwitchLanguage(std::string_view language) override { log.Add(Cat("SwitchLanguage ", language)); }
    void RefreshAssets() override { log.Add("RefreshAssets"); }
    void ReloadLua() override { log.Add("ReloadLua"); }
    void Quit() override { log.Add("Quit"); }
    host::Rect GetWindowRect() override { return {0, 0, 1920, 1080}; }
    // Does not change featureEnabled, so IsFeatureEnabled keeps its answer until the test sets the
    // field.
    void ToggleFeature(bool on) override { log.Add(Cat("ToggleFeature ", on)); }
    bool IsFeatureEnabled() override { return featureEnabled; }
    void SetBusyState(bool busy) override { log.Add(Cat("SetBusyState ", busy)); }
    void SetInBonus(bool inBonus) override { log.Add(Cat("SetInBonus ", inBonus)); }
    void EnableNavBar(bool enabled) override { log.Add(Cat("EnableNavBar ", enabled)); }
    void ShowWidget(std::string_view widget, bool shown) override { log.Add(Cat("ShowWidget ", widget, " ", shown)); }
    void EnableWidget(std::string_view widget, bool enabled) override { log.Add(Cat("EnableWidget ", widget, " ", enabled)); }
    void LogAnalyticsEvent(std::string_view event) override { log.Add(Cat("LogAnalyticsEvent ", event)); }
    void OpenCoinStore() override { log.Add("OpenCoinStore"); }
    void ImplicitShare(const Money& bet, std::string_view stage) override { log.Add(Cat("ImplicitShare ", bet.ToText(), " ", stage)); }
    bool shouldRate = false;
    bool ShouldWeRate() override {
        // The question is logged as well as answered, so a test can tell a game that never asked
        // from one that was told no.
        log.Add("ShouldWeRate");
        return shouldRate;
    }
    void RateMyApp() override { log.Add("RateMyApp"); }
    void ShowUIBars(bool shown) override { log.Add(Cat("ShowUIBars ", shown)); }
    std::optional<std::string> RegistryGet(std::string_view key) override {
        const auto found = registry.find(key);
        // A key that was never stored gives no value, which differs from a key stored with an
        // empty text.
        return found == registry.end() ? std::nullopt : std::optional(found->second);
    }
    void RegistrySet(std::string_view key, std::string_view value) override { registry[std::string(key)] = std::string(value); }
    bool maxBetPopupEnabled = false;
    bool IsMaxBetPopupEnabled() override { return maxBetPopupEnabled; }
    void DisableMaxBetPopup() override { maxBetPopupEnabled = false; }

    double Now() override { return now; }
    // The queued numbers first, then 0.5.
    double Random() override {
        // Counts every draw, including those that get the default. With randoms {0.1, 0.9}, four
        // draws give 0.1, 0.9, 0.5 and 0.5, and `draws` ends at 4.
        ++draws;
        if (randoms.empty()) return 0.5;
        const double next = randoms.front();
        randoms.erase(randoms.begin());
        return next;
    }
    double WallTime() override { return wallTime; }
    // Recorded and nothing more: a seed neither changes the queued numbers nor resets the count.
    void Seed(std::uint64_t seed) override { seeds.emplace_back(seed, draws); }
    void Print(std::string_view line) override { printed.emplace_back(line); }
};

// A game of the common layer alone on a TestHost, with what its boot logged and printed cleared.
struct GameTest : testing::Test {
    // The members below are built before this body runs, so the game has already booted here. The
    // exchange moves the printed lines into bootPrinted and leaves `printed` empty.
    GameTest() {
        testHost.log.clear();
        bootPrinted = std::exchange(testHost.printed, {});
    }
    std::vector<std::string> bootPrinted;

    // Declared before the game so that it is destroyed after it: the game works on this host to
    // the end.
    TestHost testHost;
    // Boots with the host's defaults, since no test body has run yet. A test that needs other
    // values during the boot has to load a game of its own.
    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    // Refers into `owned`, so it is valid only while that pointer keeps its game.
    Game& game = *owned;
};

}  // namespace rw::test
