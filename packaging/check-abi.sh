#!/usr/bin/env bash
# The kit's binary interface against the one kept in the repository.
#
#   packaging/check-abi.sh <from>            compare, fail on a break
#   packaging/check-abi.sh --update [--fresh] <from>
#                                            keep this one instead (update-abi.sh)
#
# <from> is a build folder (it is installed into a scratch root with
# `cmake --install`, so it must be built whole), a folder of the Debian
# packages (`make deb`'s build-deb: the library, -dev and the library's
# -dbgsym packages are unpacked), or a root that holds usr/include/quorvane
# and the library already.
#
# The interface is what libabigail's abidw reads from the library's debug
# information, over the installed headers only (--headers-dir): the public
# classes, their sizes, layouts and virtual functions, and the exported
# functions and variables of the public version node. The private node's
# symbols are left out (packaging/abi/private.abignore).
#
# The check compares it, with abidiff, with packaging/abi/<SONAME>.abi.xz
# (kept compressed: abidw's XML repeats each type for every source file that
# uses it, some 5 MB) and prints abidiff's report. A function or variable
# removed or changed, a public class that changed size, layout or virtual
# functions fails the check; what is only added passes. A SONAME for which nothing is kept yet is
# a new interface: nothing to compare, and the check says to keep it.
#
# --update writes packaging/abi/<SONAME>.abi.xz and the Debian symbols file of
# the library package (debian/<package>.symbols) from <from>: each symbol of
# the public node by its demangled name, as Debian's Qt and KDE packages list
# them, a symbol already listed keeping the version it came with and a new
# one getting the version of debian/changelog (every symbol does with
# --fresh, for the first release of a new SONAME); template instantiations
# are optional, and the private node is one optional pattern.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
abi_dir="${source_dir}/packaging/abi"
suppressions="${abi_dir}/private.abignore"

update=false
fresh=()
while [ $# -gt 1 ]; do
    case "$1" in
        --update) update=true ;;
        --fresh) fresh=(--fresh) ;;
        *) break ;;
    esac
    shift
done
if [ $# -ne 1 ]; then
    echo "usage: $0 [--update [--fresh]] <build folder | folder of .deb files | root>" >&2
    exit 2
fi
from="$(cd "$1" && pwd)"
for tool in abidw abidiff; do
    if ! command -v "${tool}" >/dev/null 2>&1; then
        echo "${tool} is missing: install abigail-tools (make deps does)." >&2
        exit 2
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT

# The root: usr/include/quorvane and the library with its debug information.
if [ -f "${from}/CMakeCache.txt" ]; then
    root="${work}/root"
    DESTDIR="${root}" cmake --install "${from}" --prefix /usr >"${work}/install.log" ||
        { cat "${work}/install.log"; exit 1; }
elif compgen -G "${from}/libquorvane-kit[0-9]*_*.deb" >/dev/null; then
    root="${work}/root"
    for package in "${from}"/libquorvane-kit[0-9]*_*.deb "${from}"/libquorvane-kit[0-9]*-dbgsym_*.*deb \
                   "${from}"/libquorvane-kit-dev_*.deb; do
        [ -e "${package}" ] && dpkg-deb -x "${package}" "${root}"
    done
else
    root="${from}"
fi
headers="${root}/usr/include/quorvane"
library="$(find "${root}/usr/lib" -path "${root}/usr/lib/debug" -prune -o \
    -name 'libquorvane_kit.so.*' -type f -print -quit)"
if [ ! -d "${headers}" ] || [ -z "${library}" ]; then
    echo "No usr/include/quorvane or libquorvane_kit.so.* below ${root}" >&2
    exit 2
fi
soname="$(objdump -p "${library}" | awk '$1 == "SONAME" { print $2 }')"
baseline="${abi_dir}/${soname}.abi.xz"
echo "ABI of ${soname} ($(basename "${library}")), public headers ${headers#"${root}"}"

# Debug information: in the library itself (a build), or under usr/lib/debug
# (a -dbgsym package).
abidw_options=(--headers-dir "${headers}" --drop-private-types --no-show-locs --no-corpus-path
               --no-comp-dir-path --suppressions "${suppressions}")
if [ -d "${root}/usr/lib/debug" ]; then
    abidw_options+=(--debug-info-dir "${root}/usr/lib/debug")
fi
abidw "${abidw_options[@]}" --out-file "${work}/current.abi" "${library}"
if ! grep -q "<function-decl" "${work}/current.abi"; then
    echo "abidw found no debug information in ${library}: nothing to compare." >&2
    exit 1
fi

if ${update}; then
    mkdir -p "${abi_dir}"
    xz -9 -T1 -c "${work}/current.abi" >"${baseline}"
    echo "Kept: ${baseline#"${source_dir}/"}"
    "${source_dir}/packaging/write-symbols.sh" "${fresh[@]}" "${library}" "${soname}"
    exit 0
fi

if [ ! -f "${baseline}" ]; then
    kept="$(cd "${abi_dir}" && ls -- *.abi.xz 2>/dev/null | tr '\n' ' ')"
    echo "No interface is kept for ${soname} (kept: ${kept:-none}): the SONAME moved, so this is a new"
    echo "interface with nothing to keep compatible with. Keep it with packaging/update-abi.sh."
    exit 0
fi

# abidiff's exit code is a bit field (libabigail's abidiff manual): 1 error,
# 2 usage error, 4 the ABIs differ, 8 they differ incompatibly. Only a
# removed function, variable or symbol sets 8; a class grown or changed sets
# 4 alone, which is as much a break for a program that makes, derives from
# or embeds it. So the check fails on 4 too, once added functions and
# variables, which break no program, are left out of the comparison.
xz -dc "${baseline}" >"${work}/kept.abi"
status=0
abidiff --suppressions "${suppressions}" --drop-private-types --no-show-locs \
    "${work}/kept.abi" "${work}/current.abi" >"${work}/report.txt" 2>&1 || status=$?
breaking=0
abidiff --suppressions "${suppressions}" --drop-private-types --no-added-syms \
    "${work}/kept.abi" "${work}/current.abi" >/dev/null 2>&1 || breaking=$?
echo "--- abidiff ${baseline#"${source_dir}/"} (kept) against this build, exit ${status}:"
cat "${work}/report.txt"
echo "---"
if [ $((status & 1)) -ne 0 ] || [ $((breaking & 1)) -ne 0 ]; then
    echo "FAILED: abidiff could not compare the two (exit ${status})." >&2
    exit 1
fi
if [ $((breaking & 12)) -ne 0 ]; then
    echo "FAILED: the ABI of ${soname} changed incompatibly (see the report above)." >&2
    echo "Keep it compatible (a d-pointer member, a new overload beside the old function), or move" >&2
    echo "QUORVANE_KIT_SOVERSION in CMakeLists.txt and keep the new interface with packaging/update-abi.sh." >&2
    exit 1
fi
if [ "${status}" -ne 0 ]; then
    echo "ABI of ${soname} compatible: additions only."
else
    echo "ABI of ${soname} unchanged."
fi
