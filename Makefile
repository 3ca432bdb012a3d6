# make run: install what is missing, build and start the program.
# make test: install what is missing, build and run every test.
# make bench: build and run the benchmarks.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI turns compiler warnings into errors.
WERROR ?= $(if $(CI),ON,OFF)

# Debian 12 packages the build, the tests and the program need.
DEBS := cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev \
        libbenchmark-dev locales fonts-liberation2 fonts-dejavu-core
# A comma-decimal locale, for the tests that prove the number text ignores the user's locale.
TEST_LOCALE := de_DE.UTF-8

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench clean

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

clean:
	rm -rf $(BUILD)
