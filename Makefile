# The commands of the README: `make run`, `make test`, `make bench`, `make fuzz`,
# `make install`, `make uninstall` and `make deb`.
# Each installs whatever the machine lacks (Debian), then builds. Building,
# testing and running never need root: only the package installation does,
# through sudo, or by printing the apt-get line to run as root.

BUILD_DIR      ?= build
BUILD_TYPE     ?= RelWithDebInfo
SANITIZE_DIR   ?= build-sanitize
DEB_DIR        ?= build-deb
JOBS           ?= $(shell nproc 2>/dev/null || echo 2)
# dbus, at-spi2-core and python3-pyatspi: the test that reads the program as a
# screen reader does, over a private D-Bus session and the accessibility bus.
# qt6-tools-dev and libqt6opengl6-dev (which its form loader needs): the kit's
# Qt Designer plugin and the test that loads a form through it;
# desktop-file-utils and appstream: the test of the install checks the desktop
# entry and the metainfo with their validators; qt6ct: the test that runs the
# program in a dark desktop colour scheme; orca and openbox: the test that
# runs the screen reader itself against the program, with a window manager
# to make its window the active one; dpkg-dev and debhelper: `make deb`
# builds the Debian source package's binaries (dpkg-buildpackage, dh);
# lintian, devscripts (hardening-check) and blhc check the packages, their
# binaries and the build's compiler flags; fakeroot lets the upgrade check
# run dpkg on a scratch root when make is not run as root; weston and
# qt6-wayland: the test that runs the program on a Wayland desktop (weston,
# its output a window of the virtual display) with Qt's wayland plugin.
# autopkgtest, mmdebstrap and uidmap: `make deb` runs debian/tests against
# the packages in a throwaway Debian root entered in a user namespace.
PACKAGES       := cmake g++ make qt6-base-dev libxcb1-dev libxcb-xtest0-dev fontconfig fonts-dejavu-core xvfb xauth x11-utils x11-xserver-utils ccache \
                  dbus at-spi2-core python3-pyatspi qt6-tools-dev libqt6opengl6-dev desktop-file-utils appstream qt6ct \
                  orca openbox dpkg-dev debhelper lintian devscripts blhc fakeroot weston qt6-wayland \
                  autopkgtest mmdebstrap uidmap
XVFB_RUN       := xvfb-run -a -s "-screen 0 1440x900x24"
# Where `make install` puts the program and the kit; DESTDIR stages it below another root.
PREFIX         ?= /usr/local

# abigail-tools: the check of the kit's binary interface (abidw, abidiff).
PACKAGES       += abigail-tools

.PHONY: run test test-sanitize bench fuzz fuzz-smoke fuzz-deps build deps clean install uninstall deb abi-check abi-update

# Installs the Debian packages of $(1) that the machine lacks: as root with
# apt-get, otherwise through sudo, or by printing the line to run as root.
define install_missing
	@missing=""; \
	for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		install="apt-get install -y --no-install-recommends$$missing"; \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing:$$missing"; \
			apt-get update && DEBIAN_FRONTEND=noninteractive $$install; \
		elif command -v sudo >/dev/null 2>&1; then \
			echo "Installing with sudo (your password may be asked):$$missing"; \
			sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive $$install; \
		else \
			echo "Missing packages:$$missing"; \
			echo "Install them as root, then run make again:"; \
			echo "    apt-get update && $$install"; \
			exit 1; \
		fi; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

# Configured every time, so a tree left in another build type is switched back.
build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/bin/quorvane; \
	else \
		echo "No display found: starting Quorvane under a virtual X server (xvfb-run)."; \
		$(XVFB_RUN) $(BUILD_DIR)/bin/quorvane; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_WERROR=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# Installs what was built (building it first when nothing was): as root for
# /usr/local, or as yourself with PREFIX=$$HOME/.local. An existing build is
# only brought up to date, so `sudo make install` configures nothing as root.
install:
	@if [ ! -f $(BUILD_DIR)/cmake_install.cmake ]; then $(MAKE) build; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Removes the files that `make install` put under the same PREFIX and DESTDIR
# and that are still as it left them; a file a Debian package owns stays.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DQUORVANE_PREFIX="$(PREFIX)" -P packaging/Uninstall.cmake

# The Debian packages of the kit (libquorvane-kit2, libquorvane-kit-dev,
# libquorvane-kit-designer) and of the program (quorvane), with their -dbgsym
# packages: the source package (debian/) built by dpkg-buildpackage -b from a
# copy of this tree in $(DEB_DIR) (no tests), then checked: lintian finds no
# error nor warning, each package holds what it must, every binary is
# hardened, 1.0.0's and 1.0.1's packages upgrade to them and everything
# purges cleanly, and `make uninstall` leaves the packages' files alone;
# then debian/tests (autopkgtest) runs against them in a throwaway testbed.
deb: deps
	packaging/build-deb.sh $(DEB_DIR) $(JOBS)
	packaging/check-abi.sh $(DEB_DIR)
	packaging/check-deb.sh $(DEB_DIR)
	packaging/autopkgtest-deb.sh $(DEB_DIR)

# The kit's binary interface, read from a build (here) or from the packages
# (`make deb`, with the library's -dbgsym package), against the one the
# repository keeps in packaging/abi/: abidiff's report is printed, and a
# removed or changed function or variable, or a public class changed in
# size, layout or virtual functions, fails unless the SONAME moved. Additions
# pass. `make abi-update` keeps this build's interface and the symbols file
# instead: a release does it once its interface is settled.
abi-check: build
	packaging/check-abi.sh $(BUILD_DIR)

abi-update: build
	packaging/update-abi.sh $(BUILD_DIR)

# Quorvane against a plain-Qt reference window on a virtual X display of its own;
# BENCH_ARGS may set --runs N and --moves N. valgrind: callgrind counts the
# instructions of each start up to idle, a figure the machine's load leaves alone.
BENCH_PACKAGES := valgrind

bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bench
	$(XVFB_RUN) $(BUILD_DIR)/bin/quorvane_bench $(BENCH_ARGS)

# The libFuzzer targets of tests/fuzz, built with clang in a tree of their own.
# Each runs FUZZ_SECONDS; one line per target tells its runs and findings, and
# any finding fails the command (inputs and logs stay under $(FUZZ_DIR)).
FUZZ_DIR       ?= build-fuzz
FUZZ_SECONDS   ?= 60
FUZZ_PACKAGES  := clang libclang-rt-dev

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	tests/fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The short run CI makes.
fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=20

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(DEB_DIR)
