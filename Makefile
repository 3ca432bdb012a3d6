# make run: install what building and running need, build and start the program.
# make test: install what the tests need too, build with the tests and run every test.
# make install: install the programs and their desktop files under PREFIX (/usr/local), into
#   DESTDIR when it is set.
# make package: build the Debian package by CPack in build/.
# make bench: build and run the benchmarks (bench/run.sh), and fail unless each figure with a goal
# meets it: one moment within 1.2x of the bare loop, the trial areas of the search for As,req and
# its time on hostile rows, the start-up, and the batch of tarvo-cli, plain and with each design
# code, with its speed and memory (bench/batch_speed.sh), each beside its reference;
# BENCH_BASELINE, another tarvo-cli, runs beside each batch on the same file.
# make sanitize: build every test with AddressSanitizer and UBSan in build-asan and run them.
# make fuzz: build the fuzz targets with clang and run each FUZZ_SECONDS (600) seconds;
# make fuzz-ci: the same for 60 seconds each, new inputs to a temporary folder.
# make translations: merge the texts of the sources into the .ts files of translations/.
# make web: install emscripten, node and the browsers from Debian, and build the static site in
#   build-web/site/ (the calculation in WebAssembly and the page, gzip copies beside its files).
# make web-serve: serve build-web/site/ on 127.0.0.1 and print its address.
# make web-test: the module's JSON against tarvo-cli's, and the page in chromium and firefox-esr
#   (puppeteer-core from npm, package-lock.json); screenshots and the sheet left in build-web/.
# make web-bench: the first visit's bytes and time on throttled networks, and a recalculation.
# make windows: build Qt for Windows from Debian's source (once, kept in ~/.cache), then the
#   programs for Windows and their installer in build-windows/ (packaging/windows/).
# make windows-test: the same with the tests, run under wine, then the installer installed,
#   its programs compared with the Linux build's, and uninstalled (tests/windows/).

BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
# Qt for Windows builds with at most 10 jobs, which leaves room on a shared build machine.
WINDOWS_QT_JOBS ?= $(shell [ $(JOBS) -gt 10 ] && echo 10 || echo $(JOBS))
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI turns compiler warnings into errors.
WERROR ?= $(if $(CI),ON,OFF)
PREFIX ?= /usr/local
DESTDIR ?=

# Debian 12 packages, installed without the packages they only recommend: what building and
# running the program needs (Qt's Core, Gui, Widgets and PrintSupport, which paint the charts and
# the pictures too, with the faces the window's layout and pictures were made for, and Qt's
# lupdate and lrelease with their CMake commands, for the catalogues of the translations),
RUN_DEBS := cmake g++ make qt6-base-dev fonts-liberation2 qt6-l10n-tools qt6-tools-dev
# what building the Debian package adds (dpkg-shlibdeps finds its Depends),
PACKAGE_DEBS := dpkg-dev
# what the tests and the benchmark add: the libraries, a comma-decimal locale, a wider face for
# the window without Liberation, the desktop's and Debian's checkers of the installation, and
# GNU time for the batch benchmark's peak memory,
TEST_DEBS := libgtest-dev libbenchmark-dev locales fonts-dejavu-core desktop-file-utils appstream \
             lintian poppler-utils time $(PACKAGE_DEBS)
# the sanitizers' run-time libraries, which g++ brings,
SANITIZE_DEBS := libasan8 libubsan1
# and the fuzz targets' compiler and libFuzzer, with llvm-symbolizer for the stack traces of their
# reports, which clang-14 only recommends.
FUZZ_DEBS := clang-14 libclang-rt-14-dev llvm-14
# What the Windows edition adds: the cross compiler, the installer's compiler, apt-get source's
# tools and Ninja for Qt's build, wine to run the programs (wine32 for the installer's 32-bit
# stub, and for a 32-bit Windows the installer refuses), GoogleTest's source, the faces the
# installation ships and Python's Markdown, which makes the manual's HTML pages of the READMEs,
WINDOWS_DEBS := g++-mingw-w64-x86-64-posix nsis dpkg-dev ninja-build wine wine64 wine32:i386 \
                googletest fonts-liberation2 fonts-dejavu-core python3-markdown
