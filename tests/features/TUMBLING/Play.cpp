/*
 * Runs a feature pack's game on the development host for tests and reads back the text trace it
 * leaves. A pack configuration is loaded first, and a Play boots a session on it while collecting
 * each trace line. The driving methods build on one another: a press is queued on the host, a step
 * lets the game see it, and the loops then step until a state or rest is reached or their frame
 * limit runs out. The query functions only search the collected lines, so they can be called at
 * any point, and a test may clear the trace to look at later frames alone.
 */
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

dev::Config PackConfig(const std::string& id, const std::string& extra) {
    if (extra.empty()) return dev::LoadConfig(id, dev::DefaultConfigFolder());
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-pack-configs-{}", ::getpid());
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(dev::DefaultConfigFolder()))
        fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    // The extra text follows the extends line directly, so it may open with top-level keys such as
    // platforms before its first table. The stream is a temporary: it closes at the end of this
    // statement, before the load reads the file.
    std::ofstream(folder / "packtest.toml") << fmt::format("extends = \"{}\"\n{}", id, extra);
    dev::Config config = dev::LoadConfig("packtest", folder);
    fs::remove_all(folder);
    return config;
}

// The session is built from the member config, which is declared before it and so already holds
// the moved value.
Play::Play(dev::Config loaded, std::string_view platform) : config(std::move(loaded)), session(config, platform, 1) {
    // Set before Boot so that the boot's own lines are kept. The callback holds this object's
    // address, so a Play must stay where it was built.
    session.host.recorder.trace = [this](const std::string& line) { trace.push_back(line); };
    session.Boot();
}

Play::~Play() = default;

void Play::Press() {
    if (game().IsPrototype()) {
        // Letting go first makes this a new press even when the key is still down.
        session.host.ReleaseKey(dev::KeySpace);
        session.host.PressKey(dev::KeySpace);
        return;
    }
    const Area& button = game().Platform->Settings->Ext<MobileSettings>().spinButton;
    session.host.MoveMouse({button.x + button.width / 2, button.y + button.height / 2});
    session.host.PressButton(MOUSE_LEFT);
    session.host.ReleaseButton(MOUSE_LEFT);
}

void Play::Tap(host::Point point) {
    session.host.MoveMouse(point);
    session.host.PressButton(MOUSE_LEFT);
    session.Step();
    session.host.ReleaseButton(MOUSE_LEFT);
    session.Step();
}

void Play::Start(std::string_view gaffe) {
    if (!gaffe.empty()) session.host.ArmGaffe(gaffe);
    Press();
    session.Step();
    session.host.ReleaseKey(dev::KeySpace);
}

void Play::Round(std::string_view gaffe, int frames) {
    Start(gaffe);
    // The first three frames are played without asking, because the session may still count as at
    // rest just after the press.
    for (int frame = 0; frame < frames && (frame < 3 || !session.AtRest()); ++frame) session.Step();
}

void Play::Settle(std::string_view gaffe, int frames) {
    Start(gaffe);
    for (int frame = 0; frame < frames && (frame < 3 || !Settled()); ++frame) session.Step();
}

bool Play::Settled() {
    if (session.AtRest() || session.SettledInWinCycle()) return true;
    // Equal credits on both sides show that the bonus win has been paid in.
    return session.StateName() == "Main:returnFromBonusWinCycle" && !game().RollupPlayer->IsRollingUp() && !game().TransitionPlaying &&
           !session.host.RequestPending() && session.host.Transition().empty() && game().MainUtility->credits == session.host.GetCredits();
}

bool Play::Until(std::string_view state, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Looked at before stepping, so a state that is already current costs no frame.
        if (session.StateName() == state) return true;
        session.Step();
    }
    return false;
}

bool Play::Enter(std::string_view gaffe, std::string_view state) {
    Start(gaffe);
    if (!Until(state)) return false;
    session.Step();
    return true;
}

std::vector<std::string> Play::Lines(std::initializer_list<std::string_view> texts) const {
    std::vector<std::string> found;
    for (const std::string& line : trace) {
        bool all = true;
        for (const std::string_view text : texts) all = all && line.find(text) != std::string::npos;
        if (all) found.push_back(line);
    }
    return found;
}

int Play::FrameOf(std::string_view text) const {
    // Each line starts with its frame number, and stoi stops at the space after it: "268 4.47
    // state Main:explode" gives 268.
    for (const std::string& line : trace)
        if (line.find(text) != std::string::npos) return std::stoi(line);
    return -1;
}

std::vector<std::string> Play::States() const {
    std::vector<std::string> states;
    for (const std::string& line : trace) {
        std::istringstream words(line);
        std::string frame, time, kind, name;
        if (words >> frame >> time >> kind >> name && kind == "state") states.push_back(name);
    }
    return states;
}

std::vector<std::string> LastDrawOf(const Play& play, std::string_view kind, std::string_view name) {
    // The closing quote and space keep a longer name with the same beginning from matching.
    const std::vector<std::string> lines = play.Lines({Cat("draw Main.", kind, " \"", name, "\" ")});
    if (lines.empty()) return {};
    // Skips the name and its two quotes: 4 characters for B1.
    std::istringstream words(lines.back().substr(lines.back().find(Cat("\"", name, "\"")) + name.size() + 2));
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    return fields;
}

bool PlayRoundPicking(Play& play, std::string_view until) {
    Game& game = play.game();
    dev::Session& session = play.session;
    for (int frame = 0; frame < 60000 && (frame < 3 || !session.AtRest()); ++frame) {
        if (!until.empty() && session.StateName() == until) return true;
        const std::vector<Area> offered = game.PickTargets();
        if (!offered.empty()) session.host.MoveMouse({offered[0].x + offered[0].width / 2, offered[0].y + offered[0].height / 2});
        // Pressed on even frames and released on odd ones, so a pick still on offer gets a fresh
        // touch every second frame.
        offered.empty() || frame % 2 ? session.host.ReleaseButton(MOUSE_LEFT) : session.host.PressButton(MOUSE_LEFT);
        session.host.ReleaseKey(dev::KeySpace);
        if (offered.empty() && !session.AtRest() && session.host.Time() - session.StateSince() > 3) session.host.PressKey(dev::KeySpace);
        session.Step();
    }
    return until.empty();
}

std::string ErrorWithin(Play& play, int frames) {
    try {
        for (int frame = 0; frame < frames; ++frame) play.session.Step();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

std::vector<std::string> From(std::vector<std::string> states, std::string_view first) {
    // A state that was never entered leaves the list empty.
    states.erase(states.begin(), std::find(states.begin(), states.end(), first));
    return states;
}

}  // namespace rw::test
