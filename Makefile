# Two commands on a fresh Debian machine: `make run` and `make test` (see README.md).
PACKAGES := cmake g++ clang make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev \
            libbenchmark-dev xvfb xdotool x11-utils imagemagick icoutils xkb-data \
            libfreetype-dev zlib1g-dev libtiff-dev fonts-thai-tlwg poppler-utils qpdf \
            libcups2-dev cups-daemon cups-client libharfbuzz-dev fonts-tlwg-laksaman-ttf \
            libzip-dev libthai-dev
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz program runs for; CI keeps the default.
FUZZ_SECONDS ?= 20
# The random-key soak: how many runs of how many script items (see tools/soak.cpp).
SOAK_RUNS ?= 100
SOAK_KEYS ?= 3000
RELEASE_BUILD ?= build-rel
PACKAGE_BUILD ?= build-pkg
# The Windows build (windows/build.sh): the cross compilers, zlib for Windows, wine to run the
# tests, NSIS for the installer, dpkg-dev for Debian's SDL2 and libpng sources, icoutils to find
# the icon in the programs, ghostscript to see the pages wine's printer driver drew.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
                    mingw-w64-tools libz-mingw-w64-dev wine64 wine nsis dpkg-dev icoutils ghostscript
WINDOWS_BUILD ?= build-win

.PHONY: setup build program run test release fuzz soak demo package windows-setup windows windows-test clean

# Installs whatever is missing of the list given: as root with apt-get, otherwise it prints the
# line to run.
define install_missing
	@missing=""; \
	for p in $(1); do \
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
endef

setup:
	$(call install_missing,$(PACKAGES))

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The program and its shipped data alone, for `make run`: the tests are built by `make test`.
program: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target tabian logo_pic help_vga

# A ready demo directory with the shipped LOGO.PIC and HELP.VGA; the program keeps its files there.
demo: program
	mkdir -p demo
	cp $(BUILD)/LOGO.PIC demo/LOGO.PIC
	cp $(BUILD)/HELP.VGA demo/HELP.VGA

run: demo
	cd demo && ../$(BUILD)/app/tabian $(ARGS)

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABIAN_SANITIZE=ON -DTABIAN_BENCH=OFF -DTABIAN_TEST_SEAMS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

# The optimised build the benchmarks are run from, as the README gives it: the compiler sees more
# at -O3 and warns about more, so it is built in CI as well.
release: setup
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# The libFuzzer programs (clang, ASan and UBSan), side by side for FUZZ_SECONDS each, starting from
# the corpora kept in tests/fuzz/corpus; what they find new stays in $(FUZZ_BUILD)/corpus. The paths
# are absolute: the logo program works in a scratch directory of its own.
FUZZ_TARGETS := key_script_fuzz record_codecs_fuzz logo_fuzz escp_printer_fuzz csv_import_fuzz
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DTABIAN_SANITIZE=ON -DTABIAN_FUZZ=ON -DTABIAN_TESTS=OFF -DTABIAN_BENCH=OFF -DTABIAN_TEST_SEAMS=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@failed=0; pids=""; for t in $(FUZZ_TARGETS); do \
	  seeds=$(CURDIR)/tests/fuzz/corpus/$${t%_fuzz}; found=$(abspath $(FUZZ_BUILD))/corpus/$${t%_fuzz}; \
	  mkdir -p $$found; \
	  $(FUZZ_BUILD)/tests/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=$(abspath $(FUZZ_BUILD))/$$t- -print_final_stats=1 $$found $$seeds \
	    > $(FUZZ_BUILD)/$$t.log 2>&1 & pids="$$pids $$!"; \
	done; \
	for p in $$pids; do wait $$p || failed=1; done; \
	for t in $(FUZZ_TARGETS); do echo "$$t: $$(grep -E 'stat::number_of_executed_units' $(FUZZ_BUILD)/$$t.log)"; done; \
	if [ $$failed != 0 ]; then grep -l -E 'ERROR|SUMMARY' $(FUZZ_BUILD)/*_fuzz.log | xargs tail -n 40; exit 1; fi

# The sanitizer build run SOAK_RUNS times on random keys, the files checked after each run; a
# failing run is kept in $(TEST_BUILD)/soak-failures.
soak: setup
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABIAN_SANITIZE=ON -DTABIAN_BENCH=OFF -DTABIAN_TEST_SEAMS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target tabian soak logo_pic
	$(TEST_BUILD)/tools/soak $(TEST_BUILD)/app/tabian $(TEST_BUILD)/LOGO.PIC --runs $(SOAK_RUNS) \
	  --keys $(SOAK_KEYS) --jobs $(JOBS) --keep $(TEST_BUILD)/soak-failures

# The Debian package, dist/tabian_VERSION_ARCH.deb, from a Release build of its own, checked with
# lintian (tools/make_deb.sh).
package: PACKAGES += dpkg-dev lintian desktop-file-utils appstream
package: setup
	tools/make_deb.sh $(PACKAGE_BUILD) dist $(JOBS)

windows-setup: setup
	$(call install_missing,$(WINDOWS_PACKAGES))

# tabian.exe for 64-bit Windows, cross-built here: dist/tabian-VERSION-windows-x64.zip and the
# installer dist/tabian-VERSION-setup.exe. The libraries are built once, into $(WINDOWS_BUILD).
windows: windows-setup
	JOBS=$(JOBS) bash windows/build.sh $(WINDOWS_BUILD) package

# The unit tests and the scenario tests against tabian.exe under wine, and the installer tried.
windows-test: windows
	JOBS=$(JOBS) bash windows/build.sh $(WINDOWS_BUILD) test

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD)
