// What the framework costs a host: the time of each of the game's frames, the heap allocations of an idle and of a steadily
// spinning frame, the time to load a game to its first frame, and the memory that a long session holds. The host draws nothing,
// and its own work is left out of every figure but the resident memory. With --instructions (and valgrind installed), the
// instructions of a frame as well, the host's included: the difference between two plays of different lengths under
// callgrind, over the frames between, which leaves the load and the end out; and the same of the headless runner,
// `reelwright run`, beside it.
//   reelwright-bench [--spins N] [--long-spins N] [--instructions] [CONFIG...]
//   reelwright-bench --long-session CONFIG [--long-spins N]: the long session alone, as the bench runs it for each CONFIG
//   reelwright-bench --frames CONFIG [--spins N]: a play alone, which prints its number of frames, as callgrind runs it

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "devhost/Config.h"
#include "devhost/Run.h"
#include "devhost/Session.h"

namespace {

std::atomic<std::size_t> allocations{0}, heldBytes{0};
// The most that the program's objects have held at one moment: a round holds more than the session keeps between rounds,
// most in the longest bonus so far, whose results the host keeps until the next begins.
std::atomic<std::size_t> mostHeldBytes{0};

void Release(void* memory) {
    if (memory) heldBytes.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

// Every allocation of the program is counted, and the bytes that it holds; a frame's count is the difference across it.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* const memory = std::malloc(size ? size : 1)) {
        const std::size_t bytes = malloc_usable_size(memory);
        const std::size_t held = heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        if (held > mostHeldBytes.load(std::memory_order_relaxed)) mostHeldBytes.store(held, std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}
// The form that answers null rather than throwing is the library's own unless it is given here too, and its memory would come
// back through the delete above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}

namespace rw::bench {
namespace {

using Clock = std::chrono::steady_clock;

// What the process holds in memory: all of it, and the part that is its own data (heap and stack) rather than the pages of
// its program and libraries, which come in as code runs for the first time and can be dropped at any moment. Of the data,
// the heap that the allocator has taken from the system, and the most held on it so far.
struct Resident {
    double total = 0, data = 0, heap = 0, mostHeld = 0;
};

constexpr double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024 * 1024);
}

Resident ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    Resident resident;
    const struct mallinfo2 heap = mallinfo2();
    resident.heap = Megabytes(heap.arena + heap.hblkhd);
    resident.mostHeld = Megabytes(mostHeldBytes.load(std::memory_order_relaxed));
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&line] { return std::atof(line.c_str() + line.find(':') + 1) / 1024; };
        if (line.starts_with("VmRSS:")) resident.total = kilobytes();
        if (line.starts_with("RssAnon:")) resident.data = kilobytes();
    }
    return resident;
}

// Whether every reel of the main stage is in the middle of its spin: none starting, landing or at rest.
bool SteadilySpinning(const dev::Session& session) {
    const Game& game = *session.game;
    if (game.InBonus() || !game.CurrentMainState || game.CurrentMainState->Name != "spin" || game.SpinnerState.empty()) return false;
    return std::all_of(game.SpinnerState.begin(), game.SpinnerState.end(),
                       [](const Ref<SpinRecord>& record) { return record && record->state == "Advance"; });
}

// Times each of the game's frames, and counts the allocations of idle frames and of steadily spinning ones.
// Frame times in buckets of a quarter microsecond up to a millisecond, and one beyond: the percentiles of a run of any length
// in the same memory, to the bucket's width.
class Histogram {
public:
    static constexpr double Width = 0.25;
    static constexpr std::size_t Buckets = 4000;