# and what its tests add: a display for the window, a tool that finds it and presses its keys,
# screenshots, and the PDF tools.
WINDOWS_TEST_DEBS := xvfb xauth xdotool imagemagick poppler-utils
# What the browser's edition adds: emscripten with its optimiser, esbuild to minify the page's
# scripts, acorn to find the texts they show, zopfli for the gzip copies, node for its tools, the
# tests and the server, and the two browsers the tests drive; npm only where no npm is there, for
# a node from elsewhere brings its own, which Debian's npm conflicts with.
WEB_DEBS := emscripten binaryen esbuild node-acorn zopfli nodejs chromium firefox-esr poppler-utils
WEB_BUILD ?= build-web
# emscripten's tools load Debian's node modules (acorn), which a node from elsewhere does not
# search for.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8029

# A comma-decimal locale, for the tests that prove the number text ignores the user's locale.
TEST_LOCALE := de_DE.UTF-8

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZERS := numbertext inputfile capacity strictnumber batch designmoment
FUZZ_SECONDS ?= 600
# Where the fuzzers keep the inputs they find; the committed seeds in fuzz/corpus stay as they are.
FUZZ_CORPUS ?= $(FUZZ_BUILD)/corpus
# Room for long fields and files with a byte-order mark.
FUZZ_MAX_LEN ?= 8192

# Installs those of the Debian packages $(1) that are missing.
define install_debs
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" \
	        || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing Debian packages:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive \
	        apt-get install -y -qq --no-install-recommends $$missing </dev/null; \
	fi
endef

# The program alone, or with the tests and the benchmark.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
RUN_OPTIONS := -DTARVO_BUILD_TESTS=OFF -DTARVO_BUILD_BENCH=OFF
TEST_OPTIONS := -DTARVO_BUILD_TESTS=ON -DTARVO_BUILD_BENCH=ON

.PHONY: all deps-run deps-package deps-test deps-sanitize deps-fuzz build build-tests run test \
        install package bench sanitize fuzz-build fuzz fuzz-ci translations clean \
        deps-windows windows windows-test deps-web web web-serve web-node-modules web-test web-bench

all: build

deps-run:
	$(call install_debs,$(RUN_DEBS))

deps-package: deps-run
	$(call install_debs,$(PACKAGE_DEBS))

deps-test: deps-run
	$(call install_debs,$(TEST_DEBS))
	@if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf8'; then \
	    echo "Generating the $(TEST_LOCALE) locale for the tests"; \
	    $(SUDO) sed -i 's/^# *\($(TEST_LOCALE) UTF-8\)/\1/' /etc/locale.gen; \
	    grep -qx '$(TEST_LOCALE) UTF-8' /etc/locale.gen \
	        || echo '$(TEST_LOCALE) UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	    $(SUDO) locale-gen >/dev/null; \
	fi

deps-sanitize: deps-test
	$(call install_debs,$(SANITIZE_DEBS))

deps-fuzz: deps-run
	$(call install_debs,$(FUZZ_DEBS))

