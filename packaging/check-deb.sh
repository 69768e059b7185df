#!/usr/bin/env bash
# Checks the packages `make deb` built in the tree given (build-deb):
# - lintian reports no error and no warning (a warning kept on purpose is
#   overridden in its package, with the reason);
# - each package is what Debian makes of a Qt widget library and its
#   program: names, sections, Multi-Arch, dependencies, the shlibs line, the
#   files each holds, modes 0755/0644 owned by root, a manual page, and no
#   list of `make install`'s;
# - `make uninstall PREFIX=/usr` run over the packages' files, which it did
#   not install, removes none of them, even where `make install` had put the
#   same files there before the packages were unpacked over them.
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
triplet="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "${build}/CMakeCache.txt")"
libdir="usr/lib/${triplet}"
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

declare -A deb
for package in libquorvane-kit1 libquorvane-kit-dev libquorvane-kit-designer quorvane; do
    files=("${build}/${package}_${version}_"*.deb)
    if [ "${#files[@]}" != 1 ] || [ ! -f "${files[0]}" ]; then
        echo "No single package ${package} ${version} in ${build}"
        exit 1
    fi
    deb[${package}]="${files[0]}"
done

echo "Running lintian on ${deb[*]}"
if ! lintian --fail-on error,warning --tag-display-limit 0 "${deb[@]}"; then
    fail "lintian reports an error or a warning"
fi

# field <package> <field> <expected>: the control field is exactly that.
field() {
    local value
    value="$(dpkg-deb --field "${deb[$1]}" "$2")"
    [ "${value}" = "$3" ] || fail "$1: $2 is '${value}', not '$3'"
}
# depends_on <package> <field> <relation>: the field lists that relation.
depends_on() {
    local value
    value="$(dpkg-deb --field "${deb[$1]}" "$2")"
    grep -q -F -x -e "$3" <<<"$(sed 's/, */\n/g' <<<"${value}")" \
        || fail "$1: $2 '${value}' lacks '$3'"
}
# holds <package> <path>...: the package holds each path (file or link).
holds() {
    local package="$1" contents
    shift
    contents="$(dpkg-deb --contents "${deb[${package}]}")"
    for path in "$@"; do
        grep -q -E " \./${path}( ->|$)" <<<"${contents}" || fail "${package} lacks /${path}"
    done
}

field libquorvane-kit1 Section libs
field libquorvane-kit1 Multi-Arch same
field libquorvane-kit1 Priority optional
shlibs="$(dpkg-deb --info "${deb[libquorvane-kit1]}" shlibs)"
[ "${shlibs}" = "libquorvane_kit 1 libquorvane-kit1 (>= ${version})" ] \
    || fail "libquorvane-kit1: shlibs is '${shlibs}'"
[ "$(dpkg-deb --info "${deb[libquorvane-kit1]}" triggers)" = "activate-noawait ldconfig" ] \
    || fail "libquorvane-kit1 does not activate the ldconfig trigger"
holds libquorvane-kit1 "${libdir}/libquorvane_kit.so.1" "${libdir}/libquorvane_kit.so.${version}" \
    usr/share/doc/libquorvane-kit1/copyright usr/share/doc/libquorvane-kit1/changelog.gz

field libquorvane-kit-dev Section libdevel
field libquorvane-kit-dev Multi-Arch same
depends_on libquorvane-kit-dev Depends "libquorvane-kit1 (= ${version})"
depends_on libquorvane-kit-dev Depends "qt6-base-dev"
holds libquorvane-kit-dev "${libdir}/libquorvane_kit.so" usr/include/quorvane/kit/CSliderH.h \
    usr/include/quorvane/kit/KitExport.h "${libdir}/cmake/QuorvaneKit/QuorvaneKitConfig.cmake" \
    "${libdir}/cmake/QuorvaneKit/QuorvaneKitTargets.cmake" usr/share/doc/libquorvane-kit-dev/copyright

field libquorvane-kit-designer Section libs
field libquorvane-kit-designer Multi-Arch same
depends_on libquorvane-kit-designer Depends "libquorvane-kit1 (>= ${version})"
holds libquorvane-kit-designer "${libdir}/qt6/plugins/designer/libquorvane_designer.so" \
    usr/share/doc/libquorvane-kit-designer/copyright

field quorvane Section x11
depends_on quorvane Depends "libquorvane-kit1 (>= ${version})"
field quorvane Recommends xdg-utils
field quorvane Suggests pdf-viewer
holds quorvane usr/bin/quorvane usr/lib/quorvane/bin/quorvane usr/lib/quorvane/bin/libquorvane_network.so \
    usr/lib/quorvane/bin/libquorvane_printing.so usr/lib/quorvane/Resources/MacHelpQuorvaneEnglish.pdf \
    usr/share/applications/example.quorvane.Quorvane.desktop \
    usr/share/metainfo/example.quorvane.Quorvane.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/example.quorvane.Quorvane.png \
    usr/share/man/man1/quorvane.1.gz usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.gz
