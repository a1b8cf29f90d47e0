BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
DIST ?= trixie

# The build folders' own make runs do not announce each folder they enter.
MAKEFLAGS += --no-print-directory

# Any sanitizer report fails the test that caused it.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

# A build folder is configured again each time it is used: that takes under a
# second when nothing changed, mends a configure that failed or was cut short,
# and finds what was installed since (GoogleTest, for the tests).
CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
CONFIGURE_SANITIZE = cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGVAULT_SANITIZE=ON

.PHONY: all configure build build-sanitize run test test-normal test-sanitize test-debian soak bench lint package update-translations clean

all: build

configure:
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize:
	$(CONFIGURE_SANITIZE)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Only the game is built; the tests wait for `make test`.
run:
	tools/install-deps.sh run
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pegvault
	$(BUILD_DIR)/app/pegvault

# Every test, in the normal build and again with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak checking.
test:
	tools/install-deps.sh test
	$(MAKE) test-normal
	$(MAKE) test-sanitize

# The benchmarks are built too, so that they never fall behind the code.
test-normal: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pegvault_bench
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS) -LE 'debian|known-fault'

test-sanitize: build-sanitize
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure --no-tests=error -j $(JOBS) -LE 'debian|known-fault'

# `make package` alone inside a fresh minimal Debian system (DIST=bookworm,
# trixie or sid), its two packages installed there with apt, verified and
# purged; then `make test` in the same system, from the checkout as cloned.
# First a run that fails half-way, which must leave nothing behind.
test-debian:
	tools/install-deps.sh debian
	tests/tools/test_debian_fails.sh $(DIST)
	JOBS=$(JOBS) tools/test-debian.sh $(DIST) package test

# A million random events on the real window, checking the board after each.
soak:
	tools/install-deps.sh test
	$(MAKE) build
	$(BUILD_DIR)/tests/soak/pegvault_soak --events 1000000

# Figures against their targets; see docs/benchmarks.md.
bench:
	tools/install-deps.sh test
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pegvault_bench
	bench/run.sh $(BUILD_DIR)

# clang-format, clang-tidy over the build's compile_commands.json, and
# shellcheck; any finding fails.
lint:
	tools/install-deps.sh test
	$(MAKE) build
	tools/lint.sh $(BUILD_DIR) $(JOBS)

# Built apart, in $(BUILD_DIR)/package, with Debian's build flags.
package:
	tools/install-deps.sh package
	tools/build-package.sh $(BUILD_DIR)/package $(JOBS)

# Every text of the sources into translations/*.ts; see docs/translating.md.
update-translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
