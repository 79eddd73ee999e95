# Set-up and everyday commands. Each target installs what is missing (Debian packages)
# before it builds.
#   make run    build and start the program
#   make test   build and run every test, check formatting and clang-tidy, check the
#               package, then run the core's and the command-line tool's tests again
#               under AddressSanitizer and UndefinedBehaviorSanitizer
#   make test-sanitize SAN_WINDOW=ON   every test, the window's too, under the sanitizers
#   make test-busy  the whole suite BUSY_RUNS times (5) beside two CPU-bound processes;
#               OPT=-O1 builds and runs its own tree (build-O1) at that optimisation
#   make bench  build and run the benchmarks
#   make package  build the Debian package from the source package in debian/
#               (dpkg-buildpackage -us -uc -b, then lintian): build/deb/*.deb
#   make package-source  the source package (.dsc) a distribution takes, checked by lintian
#   make package-check  the same files packaged quickly from build/ (CPack) and checked
#   make fuzz   build the fuzz targets of fuzz/ with clang and libFuzzer (build-fuzz/)
#   make fuzz-short  run each fuzz target for FUZZ_SECONDS from the seed corpus
#   make web-engine  build the engine for the web page (WebAssembly) into
#               build-wasm/web-engine/
#   make test-web-engine  compare the web engine with the command-line tool under Node
#   make bench-web-engine  the web engine's timings under Node and its size
#   make web    build the web edition, a folder of static files (build-web/site)
#   make web-run  serve the web edition on 127.0.0.1 and print its address
#   make web-test  the web edition's end-to-end tests in headless Chromium
#   make web-timing  the web page's speed in headless Chromium and the size of what it loads

BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
WASM_BUILD ?= build-wasm
FUZZ_SECONDS ?= 20
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcadical-dev \
              qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-svg-dev \
              fonts-ipafont-gothic fonts-dejavu-core xvfb xauth poppler-utils librsvg2-bin \
              dpkg-dev debhelper file desktop-file-utils appstream man-db lintian python3 clang-format clang-tidy \
              clang libclang-rt-dev
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Warnings are errors in continuous integration (CI=true there).
WERROR     ?= $(if $(filter true,$(CI)),ON,OFF)
# Debug information of the trees made here: line tables only. Backtraces and sanitizer
# reports keep their files and lines, the compiler does a third less work; a debugger
# shows no local variables (DEBUG_INFO=-g for those). The package is stripped either way.
DEBUG_INFO ?= -g1
# The sanitizer tree holds the core, the command-line tool and their tests; the window
# and drawing parts (more than half of the compiling) join it with SAN_WINDOW=ON.
SAN_WINDOW ?= OFF
# The folders whose sources clang-tidy reads.
TIDY_DIRS  := platform board files play solver cli drawing view window print

.PHONY: deps configure build run test lint test-sanitize test-busy package package-source package-check bench format clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMBARILOX_WERROR=$(WERROR) \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $(DEBUG_INFO) -DNDEBUG"

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/window/tembarilox ]; then \
	  if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found: starting the window on a virtual display (xvfb-run)."; \
	    xvfb-run -a -s "-screen 0 1600x1000x24" $(BUILD)/window/tembarilox; \
	  else $(BUILD)/window/tembarilox; fi; \
	else \
	  echo "Checking the sample puzzle with the command-line tool:"; \
	  printf 'check\ndump\n' | $(BUILD)/cli/tembarilox-cli run samples/Tembarilox000.txt | head -5; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) web-test
	$(MAKE) lint
	$(MAKE) package-check
	$(MAKE) test-sanitize
	if command -v clang++ >/dev/null; then $(MAKE) fuzz-short; fi
	$(MAKE) test-web-engine

# The Debian package as a distribution builds it: the sources (without build trees and
# Git's folder) copied to $(BUILD)/deb/tembarilox-VERSION, dpkg-buildpackage there (the
# tests are make test's: nocheck), lintian --pedantic on the .changes. The packages and
# the .changes land in $(BUILD)/deb/.
VERSION := $(shell grep -m 1 -o 'Tembarilox VERSION [0-9.]*' CMakeLists.txt | cut -d ' ' -f 3)
DEB_TREE := $(BUILD)/deb/tembarilox-$(VERSION)
package: deps
	rm -rf $(BUILD)/deb
	mkdir -p $(DEB_TREE)
	tar -c --exclude=./.git --exclude='./build*' --exclude=./obj-* -f - . | tar -x -C $(DEB_TREE) -f -
	cd $(DEB_TREE) && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" dpkg-buildpackage -us -uc -b
	lintian --pedantic -I --fail-on error,warning $(BUILD)/deb/tembarilox_*.changes

# The source package a distribution takes: the upstream tarball (the sources without
# debian/) and the .dsc in $(BUILD)/deb-source/, checked by lintian --pedantic.
package-source:
	rm -rf $(BUILD)/deb-source
	mkdir -p $(BUILD)/deb-source/tembarilox-$(VERSION)
	tar -c --exclude=./.git --exclude='./build*' --exclude=./obj-* -f - . | tar -x -C $(BUILD)/deb-source/tembarilox-$(VERSION) -f -
	cd $(BUILD)/deb-source && tar -czf tembarilox_$(VERSION).orig.tar.gz --exclude=tembarilox-$(VERSION)/debian tembarilox-$(VERSION)
	cd $(BUILD)/deb-source && dpkg-source -b tembarilox-$(VERSION)
	lintian --pedantic -I --fail-on error,warning $(BUILD)/deb-source/tembarilox_*.dsc