man_page="$(dpkg-deb --fsys-tarfile "${deb[quorvane]}" | tar -xOf - ./usr/share/man/man1/quorvane.1.gz | gzip -dc)"
grep -q '^\.TH QUORVANE 1' <<<"${man_page}" || fail "quorvane.1.gz is not the manual page"

# Every package: the files each one alone holds, root's, in Debian's modes,
# and no list of `make install`'s nor anything the tests alone use.
declare -A owner_of
for package in "${!deb[@]}"; do
    contents="$(dpkg-deb --contents "${deb[${package}]}")"
    bad="$(awk '$2 != "root/root" ||
                ($1 !~ /^d/ && $1 !~ /^l/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x") ||
                ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"${contents}")"
    [ -z "${bad}" ] || fail "${package}: owner or mode not Debian's:
${bad}"
    if grep -q "installed-files.txt" <<<"${contents}"; then fail "${package} holds the list of make install"; fi
    if grep -q "RecordingUi" <<<"${contents}"; then fail "${package} holds a test-only header"; fi
    if grep -v -E " \./(usr/.*)?$| \./usr/[^ ]* -> " <<<"${contents}"; then
        fail "${package} holds files outside /usr"
    fi
    while read -r path; do
        if [ -n "${owner_of[${path}]:-}" ]; then fail "${path} is in both ${owner_of[${path}]} and ${package}"; fi
        owner_of[${path}]="${package}"
    done < <(awk '$1 !~ /^d/ {print $6}' <<<"${contents}")
done

# ---- `make uninstall` over the packages' files --------------------------------
# KEEP_CHECK_DIR=1 keeps the roots below for a look after a failure.
work="$(mktemp -d)"
[ -z "${KEEP_CHECK_DIR:-}" ] || echo "Kept: ${work}"
trap '[ -n "${KEEP_CHECK_DIR:-}" ] || rm -rf "${work}"' EXIT

# The state of every file below a root: type, mode, and bytes or link target.
state() {
    (cd "$1" && find . -mindepth 1 \( -type f -printf '%p f %m ' -exec sha256sum {} \; \) -o \
        \( -type l -printf '%p l %l\n' \) -o \( -type d -printf '%p d %m\n' \) | sort)
}
unpack_packages() {
    for package in "${!deb[@]}"; do
        dpkg-deb --extract "${deb[${package}]}" "$1"
    done
}
uninstall() {
    make -s -C "${source_dir}" uninstall PREFIX=/usr DESTDIR="$1" >"${work}/uninstall.log" 2>&1 || true
}

# The packages' files alone, with no list of make install's: nothing to do.
root="${work}/packages"
unpack_packages "${root}"
before="$(state "${root}")"
uninstall "${root}"
[ "$(state "${root}")" = "${before}" ] || fail "make uninstall changed the packages' files:
$(diff <(echo "${before}") <(state "${root}") | head -20)"

# make install first, then the packages unpacked over it, as dpkg does when
# they are installed afterwards; dpkg's database of that root lists their
# files. The uninstall removes its own list, and no file of the packages.
root="${work}/over-install"
DESTDIR="${root}" cmake --install "${build}" --prefix /usr >/dev/null
[ -f "${root}/usr/lib/quorvane/installed-files.txt" ] || fail "make install kept no list of its files"
unpack_packages "${root}"
admin="${root}/var/lib/dpkg"
mkdir -p "${admin}/info" "${admin}/updates"
: >"${admin}/status"
for package in "${!deb[@]}"; do
    dpkg-deb --field "${deb[${package}]}" Package Version Architecture Multi-Arch Maintainer Description \
        >>"${admin}/status"
    printf 'Status: install ok installed\n\n' >>"${admin}/status"
    # A database without info/format keeps the lists by package name alone.
    dpkg-deb --contents "${deb[${package}]}" | awk '{print substr($6, 2)}' | sed 's|^$|/.|; s|/$||' \
        >"${admin}/info/${package}.list"
done
packaged="$(state "${root}" | grep -v -E '^\./var(/|$)|^\./usr/lib/quorvane/installed-files\.txt ')"
uninstall "${root}"
after="$(state "${root}" | grep -v -E '^\./var(/|$)')"
[ "${after}" = "${packaged}" ] || fail "make uninstall removed or changed files of the packages:
$(diff <(echo "${packaged}") <(echo "${after}") | head -20)"
grep -q "installed by the Debian package" "${work}/uninstall.log" \
    || fail "make uninstall did not ask dpkg's database:
$(head -20 "${work}/uninstall.log")"

if [ "${failed}" = 0 ]; then
    echo "The packages are lintian clean and hold what they must; make uninstall leaves their files alone"
fi
exit "${failed}"
