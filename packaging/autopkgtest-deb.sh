#!/usr/bin/env bash
# Runs the source package's own tests (debian/tests, autopkgtest) against the
# packages `make deb` built in the folder given (build-deb), in a testbed
# that is thrown away afterwards: a Debian root of this machine's release,
# unpacked for each run into a temporary folder and entered in a user
# namespace (autopkgtest-virt-unshare). The packages are installed there,
# never on this machine, whose own packages stay as they were.
#
# The root is made once with mmdebstrap from Debian's archive, with the
# tests' dependencies in it so a run need not fetch them again, and kept in
# ~/.cache/quorvane (QUORVANE_TESTBED names another file). autopkgtest
# still installs whatever a test needs that the root lacks.
set -euo pipefail
out="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
version="$(dpkg-parsechangelog -l "${source_dir}/debian/changelog" -S Version)"
release="$(. /etc/os-release && echo "${VERSION_CODENAME}")"
arch="$(dpkg --print-architecture)"
testbed="${QUORVANE_TESTBED:-${XDG_CACHE_HOME:-${HOME}/.cache}/quorvane/autopkgtest-${release}-${arch}.tar}"

# The user namespace maps root's ids, and the others a package's files may
# have, onto a range of this user's subordinate ids. Debian gives every user
# that adduser makes a range, but not root: root gets one that no other
# user's range overlaps.
user="$(id -un)"
if ! grep -q "^${user}:" /etc/subuid || ! grep -q "^${user}:" /etc/subgid; then
    if [ "$(id -u)" != 0 ]; then
        echo "${user} has no subordinate user and group ids (/etc/subuid, /etc/subgid), which the testbed's" >&2
        echo "user namespace needs. As root: usermod --add-subuids 100000-165535 --add-subgids 100000-165535 ${user}" >&2
        exit 1
    fi
    first="$(cat /etc/subuid /etc/subgid | awk -F: 'BEGIN {free = 100000}
        $2 + $3 > free {free = $2 + $3} END {print free}')"
    last=$((first + 65535))
    echo "Giving root the subordinate ids ${first}-${last} for the testbed's user namespace"
    usermod --add-subuids "${first}-${last}" --add-subgids "${first}-${last}" root
fi

ours="$(sed -n 's/^Package: //p' "${source_dir}/debian/control")"
debs=()
for package in ${ours}; do
    debs+=("${out}/${package}_${version}_${arch}.deb")
done
if [ ! -f "${testbed}" ]; then
    # What the tests and our packages depend on, from the archive (ours are
    # the ones tested: they are installed in each run).
    needed="$({
        sed -n -E '/^Depends:/,/^[A-Z][A-Za-z-]*:/ {/^Restrictions:/d; s/^Depends://; p}' \
            "${source_dir}/debian/tests/control"
        for deb in "${debs[@]}"; do
            dpkg-deb --field "${deb}" Depends Pre-Depends | sed -E 's/^[A-Za-z-]+://'
        done
    } | tr ',' '\n' | sed -E 's/^ *//; s/[ (|].*//' | grep -v -E '^(@|$)' | grep -v -x -F -e "${ours}" \
        | sort -u | paste -sd, -)"
    echo "Making the autopkgtest testbed ${testbed} (${release}, ${arch}) from Debian's archive"
    mkdir -p "$(dirname "${testbed}")"
    rm -f "${testbed}.part"
    # dpkg-dev: autopkgtest unpacks the source package in the testbed.
    mmdebstrap --variant=apt --architectures="${arch}" --include="dpkg-dev,${needed}" --format=tar \
        "${release}" "${testbed}.part"
    mv "${testbed}.part" "${testbed}"
fi

rm -rf "${out}/autopkgtest"
status=0
# The testbed's package lists are fetched anew each run (mmdebstrap leaves
# none), so whatever a test needs that the root lacks comes from the archive
# as it is today.
autopkgtest --output-dir "${out}/autopkgtest" --summary-file "${out}/autopkgtest.summary" \
    --setup-commands "apt-get update" \
    "${debs[@]}" "${out}/quorvane_${version}.dsc" \
    -- unshare --release "${release}" --arch "${arch}" --tarball "${testbed}" || status=$?
echo "autopkgtest against the packages of ${version}:"
cat "${out}/autopkgtest.summary" 2>/dev/null || echo "(no summary: the testbed did not start)"
exit "${status}"