    void Add(double micros) {
        ++counts_[std::min(Buckets, static_cast<std::size_t>(std::max(0.0, micros) / Width))];
        ++count_;
        sum_ += micros;
    }
    std::size_t Count() const { return count_; }
    double Mean() const { return count_ == 0 ? 0 : sum_ / static_cast<double>(count_); }
    // The upper edge of the bucket that holds the value at this fraction of the sorted times; the top bucket's values are
    // told as its lower edge.
    double Percentile(double fraction) const {
        if (count_ == 0) return 0;
        const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(count_ - 1));
        std::size_t seen = 0;
        for (std::size_t bucket = 0; bucket <= Buckets; ++bucket)
            if ((seen += counts_[bucket]) > rank) return static_cast<double>(std::min(bucket + 1, Buckets)) * Width;
        return static_cast<double>(Buckets) * Width;
    }

private:
    std::array<std::size_t, Buckets + 1> counts_{};
    std::size_t count_ = 0;
    double sum_ = 0;
};

class FrameTimes final : public dev::FrameProbe {
public:
    static constexpr std::size_t WarmUpSpins = 10;
    Histogram micros;
    // Off for the long session, whose memory would otherwise hold every frame's time.
    bool timing = true;
    std::size_t idleFrames = 0, idleAllocations = 0, spinFrames = 0, spinAllocations = 0;
    // Resident memory once the given spin has been answered.
    std::vector<std::pair<std::size_t, Resident>> marks;
    std::vector<std::size_t> markAt;
    // With marks, the least that the program's objects held on the heap in each thousand spins: what it keeps between
    // rounds, which a round that holds more for a while does not hide. The allocator's own caches are not in it.
    static constexpr std::size_t InUseSpins = 1000;
    std::vector<std::size_t> leastInUse;
    // The slowest frame, and the state that it began in.
    double slowest = 0;
    std::string slowestState;

    void Before(const dev::Session& session) override {
        // A state's first frame runs its start, which is a change of state rather than idling.
        const bool settled = session.host.Time() - session.StateSince() > 1.5 / session.fps;
        if (timing) before_ = session.StateName();
        kind_ = !settled ? Kind::Other : session.AtRest() ? Kind::Idle : SteadilySpinning(session) ? Kind::Spin : Kind::Other;
        allocated_ = allocations.load(std::memory_order_relaxed);
        start_ = Clock::now();
    }

    void After(const dev::Session& session) override {
        const Clock::time_point end = Clock::now();
        const std::size_t allocated = allocations.load(std::memory_order_relaxed) - allocated_;
        if (timing) {
            const double frame = std::chrono::duration<double, std::micro>(end - start_).count();
            micros.Add(frame);
            if (frame > slowest) slowest = frame, slowestState = before_;
        }
        const std::size_t spins = session.host.spins().size();
        // The first spins fill the caches of what is drawn for the first time.
        if (spins > WarmUpSpins && kind_ == Kind::Idle && session.AtRest()) ++idleFrames, idleAllocations += allocated;
        if (spins > WarmUpSpins && kind_ == Kind::Spin && SteadilySpinning(session)) ++spinFrames, spinAllocations += allocated;
        if (markAt.empty() || spins == answered_ || spins == 0) return;
        answered_ = spins;
        const std::size_t thousand = (spins - 1) / InUseSpins;
        if (leastInUse.size() <= thousand) leastInUse.resize(thousand + 1, SIZE_MAX);
        leastInUse[thousand] = std::min(leastInUse[thousand], heldBytes.load(std::memory_order_relaxed));
        for (const std::size_t at : markAt)
            if (spins == at) marks.emplace_back(at, ResidentMegabytes());
    }

private:
    enum class Kind { Other, Idle, Spin };
    Kind kind_ = Kind::Other;
    std::string before_;
    std::size_t allocated_ = 0;
    Clock::time_point start_;
    std::size_t answered_ = 0;
};

