# A thin front over the CMake presets.
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard art bench framework game platform tests tools) -name '*.cpp' -o -name '*.h')

.PHONY: build play test sanitize tsan soak bench format format-check setup

build: build/release/build.ninja | setup
	cmake --build --preset release -j $(JOBS)

play: build
	build/release/bin/salon

test: build
	ctest --preset release -j $(JOBS)

sanitize: build/sanitize/build.ninja | setup
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Without address randomisation, whose wide range this kernel may give leaves the thread sanitizer no room.
tsan: build/tsan/build.ninja | setup
	cmake --build --preset tsan -j $(JOBS)
	setarch $(shell uname -m) -R ctest --preset tsan -j $(JOBS)

# Ten hours of game time, in as many sittings.
soak: build
	ctest --preset soak -j $(JOBS)

bench: build
	@build/release/bin/salon-bench

format: setup
	@clang-format -i $(SOURCES)

format-check: setup
	@clang-format --dry-run --Werror $(SOURCES)

setup:
	@scripts/setup

build/%/build.ninja: | setup
	cmake --preset $*
