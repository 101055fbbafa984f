// The real window under a virtual X server, played through one spin by input that the X server itself delivers.
#include <SDL2/SDL_keycode.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Platform.h"
#include "devhost/Config.h"
#include "devhost/Run.h"
#include "devhost/Session.h"
#include "devhost/Window.h"

extern char** environ;

// The leak checker's switch, where the build has one: the display's own libraries keep what they allocate until exit.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace rw::dev {
namespace {

namespace fs = std::filesystem;

// The few calls of Xlib and its test extension that fake a key press, looked up at run time.
struct XInput {
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);

    XInput() {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst) return;
        open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
        keycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        key = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
        motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
    }
    ~XInput() {
        if (xtst) dlclose(xtst);
        if (x11) dlclose(x11);
    }
    bool Usable() const { return open && close && keycode && flush && key && motion && button; }

    // A key pressed, or let go, at once.
    void Key(void* connection, unsigned long keysym, bool down) const {
        key(connection, keycode(connection, keysym), down, 0);
        flush(connection);
    }
    // A click of the left button at a point of the screen.
    void Click(void* connection, int x, int y) const {
        motion(connection, -1, x, y, 0);
        button(connection, 1, 1, 0);
        flush(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        button(connection, 1, 0, 0);
        flush(connection);
    }

    void* x11 = nullptr;
    void* xtst = nullptr;
    OpenDisplay open = nullptr;
    CloseDisplay close = nullptr;
    KeysymToKeycode keycode = nullptr;
    Flush flush = nullptr;
    FakeKey key = nullptr;
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;
};

// The X server of one test, stopped however the test ends.
struct Server {
    ~Server() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid_t pid = 0;
};

// Leaves what the display's libraries allocate in this thread out of the leak check.
struct NoLeakCheck {
    NoLeakCheck() {
        if (__lsan_disable) __lsan_disable();
    }
    ~NoLeakCheck() {
        if (__lsan_enable) __lsan_enable();
    }
};

