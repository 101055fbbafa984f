#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "devhost/Config.h"
#include "devhost/Session.h"

// A feature pack's configuration played on the development host, with every line of its trace ("<frame> <time> sound
// Main.PlaySound ..."), so that a test asserts what was drawn, played and raised, and when.
namespace rw::test {

namespace fs = std::filesystem;

// The repository's configurations, and one more of the test's own ("packtest") that extends one of them.
inline dev::Config PackConfig(const std::string& id, const std::string& extra = {}) {
    if (extra.empty()) return dev::LoadConfig(id, dev::DefaultConfigFolder());
    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-pack-configs-{}", ::getpid());
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(dev::DefaultConfigFolder()))
        fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    std::ofstream(folder / "packtest.toml") << fmt::format("extends = \"{}\"\n{}", id, extra);
    dev::Config config = dev::LoadConfig("packtest", folder);
    fs::remove_all(folder);
    return config;
}

struct Play {
    explicit Play(dev::Config loaded, std::string_view platform = "PROTOTYPE/VRX")
        : config(std::move(loaded)), session(config, platform, 1) {
        session.host.recorder.trace = [this](const std::string& line) { trace.push_back(line); };
        session.Boot();
    }

    Game& game() { return *session.game; }

    // A spin press in the next frame: the space bar, or a tap on the touch screens' spin button.
    void Press() {
        if (game().IsPrototype()) {
            session.host.ReleaseKey(dev::KeySpace);
            session.host.PressKey(dev::KeySpace);
            return;
        }
        const Area& button = game().Platform->Settings->Ext<MobileSettings>().spinButton;
        session.host.MoveMouse({button.x + button.width / 2, button.y + button.height / 2});
        session.host.PressButton(MOUSE_LEFT);
        session.host.ReleaseButton(MOUSE_LEFT);
    }
    // Touches a point by pointer alone: pressed for one frame, then let go.
    void Tap(host::Point point) {
        session.host.MoveMouse(point);
        session.host.PressButton(MOUSE_LEFT);
        session.Step();
        session.host.ReleaseButton(MOUSE_LEFT);
        session.Step();
    }
    // Presses spin with the gaffe armed, for one frame.
    void Start(std::string_view gaffe) {
        if (!gaffe.empty()) session.host.ArmGaffe(gaffe);
        Press();
        session.Step();
        session.host.ReleaseKey(dev::KeySpace);
    }
    // The same, then plays until the round is back at rest.
    void Round(std::string_view gaffe, int frames = 20000) {
        Start(gaffe);
        for (int frame = 0; frame < frames && (frame < 3 || !session.AtRest()); ++frame) session.Step();
    }
    // The same, but ends once the round is over and waits for the next press without end: at rest, settled in the win
    // cycle of its last act, or in the win cycle after a bonus with the bonus win rolled up and paid in.
    void Settle(std::string_view gaffe, int frames = 20000) {
        Start(gaffe);
        for (int frame = 0; frame < frames && (frame < 3 || !Settled()); ++frame) session.Step();
    }
    bool Settled() {
        if (session.AtRest() || session.SettledInWinCycle()) return true;
        return session.StateName() == "Main:returnFromBonusWinCycle" && !game().RollupPlayer->IsRollingUp() && !game().TransitionPlaying &&
               !session.host.RequestPending() && session.host.Transition().empty() &&
               game().MainUtility->credits == session.host.GetCredits();
    }
    // Plays until the state ("Main:explode") is current; false when it never comes.
    bool Until(std::string_view state, int frames = 20000) {
        for (int frame = 0; frame < frames; ++frame) {
            if (session.StateName() == state) return true;
            session.Step();
        }
        return false;
    }

    // Starts the gaffe's round and plays one frame into the state; false when it never comes.
    bool Enter(std::string_view gaffe, std::string_view state) {
        Start(gaffe);
        if (!Until(state)) return false;
        session.Step();
        return true;
    }

    // The trace lines that hold every one of these texts, in order.
    std::vector<std::string> Lines(std::initializer_list<std::string_view> texts) const {
        std::vector<std::string> found;
        for (const std::string& line : trace) {
            bool all = true;
            for (const std::string_view text : texts) all = all && line.find(text) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }
    // The frame of the first line holding the text, or -1.
    int FrameOf(std::string_view text) const {
        for (const std::string& line : trace)
            if (line.find(text) != std::string::npos) return std::stoi(line);
        return -1;
    }
    // The states entered, in order, as "Main:spin".
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const std::string& line : trace) {
            std::istringstream words(line);
            std::string frame, time, kind, name;
            if (words >> frame >> time >> kind >> name && kind == "state") states.push_back(name);
        }
        return states;
    }

    dev::Config config;
    dev::Session session;
    std::vector<std::string> trace;
};

// The fields after the name of the last trace line that draws it on the main stage: x, y, layer, scales, colour, source.
inline std::vector<std::string> LastDrawOf(const Play& play, std::string_view kind, std::string_view name) {
    const std::vector<std::string> lines = play.Lines({Cat("draw Main.", kind, " \"", name, "\" ")});
    if (lines.empty()) return {};
    std::istringstream words(lines.back().substr(lines.back().find(Cat("\"", name, "\"")) + name.size() + 2));
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    return fields;
}

// Plays the round out as a patient player, or until the state ("Bonus:PickRollup") is current: each pick that the game
// offers is touched as soon as it is, and a state that waits long for the player gets a spin press. With a state, false
// when it never comes.
inline bool PlayRoundPicking(Play& play, std::string_view until = {}) {
    Game& game = play.game();
    dev::Session& session = play.session;
    for (int frame = 0; frame < 60000 && (frame < 3 || !session.AtRest()); ++frame) {
        if (!until.empty() && session.StateName() == until) return true;
        const std::vector<Area> offered = game.PickTargets();
        if (!offered.empty()) session.host.MoveMouse({offered[0].x + offered[0].width / 2, offered[0].y + offered[0].height / 2});
        offered.empty() || frame % 2 ? session.host.ReleaseButton(MOUSE_LEFT) : session.host.PressButton(MOUSE_LEFT);
        session.host.ReleaseKey(dev::KeySpace);
        if (offered.empty() && !session.AtRest() && session.host.Time() - session.StateSince() > 3) session.host.PressKey(dev::KeySpace);
        session.Step();
    }
    return until.empty();
}

// What the game's error says once it stops with one, within the frames; "" when it plays on.
inline std::string ErrorWithin(Play& play, int frames = 2000) {
    try {
        for (int frame = 0; frame < frames; ++frame) play.session.Step();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// The states from the first that is named so on.
inline std::vector<std::string> From(std::vector<std::string> states, std::string_view first) {
    states.erase(states.begin(), std::find(states.begin(), states.end(), first));
    return states;
}

}  // namespace rw::test
