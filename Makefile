# Thin wrapper over CMake: `make run` builds the engine alone and starts it, `make test`
# installs what the tests need (.ci/prerequisites), builds everything and runs every test,
# `make build` builds the engine, `make bench` builds and runs the search benchmark.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

# The build's output goes to standard error: under `make run` standard output belongs to the
# engine, whose first line there is its first feature line. $(1): extra configure options;
# $(2): the targets (none: all).
configure_and_build = cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(1) >/dev/null && \
	cmake --build $(BUILD_DIR) -j $(JOBS) $(if $(2),--target $(2)) >&2

.PHONY: build run test bench clean

build:
	@$(call configure_and_build,,chessengine)

run: build
	@$(BUILD_DIR)/chessengine

# ctest fails rather than passes when no test was built.
test:
	@.ci/prerequisites
	@$(call configure_and_build,-DENGINE_BUILD_TESTS=ON)
	@cd $(BUILD_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench:
	@$(call configure_and_build,,engine_bench)
	@$(BUILD_DIR)/engine_bench

clean:
	@rm -rf $(BUILD_DIR)
