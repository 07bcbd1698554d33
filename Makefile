# Two commands set up everything on a fresh Debian machine:
#   make run   installs missing packages, builds and starts the program
#   make test  the same set-up, then the whole test suite
PRESET ?= $(if $(CI),ci,default)
JOBS ?= $(shell nproc)
BUILD := build

DEBIAN_PACKAGES := cmake g++ make pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
	qt6-svg-dev libgl-dev \
	libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev \
	libcsv-dev qt6-charts-dev poppler-utils \
	fonts-dejavu-core xvfb xauth time bc

.PHONY: all deps configure build run cli-example test test-asan bench screenshots format clean

all: build

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/quillaby ]; then $(BUILD)/bin/quillaby; else $(MAKE) --no-print-directory cli-example; fi

cli-example:
	$(BUILD)/bin/quillaby-cli losses --material SGP --flow 60

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Core tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/*_bench; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done
	@echo "== style change in the running window"; QT_QPA_PLATFORM=offscreen $(BUILD)/bin/style_change_timing
	@echo "== chart redraw after a flow entry"; QT_QPA_PLATFORM=offscreen $(BUILD)/bin/chart_redraw_timing
	@echo "== start-up against an empty Qt window"; sh bench/startup_bench.sh $(BUILD)/bin

# Refreshes the README's pictures of both pages from the real program.
screenshots: build
	sh scripts/screenshots.sh $(BUILD)/bin docs/screenshots

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan
