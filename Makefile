BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)

# Any sanitizer report fails the test that caused it.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

.PHONY: all build build-sanitize run test test-normal test-sanitize soak bench lint package update-translations clean

all: build

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

$(SANITIZE_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGVAULT_SANITIZE=ON

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: $(SANITIZE_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

run:
	tools/install-deps.sh run
	$(MAKE) build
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
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitize: build-sanitize
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# A million random events on the real window, checking the board after each.
soak:
	tools/install-deps.sh test
	$(MAKE) build
	$(BUILD_DIR)/tests/soak/pegvault_soak --events 1000000

# Figures against their targets; see docs/benchmarks.md.
bench:
	tools/install-deps.sh test
	$(MAKE) $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pegvault_bench
	bench/run.sh $(BUILD_DIR)

# clang-format, clang-tidy over the build's compile_commands.json, and
# shellcheck; any finding fails.
lint:
	tools/install-deps.sh test
	$(MAKE) build
	tools/lint.sh $(BUILD_DIR) $(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Every text of the sources into translations/*.ts; see docs/translating.md.
update-translations: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target update_translations

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
