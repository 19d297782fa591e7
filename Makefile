# The README's commands. Thin wrappers around CMake and CTest.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz harness runs in make fuzz.
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
# Optimised, with line tables only: backtraces keep their lines, and the build takes a third less time than
# with full debug information.
RELEASE_FLAGS ?= -O2 -g1 -DNDEBUG

.PHONY: deps configure build run run-cli test test-asan bench format format-check clean mcp-client translations screenshots \
	page-screenshots fuzz

# The independent MCP client the tests drive the server with (the official SDK, pinned in its lockfile).
MCP_CLIENT := tests/mcp

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_REQUIRE_MCP_CLIENT=ON -DCORVALEN_WERROR=ON \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELEASE_FLAGS)" >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The desktop application.
run: build
	@$(BUILD)/bin/corvalen-app $(ARGS)

# The command-line front end.
run-cli: build
	@$(BUILD)/bin/corvalen $(ARGS)

# Refreshes the string tables (app/translations/*.ts) from the texts in the code.
translations: configure
	@cmake --build $(BUILD) --target update_translations

# Draws every shared view, the main window and the pages in their states, light and dark, into
# build/screenshots/ (gallery-*.png, window-*.png, page-*.png). Each group on an X server of its own.
screenshots: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -R '^(qml\.Gallery|app\.WindowScreenshots\..*)$$'
	@ls $(BUILD)/screenshots/*.png

# Redraws only the page scenes whose names match PAGES (a regular expression; every page scene when empty)
# into build/screenshots/, after building the screenshot program alone: make page-screenshots PAGES=cleanup
page-screenshots:
	@cmake --build $(BUILD) -j $(JOBS) --target window_screenshots
	@cd $(BUILD) && dbus-run-session -- $(CURDIR)/scripts/with-display.sh tests/app/window_screenshots screenshots '$(PAGES)'

# Each test that shows windows starts its own X server (scripts/with-display.sh), so they all run in parallel.
test: format-check build mcp-client
	@cd $(BUILD) && dbus-run-session -- ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

# Installs the client's packages only when node_modules is missing or older than the lockfile.
mcp-client: $(MCP_CLIENT)/node_modules/.package-lock.json

$(MCP_CLIENT)/node_modules/.package-lock.json: $(MCP_CLIENT)/package.json $(MCP_CLIENT)/package-lock.json
	@cd $(MCP_CLIENT) && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCORVALEN_SANITIZE=ON \
		-DCORVALEN_ENGINE_ONLY=ON -DCORVALEN_WERROR=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target engine_tests
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# The libFuzzer harnesses of tests/fuzz (clang), each run for FUZZ_SECONDS on its own corpus in
# $(FUZZ_BUILD)/corpus, seeded from tests/fuzz/corpus; JOBS of them at once. (make test builds every harness
# with the ordinary compiler and replays its seeds.) A crash or a failed
# oracle stops the run with the input saved in $(FUZZ_BUILD)/findings.
fuzz:
	@scripts/install-deps.sh scripts/packages-fuzz.txt
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALEN_FUZZ=ON \
		-DCORVALEN_ENGINE_ONLY=ON -DCORVALEN_UNITY=OFF -DCORVALEN_WERROR=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
		>/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

bench: build
	@echo "see bench/README.md"

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails on any C++ file that does not match .clang-format (make format mends them).
format-check: deps
	@clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