// The median of several loads of the game to the end of its first frame, on a host made beforehand: a busy machine slows
// some loads, and the median leaves them out.
double LoadMillis(const dev::Config& config) {
    std::vector<double> loads;
    for (int load = 0; load < 21; ++load) {
        dev::Session session(config, config.platforms.front(), config.seed);
        session.host.recorder.recording = false;
        const Clock::time_point start = Clock::now();
        session.Boot();
        session.Step();
        loads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(loads.begin(), loads.begin() + loads.size() / 2, loads.end());
    return loads[loads.size() / 2];
}

dev::RunOutcome Play(const dev::Config& config, int spins, dev::PlayerKind player, dev::FrameProbe& probe) {
    dev::RunOptions options{.platform = "PROTOTYPE/VRX", .spins = spins, .player = player, .drawNothing = true, .probe = &probe};
    options.command = fmt::format("reelwright run {} --platform PROTOTYPE/VRX --spins {}", config.id, spins);
    return dev::Run(config, options);
}

// The long session: by the impatient player, who plays many rounds in few frames. The resident memory once spin 1,000 and
// the last spin have been answered, and the heap in use in the thousand spins up to spin 10,000 and in the last thousand:
// the first few thousand spins still fill caches, with a kind of win or of bonus that comes for the first time.
constexpr std::size_t SettledSpins = 10000;

int LongSession(const std::string& id, int spins) {
    dev::Config config = dev::LoadConfig(id, dev::DefaultConfigFolder());
    // A wallet that the session cannot spend, or it would end early: the highest bet for every spin.
    const Money highest = *std::max_element(config.wallet.betLevels.begin(), config.wallet.betLevels.end());
    const double option = *std::max_element(config.wallet.betOptions.begin(), config.wallet.betOptions.end());
    config.wallet.credits = std::max(config.wallet.credits, highest * spins * static_cast<long long>(std::ceil(std::max(1.0, option))));
    FrameTimes times;
    times.timing = false;
    times.markAt = {std::min<std::size_t>(1000, spins), static_cast<std::size_t>(spins)};
    times.leastInUse.reserve(static_cast<std::size_t>(spins) / FrameTimes::InUseSpins + 1);
    if (const dev::RunOutcome outcome = Play(config, spins, dev::PlayerKind::Impatient, times); outcome.exitCode != 0) {
        std::printf("%s: %s\n", id.c_str(), outcome.failure.c_str());
        return 1;
    }
    if (times.marks.size() < 2 || times.marks.back().first != static_cast<std::size_t>(spins)) {
        std::printf("%s: the long session ended before spin %d\n", id.c_str(), spins);
        return 1;
    }
    const Resident first = times.marks.front().second, last = times.marks.back().second;
    const std::size_t settled = std::min(SettledSpins / FrameTimes::InUseSpins, times.leastInUse.size()) - 1;
    const double settledInUse = Megabytes(times.leastInUse[settled]), lastInUse = Megabytes(times.leastInUse.back());
    // The data can grow while the heap in use does not: the allocator then puts blocks, for the first time, on pages of a heap
    // that it took earlier, or takes more for a round that holds more than any before, which the most held shows. Growth of
    // the heap in use is more than a hundredth. The limit is on the data: the rest of the resident memory is the program's
    // code paged in, which grows with the layers linked into it, not with the session.
    const bool held = last.data <= 5 && lastInUse <= settledInUse * 1.01;
    std::printf(
        "%-20s resident memory %.2f MB at spin 1,000 and %.2f MB at spin %d; its data %.2f and %.2f MB; the heap taken %.2f "
        "and %.2f MB; in use at spin %zu and at the last %.3f and %.3f MB; most held %.3f and %.3f MB%s\n",
        id.c_str(), first.total, last.total, spins, first.data, last.data, first.heap, last.heap, (settled + 1) * FrameTimes::InUseSpins,
        settledInUse, lastInUse, first.mostHeld, last.mostHeld, held ? "" : "  (over the limit)");
    return held ? 0 : 1;
}

// Counts the frames and nothing else, so that what callgrind counts of a frame is the game's and the host's alone.
struct FrameCount final : dev::FrameProbe {
    std::size_t frames = 0;
    void Before(const dev::Session&) override {}
    void After(const dev::Session&) override { ++frames; }
};

// A play alone, for callgrind to count: its frames.
int CountFrames(const std::string& id, int spins) {
    const dev::Config config = dev::LoadConfig(id, dev::DefaultConfigFolder());
    FrameCount count;
    if (const dev::RunOutcome outcome = Play(config, spins, dev::PlayerKind::Patient, count); outcome.exitCode != 0) {
        std::printf("%s: %s\n", id.c_str(), outcome.failure.c_str());
        return 1;
    }
    std::printf("frames %zu\n", count.frames);
    return 0;
}

// The most instructions that a frame of each configuration may take: a fifth of what they took before the look-ups, texts
// and names of a frame were made once, and at most 25,000 for the standard game. The super symbols' 22,400 takes in the
// indicator cells' own names and sizes and the smart movies drawn on the symbols' surface, which their drawing now asks.
constexpr std::pair<const char*, long> InstructionLimits[] = {
    {"standard", 25000}, {"tumbling", 17000}, {"supersymbols", 22400}, {"independentreels", 29400}, {"family-QIM173", 21800}};

// The same for the headless runner, `reelwright run`, whose development host records, digests and checks every draw call
// and sound: twice what the bench counted of each configuration when the runner was brought to it (17,600 for the standard
// game). A third of the runner's frame is the digest, whose every byte must stay as it is for the runs to compare.
constexpr std::pair<const char*, long> RunnerLimits[] = {
    {"standard", 35000}, {"tumbling", 32500}, {"supersymbols", 42400}, {"independentreels", 49800}, {"family-QIM173", 42600}};

// One play under callgrind, started: it writes its count to `file` and its frames to the pipe.
struct CountedPlay {
    std::string file;
    std::FILE* pipe = nullptr;
};

// `play` is the program and its arguments, which print the play's frames.
CountedPlay StartCounted(const std::string& play, const std::string& id, int spins) {
    CountedPlay counted{
        (std::filesystem::temp_directory_path() / fmt::format("reelwright-bench-{}-{}-{}.callgrind", getpid(), id, spins)).string()};
    counted.pipe =
        popen(fmt::format("valgrind --tool=callgrind --callgrind-out-file='{}' {} 2>/dev/null", counted.file, play).c_str(), "r");
    return counted;
}

CountedPlay StartCountedBench(const std::string& self, const std::string& id, int spins) {
    return StartCounted(fmt::format("'{}' --frames {} --spins {}", self, id, spins), id, spins);
}

// The runner as CI and a studio run it, at the seed that the figures are measured at.
CountedPlay StartCountedRunner(const std::string& runner, const std::string& id, int spins) {
    return StartCounted(fmt::format("'{}' run {} --seed 7 --spins {}", runner, id, spins), id + "-run", spins);
}

// The play's frames and instructions, once it has ended; none if it failed. The bench prints "frames N", the runner a
// summary with "frames": N.
std::optional<std::pair<long, long>> FinishCounted(CountedPlay& play) {
    long frames = -1, instructions = -1;
    char line[4096];
    while (play.pipe && std::fgets(line, sizeof line, play.pipe)) {
        std::sscanf(line, "frames %ld", &frames);
        if (const char* const summary = std::strstr(line, "\"frames\": ")) frames = std::atol(summary + 10);
    }
    const bool ended = play.pipe && pclose(play.pipe) == 0;
    std::ifstream counts(play.file);
    for (std::string text; std::getline(counts, text);)
        if (text.starts_with("totals:")) instructions = std::atol(text.c_str() + 7);
    counts.close();
    std::filesystem::remove(play.file);
    if (!ended || frames < 0 || instructions < 0) return std::nullopt;
    return std::pair{frames, instructions};
}

// A frame's instructions: the difference between a longer and a shorter play, over the frames between; none if either failed.
std::optional<long> PerFrame(CountedPlay& shorter, CountedPlay& longer) {
    const auto first = FinishCounted(shorter), second = FinishCounted(longer);
    if (!first || !second || second->first <= first->first) return std::nullopt;
    return (second->second - first->second) / (second->first - first->first);
}

template <std::size_t Size>
std::optional<long> LimitOf(const std::pair<const char*, long> (&limits)[Size], const std::string& id) {
    for (const auto& [limited, limit] : limits)
        if (id == limited) return limit;
    return std::nullopt;
}

// The instructions of a frame of each configuration, side by side, beside its limit: the bench's, by plays of 40 and 80
// spins, and the runner's, by plays of 20 and 40.
bool CountInstructions(const std::string& self, const std::vector<std::string>& ids) {
    constexpr int ShortSpins = 40, LongSpins = 80, RunnerShortSpins = 20, RunnerLongSpins = 40;
    const std::string runner = (std::filesystem::path(self).parent_path() / "reelwright").string();
    struct Plays {
        CountedPlay shorter, longer, runnerShorter, runnerLonger;
    };
    std::vector<Plays> plays;
    for (const std::string& id : ids)
        plays.push_back({StartCountedBench(self, id, ShortSpins), StartCountedBench(self, id, LongSpins),
                         StartCountedRunner(runner, id, RunnerShortSpins), StartCountedRunner(runner, id, RunnerLongSpins)});
    bool met = true;
    std::printf("%-20s %22s %10s %24s %10s\n", "configuration", "instructions a frame", "limit", "the runner's a frame", "limit");
    const auto figure = [&met](std::optional<long> perFrame, std::optional<long> limit, std::string& over) {
        if (!perFrame) {
            met = false;
            over += "  (a play under callgrind failed)";
            return std::string("-");
        }
        if (limit && *perFrame > *limit) met = false, over += "  (over the limit)";
        return std::to_string(*perFrame);
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<long> limit = LimitOf(InstructionLimits, ids[i]), runnerLimit = LimitOf(RunnerLimits, ids[i]);
        std::string over;
        const std::string bench = figure(PerFrame(plays[i].shorter, plays[i].longer), limit, over);
        const std::string run = figure(PerFrame(plays[i].runnerShorter, plays[i].runnerLonger), runnerLimit, over);
        std::printf("%-20s %22s %10s %24s %10s%s\n", ids[i].c_str(), bench.c_str(), limit ? std::to_string(*limit).c_str() : "-",
                    run.c_str(), runnerLimit ? std::to_string(*runnerLimit).c_str() : "-", over.c_str());
    }
    return met;
}

constexpr const char* Usage =
    R"(What the framework costs a host, in the optimised build: frame times, allocations, the median load time, instructions a
frame (with --instructions, under valgrind) and the memory of a long session, each against its limit.
  reelwright-bench [--spins N] [--long-spins N] [--instructions] [CONFIG...]
                                                             the figures of these configurations, or of the five usual ones
  reelwright-bench --long-session CONFIG [--long-spins N]     the long session alone, as the bench runs it for each CONFIG
  reelwright-bench --frames CONFIG [--spins N]                a play alone, which prints its frames, as callgrind runs it
  --instructions counts the instructions of a frame under callgrind, which the other figures leave out
)";

