#!/usr/bin/env bash
# Keeps the kit's binary interface of a build as the one later builds are
# checked against: packaging/abi/<SONAME>.abi.xz (libabigail's abidw over the
# installed headers) and the library package's symbols file
# (debian/libquorvane-kit<N>.symbols). A release runs it once its interface
# is settled (see the README, "What the kit promises"):
#   packaging/update-abi.sh [--fresh] [build folder | folder of .deb files | root]
# with `build` when no folder is given; the build must be whole, as
# `cmake --install` needs it. A symbol the symbols file lists keeps the
# version it came with; --fresh gives every symbol this release's version,
# for the first release of a new SONAME.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
fresh=()
if [ "${1:-}" = "--fresh" ]; then
    fresh=(--fresh)
    shift
fi
exec "${source_dir}/packaging/check-abi.sh" --update "${fresh[@]}" "${1:-${source_dir}/build}"
