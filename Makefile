# A thin front for the CMake presets.

PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = find src tests bench tools -name '*.h' -o -name '*.cpp'

.PHONY: build run test soak bench screenshots format check-format tidy clean packages configure

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target programs

run: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target ploventa
	build/$(PRESET)/bin/ploventa $(ARGS)

test: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)

# The long forms of tests/play/soak: random play and damaged saves under the sanitizers, then the kills alone and at
# full speed, since they are timed by the wall clock.
SOAK = PLOVENTA_SOAK=1 build/$(1)/bin/play_tests
soak: configure
	@cmake --preset asan --log-level=WARNING
	cmake --build --preset asan --parallel $(JOBS) --target play_tests
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target play_tests
	seq 0 $$(($(JOBS) - 1)) | xargs -P $(JOBS) -I{} env GTEST_TOTAL_SHARDS=$(JOBS) GTEST_SHARD_INDEX={} \
	    $(call SOAK,asan) --gtest_brief=1 --gtest_filter='Soak*-SoakKills.*'
	$(call SOAK,$(PRESET)) --gtest_filter='SoakKills.*'

bench: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target programs ploventa-bench
	build/$(PRESET)/bin/ploventa-bench $(ARGS)

screenshots: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target ploventa-drive
	scripts/screenshots build/$(PRESET)/bin/ploventa-drive docs/screenshots

format: packages
	$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format -i

check-format: packages
	$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror

# Its preset has no precompiled headers, because clang cannot read GCC's. Nothing needs to be built.
tidy: packages
	@cmake --preset tidy --log-level=WARNING
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/tidy '/src/(bundles|app)/'

clean:
	rm -rf build

packages:
	@scripts/install-packages

configure: packages
	@cmake --preset $(PRESET) --log-level=WARNING