int Main(int argc, char** argv) {
    int spins = 1000, longSpins = 100000;
    bool instructions = false;
    std::vector<std::string> ids;
    std::string longSession, counted;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--spins" || argument == "--long-spins") && i + 1 < argc)
            (argument == "--spins" ? spins : longSpins) = std::atoi(argv[++i]);
        else if (argument == "--long-session" && i + 1 < argc)
            longSession = argv[++i];
        else if (argument == "--frames" && i + 1 < argc)
            counted = argv[++i];
        else if (argument == "--instructions")
            instructions = true;
        else if (argument == "--help" || argument == "-h")
            return std::printf("%s", Usage), 0;
        else if (argument.starts_with("-"))
            return std::fprintf(stderr, "reelwright-bench: %s is no option, or lacks its value\n%s", argument.c_str(), Usage), 2;
        else
            ids.push_back(argument);
    }
    if (!longSession.empty()) return LongSession(longSession, longSpins);
    if (!counted.empty()) return CountFrames(counted, spins);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    // A configuration named here must be there; of the usual ones, those that the tree lacks are passed over.
    try {
        for (const std::string& id : ids) dev::LoadConfig(id, dev::DefaultConfigFolder());
    } catch (const std::exception& error) {
        return std::fprintf(stderr, "reelwright-bench: %s\n", error.what()), 2;
    }
    if (ids.empty()) ids = {"standard", "tumbling", "supersymbols", "independentreels", "family-QIM173"};

    bool met = true;
    const auto check = [&met](bool held) {
        met = met && held;
        return held ? "" : "  (over the limit)";
    };
    std::printf("%-20s %10s %10s %10s %10s  %s\n", "configuration", "mean us", "p99.9 us", "max us", "load ms", "slowest in");
    const std::vector<std::string> known = dev::ConfigIds(dev::DefaultConfigFolder());
    std::erase_if(ids, [&known](const std::string& id) {
        const bool built = std::find(known.begin(), known.end(), id) != known.end();
        if (!built) std::printf("%-20s not built yet\n", id.c_str());
        return !built;
    });
    for (const std::string& id : ids) {
        const dev::Config config = dev::LoadConfig(id, dev::DefaultConfigFolder());
        FrameTimes times;
        if (const dev::RunOutcome outcome = Play(config, spins, dev::PlayerKind::Patient, times); outcome.exitCode != 0) {
            std::printf("%s: %s\n", id.c_str(), outcome.failure.c_str());
            return 1;
        }
        const double mean = times.micros.Mean();
        const double tail = times.micros.Percentile(0.999);
        const double load = LoadMillis(config);
        const double meanLimit = id == "standard" ? 10 : 25;
        std::printf("%-20s %10.2f %10.2f %10.2f %10.2f  %s%s%s%s\n", id.c_str(), mean, tail, times.slowest, load,
                    times.slowestState.c_str(), check(mean <= meanLimit), check(tail <= 250), check(load <= 10));
        if (id == "standard") {
            std::printf("  allocations after spin %zu: %zu in %zu idle frames, %zu in %zu steadily spinning frames%s\n",
                        FrameTimes::WarmUpSpins, times.idleAllocations, times.idleFrames, times.spinAllocations, times.spinFrames,
                        check(times.idleAllocations == 0 && times.spinAllocations == 0));
        }
    }

    if (!instructions)
        std::printf("instructions a frame: not counted (--instructions counts them under valgrind)\n");
    else if (std::system("command -v valgrind >/dev/null 2>&1") == 0)
        met = CountInstructions(self, ids) && met;
    else
        std::printf("instructions a frame: valgrind is not installed\n");

    // Each long session in a process of its own, side by side, so that none holds what another left behind.
    if (longSpins > 0) {
        std::vector<std::FILE*> sessions;
        for (const std::string& id : ids)
            sessions.push_back(popen(fmt::format("'{}' --long-session {} --long-spins {}", self, id, longSpins).c_str(), "r"));
        for (std::FILE* const session : sessions) {
            char line[512];
            while (session && std::fgets(line, sizeof line, session)) std::fputs(line, stdout);
            met = session && pclose(session) == 0 && met;
        }
    }
    std::printf(met ? "every figure is within its limit\n" : "a figure is over its limit\n");
    return met ? 0 : 1;
}

}  // namespace
}  // namespace rw::bench

int main(int argc, char** argv) {
    try {
        return rw::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "reelwright-bench: %s\n", error.what());
        return 2;
    }
}
