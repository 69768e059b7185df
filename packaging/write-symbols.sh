#!/usr/bin/env bash
# Writes the Debian symbols file of the kit's library package,
# debian/libquorvane-kit<N>.symbols, from a built library:
#   packaging/write-symbols.sh [--fresh] <libquorvane_kit.so.X.Y.Z> <SONAME>
# (packaging/update-abi.sh runs it). dpkg-gensymbols lists what the library
# exports; each symbol of the public version node is then written by its
# demangled name with the (c++) tag, as Debian's Qt and KDE library packages
# list theirs, so the file reads as the headers do and holds on every
# architecture whose mangling of the same declaration differs. A symbol the
# file lists already keeps the version it came with; a new one gets the
# version of debian/changelog, and so does every symbol with --fresh (the
# first release of a new SONAME). Template instantiations, which the compiler
# makes or drops as it sees fit, are optional=templinst. The private version
# node is one optional pattern: the program and the Designer plugin, built
# from the same source, are the only ones to use it. A symbol of the file that
# the library lacks then fails the package build (dpkg-gensymbols -c1 in
# debian/rules).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
fresh=false
if [ "${1:-}" = "--fresh" ]; then
    fresh=true
    shift
fi
if [ $# -ne 2 ]; then
    echo "usage: $0 [--fresh] <library file> <SONAME>" >&2
    exit 2
fi
library="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
soname="$2"
number="${soname##*.so.}"
package="libquorvane-kit${number}"
node="QUORVANE_KIT_${number}"
symbols="${source_dir}/debian/${package}.symbols"
version="$(dpkg-parsechangelog -l "${source_dir}/debian/changelog" -S Version)"

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
(cd "${work}" && dpkg-gensymbols -q -c0 -p"${package}" -v"${version}" -e"${library}" -O"${work}/raw")

# Each public symbol: mangled name and demangled name, side by side. The
# constructors and destructors a class gets in two or three forms share one
# demangled name, and one line of the file.
awk -v node="${node}" '/^ / { split($1, s, "@"); if (s[2] == node && s[1] != node) print s[1] }' \
    "${work}/raw" | LC_ALL=C sort -u >"${work}/mangled"
c++filt <"${work}/mangled" >"${work}/demangled"
paste "${work}/mangled" "${work}/demangled" >"${work}/pairs"

# The versions the file gave each symbol so far.
touch "${work}/known"
if [ -f "${symbols}" ] && ! ${fresh}; then
    sed -n 's/^ ([^)]*)"\(.*\)" \([^ ]*\)$/\1\t\2/p' "${symbols}" >"${work}/known"
fi

{
    echo "# The kit's exported interface, written by packaging/update-abi.sh from a build."
    echo "# Public symbols by their demangled C++ names with the version that brought"
    echo "# them; the private version node, used by this source's own program and"
    echo "# Designer plugin only, is one optional pattern."
    echo "${soname} ${package} #MINVER#"
    echo "* Build-Depends-Package: libquorvane-kit-dev"
    echo " ${node}@${node} ${version}"
    echo " (symver|optional=private)${node}_PRIVATE_API ${version}"
    awk -F '\t' -v node="${node}" -v version="${version}" '
        FILENAME == ARGV[1] { since[$1] = $2; next }
        {
            name = $2 "@" node
            tags = "c++"
            # A template instantiation (a template in the name itself, not
            # only in its parameters): the compiler decides whether it is
            # emitted, and where, so a program cannot count on it here.
            qualified = $2
            sub(/\(.*/, "", qualified)
            if (qualified ~ /</) tags = tags "|optional=templinst"
            print " (" tags ")\"" name "\" " ((name in since) ? since[name] : version)
        }' "${work}/known" "${work}/pairs" | LC_ALL=C sort -u -t '"' -k2,2
} >"${work}/symbols"

# The file must describe this very library: dpkg-gensymbols at the package
# build's check level finds nothing missing.
if ! (cd "${work}" && dpkg-gensymbols -q -c1 -p"${package}" -v"${version}" -e"${library}" \
        -I"${work}/symbols" -O"${work}/check" >"${work}/check.log" 2>&1); then
    cat "${work}/check.log" >&2
    echo "The symbols file written does not match ${library}" >&2
    exit 1
fi
cp "${work}/symbols" "${symbols}"
echo "Kept: ${symbols#"${source_dir}/"} ($(grep -c '^ (c++' "${symbols}") public symbols)"
