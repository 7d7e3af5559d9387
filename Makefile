# The two commands for a fresh machine: `make demo` and `make test`.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps test-deps build demo package test test-default test-asan test-tsan test-fuzz fuzz format clean

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps test

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

demo: build
	@scripts/demo

# The Debian packages rcvrchar and rcvrchar-gui, in build/.
package: build
	@scripts/install-deps package
	cmake --build --preset default --target package

test: test-default test-asan test-tsan test-fuzz

test-default: test-deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS) --label-exclude threads

test-asan: test-deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS) --label-exclude threads

test-tsan: test-deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# Each fuzz target over its corpus and a fixed number of inputs from a fixed seed.
test-fuzz: test-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, keeping what it finds in build-fuzz/.
fuzz: test-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-tsan build-fuzz