# The same files packaged quickly from the build tree (CPack, as debian/ names them) and
# checked: its fields and files, the validators on its desktop entry and metadata, its
# manual pages, its programs' --version and --help, and lintian.
package-check: build
	cd $(BUILD) && cpack -G DEB
	packaging/check.sh deb $(BUILD)

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEMBARILOX_SANITIZE=ON \
	  -DTEMBARILOX_WERROR=$(WERROR) -DTEMBARILOX_WINDOW=$(SAN_WINDOW) -DCMAKE_CXX_FLAGS_DEBUG="$(DEBUG_INFO)"
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The suite on a busy machine: every test BUSY_RUNS times with BUSY_LOAD CPU-bound
# processes beside it (tests/busy.sh), each failing test named per run. With OPT (e.g. -O1) the
# program is built at that optimisation in a tree of its own.
BUSY_RUNS  ?= 5
BUSY_LOAD  ?= 2
OPT        ?=
BUSY_BUILD := $(if $(OPT),build$(OPT),$(BUILD))
test-busy: deps
	@if [ -n "$(OPT)" ]; then \
	  cmake -S . -B $(BUSY_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEMBARILOX_WERROR=$(WERROR) \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(OPT) $(DEBUG_INFO) -DNDEBUG"; \
	else $(MAKE) configure; fi
	cmake --build $(BUSY_BUILD) -j $(JOBS)
	CTEST_JOBS=$(JOBS) BUSY_LOAD=$(BUSY_LOAD) tests/busy.sh $(BUSY_BUILD) $(BUSY_RUNS)

# libFuzzer comes with clang's runtime (libclang-rt-14-dev on Debian 12). Each target
# runs FUZZ_SECONDS in fuzz-short, JOBS of them at a time; run fuzz/run.sh with more
# for a longer search.
.PHONY: fuzz fuzz-short
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTEMBARILOX_FUZZ=ON -DTEMBARILOX_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $(DEBUG_INFO) -DNDEBUG"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz-short: fuzz
	FUZZ_JOBS=$(JOBS) fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Formatting as .clang-format has it, and the small clang-tidy set of .clang-tidy over
# the program's sources (it reads the compile commands of the build). .ci/tidy reads a
# folder's sources together, the headers once, and source by source where it finds fault.
lint: build
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')
	.ci/tidy $(BUILD) $(JOBS) $$(git ls-files $(addsuffix /*.cpp,$(TIDY_DIRS)))

# The web engine: the core compiled by Debian's Emscripten, which its own JavaScript
# tools run under the machine's Node with Debian's Node modules.
export NODE_PATH := /usr/share/nodejs
.PHONY: web-engine test-web-engine bench-web-engine
web-engine:
	@command -v emcmake >/dev/null || { echo "Installing: emscripten"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq emscripten; }
	@[ -f $(WASM_BUILD)/build.ninja ] || emcmake cmake -S . -B $(WASM_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DTEMBARILOX_WEB=ON -DTEMBARILOX_WERROR=$(WERROR)
	cmake --build $(WASM_BUILD) -j $(JOBS)

# The engine under Node against the command-line tool on the same inputs.
test-web-engine: build web-engine
	TEMBARILOX_CLI=$(BUILD)/cli/tembarilox-cli TEMBARILOX_ENGINE=$(WASM_BUILD)/web-engine \
	  node --test web/engine/tests/

bench-web-engine: web-engine
	node web/engine/bench.mjs $(WASM_BUILD)/web-engine

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(WASM_BUILD) build-web

# The web edition: the engine compiled by Emscripten (web-engine), the page bundled by
# Vite from web/ into one folder of static files. npm installs exactly the lock file.
WEB_SITE     ?= build-web/site
WEB_PORT     ?= 8080
WEB_PACKAGES := emscripten chromium nodejs npm
.PHONY: web web-deps web-run web-test web-timing

web-deps:
	@missing=""; for p in $(WEB_PACKAGES); do \
	  if [ "$$p" = nodejs ] && command -v node >/dev/null; then continue; fi; \
	  if [ "$$p" = npm ] && command -v npm >/dev/null; then continue; fi; \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
	@if [ ! -d web/node_modules ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then \
	  cd web && npm ci --no-audit --no-fund; fi

web: web-deps web-engine
	cd web && TEMBARILOX_SITE_DIR=$(abspath $(WEB_SITE)) npm run --silent build

web-run: web
	node web/scripts/serve.mjs $(WEB_SITE) $(WEB_PORT)

# End to end in Debian's Chromium, headless, one fresh profile per test.
web-test: web
	cd web && TEMBARILOX_SITE_DIR=$(abspath $(WEB_SITE)) \
	  node --test --test-concurrency=1 tests/

# Cold start, moves, hints and judgements timed in the page; the bytes it loads.
web-timing: web
	cd web && TEMBARILOX_SITE_DIR=$(abspath $(WEB_SITE)) node bench/timing.mjs
