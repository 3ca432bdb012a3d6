# make run: install what is missing, build and start the program.
# make test: install what is missing, build and run every test.
# make bench: build and run the benchmarks, and fail unless the batch of tarvo-cli keeps its
# speed and memory (bench/batch_speed.sh).
# make sanitize: build every test with AddressSanitizer and UBSan in build-asan and run them.
# make fuzz: build the fuzz targets with clang and run each FUZZ_SECONDS (600) seconds;
# make fuzz-ci: the same for 60 seconds each, new inputs to a temporary folder.

BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI turns compiler warnings into errors.
WERROR ?= $(if $(CI),ON,OFF)

# Debian 12 packages the build, the tests and the program need.
DEBS := cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev \
        libbenchmark-dev locales fonts-liberation2 fonts-dejavu-core clang-14 libclang-rt-14-dev \
        time
# A comma-decimal locale, for the tests that prove the number text ignores the user's locale.
TEST_LOCALE := de_DE.UTF-8

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZERS := numbertext inputfile capacity strictnumber batch
FUZZ_SECONDS ?= 600
# Where the fuzzers keep the inputs they find; the committed seeds in fuzz/corpus stay as they are.
FUZZ_CORPUS ?= $(FUZZ_BUILD)/corpus
# Room for long fields and files with a byte-order mark.
FUZZ_MAX_LEN ?= 8192

.PHONY: all deps configure build run test bench sanitize fuzz-build fuzz fuzz-ci clean

all: build

deps:
	@missing=""; \
	for p in $(DEBS); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" \
	        || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing Debian packages:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing </dev/null; \
	fi
	@if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf8'; then \
	    echo "Generating the $(TEST_LOCALE) locale for the tests"; \
	    $(SUDO) sed -i 's/^# *\($(TEST_LOCALE) UTF-8\)/\1/' /etc/locale.gen; \
	    grep -qx '$(TEST_LOCALE) UTF-8' /etc/locale.gen \
	        || echo '$(TEST_LOCALE) UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	    $(SUDO) locale-gen >/dev/null; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/tarvo

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/capacity_bench
	./$(BUILD)/bench/batch_bench
	bench/batch_speed.sh $(BUILD)/cli/tarvo-cli

# Every test under the sanitizers; the benchmark is left out.
sanitize: deps
	CXX=g++ cmake -S . -B $(SANITIZE_BUILD) -DTARVO_SANITIZE=ON -DTARVO_BUILD_BENCH=OFF \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps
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

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
