# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# Two commands for a fresh Debian 12 or 13 machine: `make run` and `make test`.
# Each installs the Debian packages it misses when run as root; otherwise it
# prints the one apt-get line to run and stops.
#
# Three build folders, so that none undoes another's settings:
#   build/           the program alone (make run, make package)
#   build-test/      the program, its tests, fuzz targets and benchmarks,
#                    with warnings as errors (make test)
#   build-sanitize/  the program and the unit and window tests with the
#                    address and undefined-behaviour sanitizers (make test)

BUILD_DIR ?= build
TEST_DIR ?= build-test
SANITIZE_DIR ?= build-sanitize
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

RUN_PACKAGES := g++ cmake ninja-build make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	libfontconfig-dev fonts-dejavu-core
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev file
TEST_PACKAGES := $(PACKAGE_PACKAGES) xvfb xauth x11-utils xdotool imagemagick python3 openbox \
	poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf \
	clang-19 libclang-rt-19-dev clang-format-19 \
	desktop-file-utils appstream lintian man-db \
	shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin \
	dbus dbus-x11 at-spi2-core python3-pyatspi qt6-gtk-platformtheme locales \
	orca speech-dispatcher espeak-ng

# hardening-check comes with devscripts, whose recommendations (keyrings,
# mail and upload tools) the tests do not need.
TEST_PACKAGES_NO_RECOMMENDS := devscripts

.PHONY: run test test-debian12 test-debian13 build sanitize-test package deps-run deps-package deps-test clean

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

deps-package:
	$(call ensure_packages,$(PACKAGE_PACKAGES))

deps-test:
	$(call ensure_packages,$(TEST_PACKAGES))
	$(call ensure_packages,$(TEST_PACKAGES_NO_RECOMMENDS),--no-install-recommends)

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps-run
	@$(MAKE) --no-print-directory build
	./$(BUILD_DIR)/qel-vexora

# The suite's last lines name every test that did not run, or ran only in
# part, and why.
test: deps-test
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON -DQV_WERROR=ON >/dev/null
	cmake --build $(TEST_DIR) -j $(JOBS)
	@status=0; \
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS) --test-output-size-passed 8000000 --output-junit results.xml || status=$$?; \
	$(MAKE) --no-print-directory sanitize-test || status=1; \
	python3 tests/report_skips.py $(TEST_DIR)/results.xml $(SANITIZE_DIR)/results.xml; \
	exit $$status

# The program and its unit and window tests once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the test.
# Built with clang-19, which both releases carry: GCC 12's leak checker reads
# a thread's dynamic TLS from stale bookkeeping and can crash at exit, as it
# did on a fresh Debian 12 machine whenever HOME had nine characters or more.
sanitize-test:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQV_SANITIZE=ON \
	  -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target qel-vexora qv_checked_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L 'unit|widgets' --test-output-size-passed 8000000 --output-junit results.xml

# `make test` from the committed HEAD in a minimal Debian 12 or 13 root, as a
# new user's machine is, kept under the build folder for the next run (needs
# root: debootstrap and chroot).
test-debian12 test-debian13: test-debian%:
	$(call ensure_packages,debootstrap git)
	bash tools/test-in-debian.sh $* $(BUILD_DIR)/debian$*

package: deps-package
	@$(MAKE) --no-print-directory build
	cmake --build $(BUILD_DIR) --target package

# The Debian 13 root may still have folders mounted into it after a hard
# kill: never follow a mount while removing.
clean:
	rm -rf --one-file-system $(BUILD_DIR) $(TEST_DIR) $(SANITIZE_DIR)
