# The two commands of the README, and their parts.
#   make run    installs what is missing, builds, creates the demo installation and starts
#   make test   installs what is missing, builds and runs every test

BUILD ?= build
DEMO ?= demo
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test clean

setup:
	./scripts/setup-debian.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	mkdir -p $(DEMO)
	cd $(DEMO) && ../$(BUILD)/qor --demo

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

clean:
	rm -rf $(BUILD)
