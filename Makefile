# Set-up and everyday commands. Each target installs what is missing (Debian packages)
# before it builds.
#   make run    build and start the program
#   make test   build and run every test, check formatting and clang-tidy, check the
#               package, then run the core's and the command-line tool's tests again
#               under AddressSanitizer and UndefinedBehaviorSanitizer
#   make test-sanitize SAN_WINDOW=ON   every test, the window's too, under the sanitizers
#   make bench  build and run the benchmarks
#   make package  build the Debian package from the source package in debian/
#               (dpkg-buildpackage -us -uc -b, then lintian): build/deb/*.deb
#   make package-source  the source package (.dsc) a distribution takes, checked by lintian
#   make package-check  the same files packaged quickly from build/ (CPack) and checked
#   make fuzz   build the fuzz targets of fuzz/ with clang and libFuzzer (build-fuzz/)
#   make fuzz-short  run each fuzz target for FUZZ_SECONDS from the seed corpus

BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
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

.PHONY: deps configure build run test lint test-sanitize package package-source package-check bench format clean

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
	$(MAKE) lint
	$(MAKE) package-check
	$(MAKE) test-sanitize
	if command -v clang++ >/dev/null; then $(MAKE) fuzz-short; fi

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

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