// A virtual X server of 1280 x 800 for the test, and a connection to it that the window's game will use too; null when it does
// not start.
void* StartServer(Server& server, const XInput& x, int number) {
    const std::string display = fmt::format(":{}", 90 + (::getpid() * 2 + number) % 800);
    const char* arguments[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", nullptr};
    if (posix_spawn(&server.pid, "/usr/bin/Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return nullptr;
    void* connection = nullptr;
    for (int tries = 0; tries < 100 && !connection; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        connection = x.open(display.c_str());
    }
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    return connection;
}

TEST(Window, PlaysASpinByRealInputUnderAVirtualDisplay) {
    const NoLeakCheck noLeakCheck;
    const XInput x;
    if (!fs::exists("/usr/bin/Xvfb") || !x.Usable()) GTEST_SKIP() << "no Xvfb or XTest here";
    Server server;
    void* const connection = StartServer(server, x, 0);
    ASSERT_TRUE(connection) << "Xvfb did not start";

    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-window-{}", ::getpid());
    fs::create_directories(folder);
    fs::copy_file(fs::path(REELWRIGHT_SOURCE_DIR) / "configs" / "standard.toml", folder / "standard.toml",
                  fs::copy_options::overwrite_existing);
    std::ofstream(folder / "devtest.toml") << "extends = \"standard\"\nlayers = [\"common\", \"games/DEVTEST\"]\n";
    const Config config = LoadConfig("devtest", folder);
    const PlayOptions options{.frames = 240, .screenshot = (folder / "window.png").string(), .record = (folder / "window.log").string()};

    int code = -1;
    std::thread window([&] {
        const NoLeakCheck windowThread;
        code = Play(config, options);
    });
    // Once the window is up, the pointer over it and the space bar pressed and let go.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    x.motion(connection, -1, 640, 400, 0);
    const unsigned space = x.keycode(connection, 0x20);
    x.key(connection, space, 1, 0);
    x.flush(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x.key(connection, space, 0, 0);
    x.flush(connection);
    window.join();
    x.close(connection);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(options.screenshot));
    std::ifstream log(options.record);
    const std::string recorded((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_THAT(recorded, testing::HasSubstr(" key+ 32"));
    // The same input, headless, plays the one spin that the window played, and every check holds.
    const RunOutcome replay = dev::Run(config, {.replay = options.record, .command = "reelwright run devtest --replay window.log"});
    EXPECT_EQ(replay.exitCode, 0) << replay.failure;
    EXPECT_THAT(replay.summary, testing::HasSubstr("\"spins\": 1,"));
    if (const char* keep = std::getenv("REELWRIGHT_KEEP_SCREENSHOT"))
        fs::copy_file(options.screenshot, keep, fs::copy_options::overwrite_existing);
    fs::remove_all(folder);
}

TEST(Window, PlaysAPickWithTheMouse) {
    const NoLeakCheck noLeakCheck;
    const XInput x;
    if (!fs::exists("/usr/bin/Xvfb") || !x.Usable()) GTEST_SKIP() << "no Xvfb or XTest here";
    Server server;
    void* const connection = StartServer(server, x, 1);
    ASSERT_TRUE(connection) << "Xvfb did not start";

    const fs::path configs = fs::path(REELWRIGHT_SOURCE_DIR) / "configs";
    const Config config = LoadConfig("pickbonus", configs);
    const std::string platform = "PROTOTYPE/VRX";
    const auto gaffe = std::find_if(config.gaffes.begin(), config.gaffes.end(), [](const Gaffe& g) { return g.name == "pick"; });
    const std::size_t menu = gaffe - config.gaffes.begin();
    ASSERT_LT(menu, 9u) << "the pick gaffe is beyond Ctrl+9";

    // Where the objects of every tier lie, from the same road played headless and picked by touch: the window shows them at
    // the same places.
    std::vector<Area> objects;
    {
        Session session(config, platform, config.seed, 60);
        session.Boot();
        session.host.ArmGaffe("pick");
        session.host.PressKey(KeySpace);
        session.Step();
        session.host.ReleaseKey(KeySpace);
        for (int frame = 0; frame < 20000 && !(frame > 10 && session.AtRest()); ++frame) {
            const std::vector<Area> offered = session.game->PickTargets();
            for (const Area& area : offered)
                if (std::none_of(objects.begin(), objects.end(), [&](const Area& seen) { return seen.x == area.x && seen.y == area.y; }))
                    objects.push_back(area);
            if (!offered.empty()) {
                session.host.MoveMouse({offered.front().x + 1, offered.front().y + 1});
                session.host.PressButton(0);
            }
            session.Step();
            session.host.ReleaseButton(0);
        }
    }
    ASSERT_FALSE(objects.empty()) << "the pick gaffe offers no pick";
    // The window is as large as the screen allows, in the middle of it; the main screen is at its left.
    const double fit = std::min({1.0, 1280 / CanvasWidth(config, platform), 800 / CanvasHeight(config)});
    const double left = (1280 - static_cast<int>(CanvasWidth(config, platform) * fit)) / 2.0;
    const double top = (800 - static_cast<int>(CanvasHeight(config) * fit)) / 2.0;

    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-window-pick-{}", ::getpid());
    fs::create_directories(folder);
    const PlayOptions options{.platform = platform, .frames = 1500, .record = (folder / "pick.log").string()};
    int code = -1;
    std::atomic<bool> closed{false};
    std::thread window([&] {
        const NoLeakCheck windowThread;
        code = Play(config, options);
        closed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    x.motion(connection, -1, 640, 400, 0);
    x.Key(connection, 0xffe3, true);  // Control: arm the gaffe of the menu's place
    x.Key(connection, '1' + menu, true);
    x.Key(connection, '1' + menu, false);
    x.Key(connection, 0xffe3, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x.Key(connection, 0x20, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x.Key(connection, 0x20, false);
    // Then the mouse clicks one object after another, over and over, until the window closes: the game takes what it offers.
    for (std::size_t next = 0; !closed; ++next) {
        const Area& object = objects[next % objects.size()];
        x.Click(connection, static_cast<int>(left + (object.x + object.width / 2) * fit),
                static_cast<int>(top + (object.y + object.height / 2) * fit));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    window.join();
    x.close(connection);

    EXPECT_EQ(code, 0);
    std::ifstream log(options.record);
    const std::string recorded((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_THAT(recorded, testing::HasSubstr(" button+ 0"));
    // Played again headless from what the window recorded: the pick was made and paid what the host paid.
    const RunOutcome replay = dev::Run(config, {.replay = options.record, .command = "reelwright run pickbonus --replay pick.log"});
    EXPECT_EQ(replay.exitCode, 0) << replay.failure;
    EXPECT_THAT(replay.summary, testing::HasSubstr("\"Main:PickOutro\": 1"));
    fs::remove_all(folder);
}

// F11 writes the frame into a file of its own in the current folder, compressed, and Ctrl-Q closes the window.
// Without a display the window says so itself, before SDL would look for one and say it first, and plays headless.
TEST(Window, WithoutADisplayItSaysSoAndPlaysHeadless) {
    const NoLeakCheck noLeakCheck;
    const char* const display = std::getenv("DISPLAY");
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const fs::path shot = fs::temp_directory_path() / fmt::format("reelwright-headless-{}.png", ::getpid());
    SetScreenshotWriter(&WriteScreenshot);
    testing::internal::CaptureStderr();
    const int code = Play(LoadConfig("standard", fs::path(REELWRIGHT_SOURCE_DIR) / "configs"), {.screenshot = shot.string()});
    const std::string told = testing::internal::GetCapturedStderr();
    if (display) setenv("DISPLAY", kept.c_str(), 1);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(told.starts_with("reelwright: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)")) << told;
    EXPECT_TRUE(fs::exists(shot));
    fs::remove(shot);
}

TEST(Window, F11WritesAScreenshotOfItsOwnAndCtrlQCloses) {
    const NoLeakCheck noLeakCheck;
    const XInput x;
    if (!fs::exists("/usr/bin/Xvfb") || !x.Usable()) GTEST_SKIP() << "no Xvfb or XTest here";
    Server server;
    void* const connection = StartServer(server, x, 2);
    ASSERT_TRUE(connection) << "Xvfb did not start";

    // The working folder is left alone: the screenshots go beside the program.
    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-window-keys-{}", ::getpid());
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const fs::path beside = fs::canonical("/proc/self/exe").parent_path() / "screenshots";
    const auto shotsIn = [](const fs::path& place) {
        std::vector<fs::path> shots;
        if (fs::exists(place))
            for (const auto& entry : fs::directory_iterator(place))
                if (entry.path().filename().string().starts_with("standard-frame") && entry.path().extension() == ".png")
                    shots.push_back(entry.path());
        return shots;
    };
    for (const fs::path& old : shotsIn(beside)) fs::remove(old);
    const Config config = LoadConfig("standard", fs::path(REELWRIGHT_SOURCE_DIR) / "configs");
    int code = -1;
    std::atomic<bool> closed{false};
    // Frames enough for a minute: only the key closes it sooner.
    std::thread window([&] {
        const NoLeakCheck windowThread;
        code = Play(config, {.frames = 3600});
        closed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    x.motion(connection, -1, 640, 400, 0);
    x.Key(connection, 0xffc8, true);  // F11
    x.Key(connection, 0xffc8, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto asked = std::chrono::steady_clock::now();
    x.Key(connection, 0xffe3, true);  // Control
    x.Key(connection, 'q', true);
    x.Key(connection, 'q', false);
    x.Key(connection, 0xffe3, false);
    for (int wait = 0; wait < 100 && !closed; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool closedByKey = closed;
    window.join();
    x.close(connection);
    fs::current_path(before);

    EXPECT_TRUE(closedByKey) << "Ctrl-Q did not close the window within "
                             << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - asked).count() << " s";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shotsIn(folder).empty()) << "a screenshot in the working folder";
    const std::vector<fs::path> shots = shotsIn(beside);
    ASSERT_EQ(shots.size(), 1u) << "F11 wrote no screenshot named after the game and its frame beside the program";
    EXPECT_LT(fs::file_size(shots.front()), 1'000'000u);
    fs::remove(shots.front());
    fs::remove_all(folder);
}

// The window's keys reach the game as the codes that its queries name; the modifiers as those that its checks of either key
// read, so that Shift-G, Ctrl-R and Alt-S act from the keyboard as they do from a host's own input.
TEST(Window, KeysReachTheGameAsItsOwnCodes) {
    const std::vector<std::pair<int, int>> keys = {
        {SDLK_g, KEY_G},           {SDLK_4, KEY_4},           {SDLK_F11, KEY_F11},        {SDLK_KP_5, KEY_NUMPAD5},
        {SDLK_KP_0, KEY_NUMPAD0},  {SDLK_SPACE, KEY_SPACE},   {SDLK_TAB, KEY_TAB},        {SDLK_LEFT, KEY_LEFT},
        {SDLK_LSHIFT, KEY_LSHIFT}, {SDLK_RSHIFT, KEY_LSHIFT}, {SDLK_LCTRL, KEY_LCONTROL}, {SDLK_RCTRL, KEY_LCONTROL},
        {SDLK_LALT, KEY_LMENU},    {SDLK_RALT, KEY_RMENU},    {SDLK_CAPSLOCK, 0}};
    for (const auto& [key, code] : keys) EXPECT_EQ(KeyCode(key), code) << "SDL key " << key;
}

}  // namespace
}  // namespace rw::dev
