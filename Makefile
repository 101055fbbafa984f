# make test: installs what is missing, builds, and runs every test. make play: builds the program alone and opens a game in a window.
# make build: an optimised build/reelwright. make sanitize: the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
# make runs: every configuration played headless on each of its platforms by each player, and each of its gaffes, with the
# checks of every round, on all cores; SPINS=200 plays longer, PLATFORMS='TABLET/*' fewer, RUNS_BUILD=release the optimised build.
# make prototype-runs: the same on the development platforms alone, by the patient player: a quick look.
# make soak: a million spins on fresh seeds, checked, with a slice under the sanitizers; SOAK_SEED=N plays a soak's seeds again.
# make bench: the optimised build's figures.
# make install-check: the optimised build installed into a fresh prefix, and the hosts of examples/host built against it
# with CMake and with pkg-config, and played.
# make bad-input: 10,000 spoilt layouts and results of the minimal host's game, and 10,000 over every configuration, each of
# which plays or ends in an error; the tests play 300 of the first kind.

PACKAGES := g++ cmake ninja-build ccache mold pkg-config libfmt-dev libboost-dev libgtest-dev libgmock-dev \
            libtomlplusplus-dev libcli11-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core clang-format xvfb libxtst6 valgrind
GAME ?= standard
JOBS ?= $(shell nproc)

.PHONY: deps build dev test sanitize format format-check play runs prototype-runs soak bench bad-input install-check clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
		$$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

test: dev
	ctest --preset dev -j $(JOBS)

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	ln -sf release/reelwright build/reelwright

sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# A million spins over every configuration, platform, player, network and frame rate, 20,000 of them under the sanitizers.
# CI plays a slice: SOAK_SPINS and SOAK_SANITIZED set the totals. The seeds come from the clock unless SOAK_SEED gives them.
SOAK_SPINS ?= 1000000
SOAK_SANITIZED ?= 20000
SOAK_SEED ?=
soak: build
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS) --target reelwright
	SOAK_SEED=$(SOAK_SEED) JOBS=$(JOBS) tools/soak build/release/reelwright build/sanitize/reelwright $(SOAK_SPINS) $(SOAK_SANITIZED)

# The figures of the optimised build: frame times, allocations, load time, instructions a frame (under valgrind, which only
# --instructions starts) and memory over a long session.
bench: build
	build/release/reelwright-bench --instructions

install-check: build
	tools/install-check build/release

bad-input: dev
	REELWRIGHT_BAD_INPUT_CASES=10000 build/dev/tests/embedding_tests --gtest_filter='BadInput.*'
	REELWRIGHT_BAD_INPUT_CASES=10000 build/dev/tests/devhost_tests --gtest_filter='BadInput.*'

# The window needs the program and its layers, not the tests.
play: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target reelwright
	build/dev/reelwright play $(GAME)

SPINS ?= 20
PLATFORMS ?= *
# The build whose program make runs plays: RUNS_BUILD=release plays the optimised one, as CI does.
RUNS_BUILD ?= dev
runs: $(if $(filter release,$(RUNS_BUILD)),build,dev)
	JOBS=$(JOBS) tools/runs build/$(RUNS_BUILD)/reelwright $(SPINS) '$(PLATFORMS)'

prototype-runs: dev
	PLAYERS=patient JOBS=$(JOBS) tools/runs build/dev/reelwright $(SPINS) 'PROTOTYPE/*'

FORMATTED = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
format:
	clang-format -i $(FORMATTED)

format-check:
	@clang-format --dry-run --Werror $(FORMATTED)

clean:
	rm -rf build
