# Two commands on a fresh Debian machine: `make run` and `make test`. The sanitizer build also
# carries the debug tools, so `make test` runs the debug clock and debug mode paths too.
BUILD      ?= build
SAN_BUILD  ?= build/sanitize
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test deps configure build sanitize bench check-data format clean

run: build
	./scripts/run-game.sh $(BUILD)/idlerpg $(ARGS)

test: build sanitize
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIDLERPG_WERROR=ON $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DIDLERPG_WERROR=ON \
		-DIDLERPG_SANITIZE=ON -DIDLERPG_BENCH=OFF -DIDLERPG_DEBUG_TOOLS=ON $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)

bench: build
	./scripts/run-bench.sh $(BUILD)

check-data: build
	$(BUILD)/idlerpg --check-data

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