build: deps-run
	$(CONFIGURE) $(RUN_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

build-tests: deps-test
	$(CONFIGURE) $(TEST_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tarvo

test: build-tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Through sudo only where the destination is not the user's to write.
install: build
	@dest='$(DESTDIR)$(PREFIX)'; \
	while [ ! -d "$$dest" ]; do dest=$$(dirname "$$dest"); done; \
	if [ -w "$$dest" ]; then sudo=; else sudo='$(SUDO)'; fi; \
	echo "Installing under $(DESTDIR)$(PREFIX)"; \
	$$sudo env DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'

package: deps-package build
	cd $(BUILD) && cpack -G DEB

bench: build-tests
	bench/run.sh $(BUILD) $(BENCH_BASELINE)

# Every test under the sanitizers; the benchmark is left out.
sanitize: deps-sanitize
	CXX=g++ cmake -S . -B $(SANITIZE_BUILD) -DTARVO_SANITIZE=ON -DTARVO_BUILD_BENCH=OFF \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps-fuzz
	CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DTARVO_BUILD_FUZZERS=ON -DTARVO_BUILD_TESTS=OFF \
	    -DTARVO_BUILD_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tarvo_fuzzers

# A broken property, or an input that takes over 10 s, leaves that input in
# $(FUZZ_BUILD)/<target>-crash-* (or -timeout-*) and fails the run.
fuzz: fuzz-build
	@for f in $(FUZZERS); do \
	    echo "Fuzzing $$f for $(FUZZ_SECONDS) s"; \
	    mkdir -p $(FUZZ_CORPUS)/$$f && \
	    $(FUZZ_BUILD)/fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	        -timeout=10 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$$f- \
	        $(FUZZ_CORPUS)/$$f fuzz/corpus/$$f </dev/null || exit 1; \
	done

fuzz-ci:
	@corpus=$$(mktemp -d) && trap 'rm -rf "$$corpus"' EXIT && \
	    $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60 FUZZ_CORPUS="$$corpus"

# In the build folder as it is configured (the tests stay on or off).
translations: deps-run
	$(CONFIGURE)
	cmake --build $(BUILD) --target update_translations

deps-windows: deps-run
	packaging/windows/apt-sources.sh
	$(call install_debs,$(WINDOWS_DEBS))

# The Windows build, without (OFF) or with (ON) the tests.
BUILD_WINDOWS = JOBS=$(JOBS) QT_JOBS=$(WINDOWS_QT_JOBS) WERROR=$(WERROR) \
                packaging/windows/build.sh $(WINDOWS_BUILD)

windows: deps-windows
	$(BUILD_WINDOWS) OFF

# The Linux build's tarvo-cli is what the Windows programs are compared with.
windows-test: deps-windows
	$(call install_debs,$(WINDOWS_TEST_DEBS))
	$(BUILD_WINDOWS) ON
	@[ -f $(BUILD)/CMakeCache.txt ] || $(CONFIGURE) $(RUN_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS) --target tarvo-cli
	JOBS=$(JOBS) tests/windows/run.sh $(WINDOWS_BUILD) $(BUILD)

deps-web: deps-run
	$(call install_debs,$(WEB_DEBS) $(if $(shell command -v npm),,npm))

# The native build (as it is configured, or the program alone) paints the icons and, for the
# tests, builds tarvo-cli.
web: deps-web
	@[ -f $(BUILD)/CMakeCache.txt ] || $(CONFIGURE) $(RUN_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS) --target painticon
	mkdir -p $(WEB_BUILD)/icon && $(BUILD)/tools/painticon $(WEB_BUILD)/icon
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/core -DCMAKE_BUILD_TYPE=MinSizeRel \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) -DTARVO_WEB_ICON_DIR=$(abspath $(WEB_BUILD))/icon \
	    -DTARVO_WEB_SITE_DIR=$(abspath $(WEB_BUILD))/site
	$(WEB_ENV) cmake --build $(WEB_BUILD)/core -j $(JOBS)

web-serve: web
	node web/tools/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

# puppeteer-core drives Debian's browsers: it downloads none.
web-node-modules: deps-web
	PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

web-test: web web-node-modules
	cmake --build $(BUILD) -j $(JOBS) --target tarvo-cli
	TARVO_SITE=$(abspath $(WEB_BUILD))/site TARVO_CLI=$(abspath $(BUILD))/cli/tarvo-cli \
	    TARVO_SHOTS=$(abspath $(WEB_BUILD)) node --test web/test/*.test.mjs

web-bench: web web-node-modules
	TARVO_SITE=$(abspath $(WEB_BUILD))/site node web/bench/budgets.mjs

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)
