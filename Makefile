# Two commands on a fresh Debian machine: `make run` and `make test` (see README.md).
PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xdotool imagemagick xkb-data \
            libfreetype-dev zlib1g-dev fonts-thai-tlwg poppler-utils qpdf
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
RELEASE_BUILD ?= build-rel

.PHONY: setup build run test release demo clean

# Installs whatever is missing: as root with apt-get, otherwise it prints the line to run.
setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# A ready demo directory with the shipped LOGO.PIC and HELP.VGA; the program keeps its files there.
demo: build
	mkdir -p demo
	cp $(BUILD)/LOGO.PIC demo/LOGO.PIC
	cp $(BUILD)/HELP.VGA demo/HELP.VGA

run: demo
	cd demo && ../$(BUILD)/app/tabian $(ARGS)

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABIAN_SANITIZE=ON -DTABIAN_BENCH=OFF
	cmake --build $(TEST_BUILD) -j $(JOBS)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

# The optimised build the benchmarks are run from, as the README gives it: the compiler sees more
# at -O3 and warns about more, so it is built in CI as well.
release: setup
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_BUILD)
