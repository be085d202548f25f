# A thin front for the CMake presets.

PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = find src tests bench tools -name '*.h' -o -name '*.cpp'

.PHONY: build run test bench format check-format clean packages configure

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target programs

run: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target ploventa
	build/$(PRESET)/bin/ploventa $(ARGS)

test: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)

bench: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target programs ploventa-bench
	build/$(PRESET)/bin/ploventa-bench $(ARGS)

format: packages
	$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format -i

check-format: packages
	$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror

clean:
	rm -rf build

packages:
	@scripts/install-packages

configure: packages
	@cmake --preset $(PRESET) --log-level=WARNING
