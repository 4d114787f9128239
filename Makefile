# The commands of the README: `make` (the same as `make build`), `make run`, `make test`, `make web`
# and `make web-run`. Each installs what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Extra CMake configure flags, e.g. CMAKE_FLAGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON (.ci/run).
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench clean web web-run

# The first target, so a plain `make` builds the game.
all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/velmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The browser build in build-web/, its site in build-web/site/; web-run serves the site on HOST
# (127.0.0.1 unless given; HOST=0.0.0.0 for a phone on the same network) and PORT, and prints
# the address.
HOST ?= 127.0.0.1
PORT ?= 8080

web: deps
	@bash scripts/install-deps --web
	@BUILD=$(BUILD) JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" bash scripts/build-web

web-run: web
	@echo "Velmora in the browser (Ctrl+C stops the server):"
	@python3 scripts/serve-web build-web/site $(PORT) $(HOST)

bench: build
	@bash scripts/bench

clean:
	rm -rf $(BUILD) build-web
