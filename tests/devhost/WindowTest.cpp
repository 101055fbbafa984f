// The real window under a virtual X server, played through one spin by input that the X server itself delivers.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "devhost/Config.h"
#include "devhost/Run.h"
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
    }
    ~XInput() {
        if (xtst) dlclose(xtst);
        if (x11) dlclose(x11);
    }
    bool Usable() const { return open && close && keycode && flush && key && motion; }

    void* x11 = nullptr;
    void* xtst = nullptr;
    OpenDisplay open = nullptr;
    CloseDisplay close = nullptr;
    KeysymToKeycode keycode = nullptr;
    Flush flush = nullptr;
    FakeKey key = nullptr;
    FakeMotion motion = nullptr;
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

TEST(Window, PlaysASpinByRealInputUnderAVirtualDisplay) {
    const NoLeakCheck noLeakCheck;
    const XInput x;
    if (!fs::exists("/usr/bin/Xvfb") || !x.Usable()) GTEST_SKIP() << "no Xvfb or XTest here";
    const std::string display = fmt::format(":{}", 90 + ::getpid() % 400);
    Server server;
    const char* arguments[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", nullptr};
    ASSERT_EQ(posix_spawn(&server.pid, "/usr/bin/Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    void* connection = nullptr;
    for (int tries = 0; tries < 100 && !connection; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        connection = x.open(display.c_str());
    }
    ASSERT_TRUE(connection) << "Xvfb did not start";
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");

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

}  // namespace
}  // namespace rw::dev
