# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Each installs the Debian packages it misses when run as root; otherwise it
# prints the one apt-get line to run and stops.

BUILD_DIR ?= build
SANITIZE_DIR ?= $(BUILD_DIR)-sanitize
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

RUN_PACKAGES := g++ cmake ninja-build make qt6-base-dev libfontconfig-dev fonts-dejavu-core
TEST_PACKAGES := $(RUN_PACKAGES) xvfb xauth x11-utils xdotool imagemagick python3 \
	poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf \
	clang-19 libclang-rt-19-dev clang-format-19 \
	desktop-file-utils appstream dpkg-dev file lintian man-db \
	shared-mime-info xdg-utils libfile-mimeinfo-perl \
	dbus dbus-x11 at-spi2-core python3-pyatspi

# hardening-check comes with devscripts, whose recommendations (keyrings,
# mail and upload tools) the tests do not need.
TEST_PACKAGES_NO_RECOMMENDS := devscripts

.PHONY: run test build sanitize-test package deps-run deps-test clean

define ensure_packages
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(2) $$missing; \
	  else \
	    echo "Missing packages. Run this, then try again:"; \
	    echo "sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

deps-run:
	$(call ensure_packages,$(RUN_PACKAGES))

deps-test:
	$(call ensure_packages,$(TEST_PACKAGES))
	$(call ensure_packages,$(TEST_PACKAGES_NO_RECOMMENDS),--no-install-recommends)

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps-run
	@$(MAKE) --no-print-directory build
	./$(BUILD_DIR)/qel-vexora

test: deps-test $(BUILD_DIR)/build.ninja
	cmake -S . -B $(BUILD_DIR) -DQV_WERROR=ON
	@$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize-test

# The program and its unit and window tests once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the test.
sanitize-test:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target qel-vexora qv_checked_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L 'unit|widgets'

package: deps-test
	@$(MAKE) --no-print-directory build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
