#!/usr/bin/env bash
# Builds the Debian packages from the source package in debian/, the Debian
# way (dpkg-buildpackage -b: dh with the cmake build system, the flags of
# dpkg-buildflags, -dbgsym packages), into the folder given (build-deb).
# dpkg-buildpackage builds in the tree it is run in and puts the packages
# beside it; so that this tree stays as it is, it runs in a copy of it,
# <folder>/quorvane-<version>, and the packages and the build's log
# (build.log, for blhc) land in <folder>. The second argument is the number
# of jobs.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
out="$(cd "$1" && pwd)"
jobs="${2:-$(nproc)}"
version="$(dpkg-parsechangelog -l "${source_dir}/debian/changelog" -S Version)"
tree="${out}/quorvane-${version}"
# Whatever an earlier run left, finished or interrupted, goes first: its
# tree, packages, source package, logs and autopkgtest results.
rm -rf "${tree}" "${out}/autopkgtest"
rm -f "${out}"/*.deb "${out}"/*.ddeb "${out}"/*.changes "${out}"/*.buildinfo "${out}"/*.dsc "${out}"/*.tar.* \
    "${out}/build.log" "${out}/autopkgtest.summary"
mkdir -p "${tree}"

# The sources: what git knows of (tracked files and new ones it does not
# ignore), or, outside a git checkout, everything but build trees.
case "${out}/" in
    "${source_dir}/"*) inside="${out#"${source_dir}/"}" ;;
    *) inside="" ;;
esac
if git -C "${source_dir}" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "${source_dir}" && git ls-files -z --cached --others --exclude-standard) |
        while IFS= read -r -d '' path; do
            if [ -n "${inside}" ] && [[ "${path}" == "${inside}/"* ]]; then continue; fi
            if [ -e "${source_dir}/${path}" ] || [ -L "${source_dir}/${path}" ]; then printf '%s\0' "${path}"; fi
        done | tar -C "${source_dir}" --null -T - -cf - | tar -C "${tree}" -xf -
else
    tar -C "${source_dir}" --exclude='./build*' --exclude='./obj-*' ${inside:+--exclude="./${inside}"} \
        -cf - . | tar -C "${tree}" -xf -
fi

# ccache's own folder, which debhelper's HOME for the build would hide.
if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_DIR:-}" ]; then
    CCACHE_DIR="$(ccache -k cache_dir)"
    export CCACHE_DIR
fi
export DEB_BUILD_OPTIONS="parallel=${jobs}${DEB_BUILD_OPTIONS:+ ${DEB_BUILD_OPTIONS}}"
# The source package too, made from the tree before anything is built in
# it: autopkgtest (packaging/autopkgtest-deb.sh) takes its tests from it.
(cd "${out}" && dpkg-source --build "quorvane-${version}" >/dev/null)
cd "${tree}"
dpkg-buildpackage -b -us -uc 2>&1 | tee "${out}/build.log"
