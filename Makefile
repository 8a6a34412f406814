# The two entry points for a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
# ccache, where it is installed, makes rebuilds in other checkouts of the tree cheap.
CCACHE     := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CONFIGURE   = cmake -S . -G Ninja -Wno-dev $(CCACHE)

.PHONY: setup build run test test-normal test-asan test-windows windows format tidy install package

# Xvfb and Xlib for the display tests; the validators of the menu entry and the AppStream
# metadata, dpkg-dev and file for the Debian package and its dependencies, lintian to check it,
# and the fonts of a common Debian desktop, on which the fixed-pitch texts must still line up.
setup:
	@scripts/setup.sh xvfb libx11-dev desktop-file-utils appstream dpkg-dev file lintian \
	  fonts-noto-mono fonts-noto-core fonts-dejavu fonts-urw-base35 libbenchmark-dev

build: setup
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/kobalog

# Installs the program, its menu entry, icons and metadata under PREFIX (make install PREFIX=~/.local).
PREFIX ?= /usr/local

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD)/ (kobalog_<version>-1_<arch>.deb), checked by lintian when it is
# installed: an error fails the target.
package: build
	cd $(BUILD) && cpack -G DEB
	@if command -v lintian >/dev/null; then \
	  lintian --fail-on error $$(ls -t $(BUILD)/kobalog_*.deb | head -n 1); \
	else echo "lintian is not installed: the package is not checked"; fi

test: setup
	@$(MAKE) --no-print-directory test-normal test-asan

# Kobalog for Windows, cross-built with MinGW-w64 against a Qt built the same way: an unpacked Qt
# or its tarball (unpacked into the build folder), by default the one in ../shared/windows.
WINDOWS_BUILD      ?= build-windows
KOBALOG_QT_WINDOWS ?= $(abspath ../shared/windows/qt-6.4.2-mingw64.tar.xz)

# kobalog.exe, kobalog-<version>-windows-x64.zip and kobalog-<version>-setup.exe in $(WINDOWS_BUILD).
windows:
	@KOBALOG_QT_WINDOWS=$(KOBALOG_QT_WINDOWS) scripts/windows.sh $(WINDOWS_BUILD) package

# The core and window tests under Wine, the installer's silent run and the smoke test of the
# real kobalog.exe against this build's output; skipped, in one line, without the Windows Qt.
test-windows:
	@KOBALOG_QT_WINDOWS=$(KOBALOG_QT_WINDOWS) LINUX_BUILD=$(BUILD) scripts/windows.sh $(WINDOWS_BUILD) test

# The project's own checks treat a warning as an error and build the benchmarks (not run), so
# that a change which breaks one fails here; a user's `make run` builds without -Werror.
CHECKED = -DKOBALOG_WERROR=ON

test-normal:
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CHECKED) -DKOBALOG_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan:
	@$(CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKOBALOG_SANITIZE=ON $(CHECKED) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

tidy: build
	clang-tidy -p $(BUILD) $$(git ls-files 'src/*.cpp')

# Fuzzing: every libFuzzer target for FUZZ_SECONDS on a copy of its seeds in fuzz-out/.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: fuzz

fuzz:
	@scripts/setup.sh clang-14 libclang-rt-14-dev
	@CC=clang-14 CXX=clang++-14 $(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKOBALOG_FUZZ=ON -DKOBALOG_APP=OFF -DKOBALOG_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) fuzz-out -max_total_time=$(FUZZ_SECONDS)

.PHONY: screenshots

# Pictures of the four pages in docs/, taken from the real program on a virtual X server.
screenshots: build
	@cmake --build $(BUILD) --target kobalog_screenshots
	./$(BUILD)/tests/display/kobalog_screenshots tests/display/sample.log docs

# Benchmarks: the core's parse and the real window, each against its baseline, with the ratios.
BENCH_BUILD ?= build-bench
BENCH_ARGS  ?= --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
               --benchmark_report_aggregates_only=true

.PHONY: bench

bench:
	@scripts/setup.sh libbenchmark-dev
	@$(CONFIGURE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKOBALOG_BENCH=ON -DKOBALOG_WERROR=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target core_bench check_bench edit_bench replaced_logs_bench window_bench \
	  adif_bench crosscheck_bench
	./$(BENCH_BUILD)/bench/core_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/check_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/edit_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/replaced_logs_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/window_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/adif_bench $(BENCH_ARGS)
	./$(BENCH_BUILD)/bench/crosscheck_bench $(BENCH_ARGS)
