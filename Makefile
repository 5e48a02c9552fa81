# The two set-up commands of the README: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
PRESET ?= release

.PHONY: deps build play test test-asan bench bench-window clean

deps:
	./scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/main/gamehub $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	$(MAKE) test PRESET=asan

bench: build
	./build/$(PRESET)/bench/gamehub_bench

# Idle-hub and running-game CPU and the peak memory of the window, under Xvfb.
bench-window: build
	./build/$(PRESET)/bench/gamehub_window_bench

clean:
	rm -rf build
