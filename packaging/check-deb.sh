#!/usr/bin/env bash
# Checks the packages `make deb` built in the folder given (build-deb, where
# packaging/build-deb.sh put them beside the tree it built them in):
# - lintian --pedantic -I reports no error and no warning (a warning kept on
#   purpose is overridden in its package, with the reason), and each
#   informational or pedantic tag it reports is one the README names with
#   the reason it stays;
# - each package is what Debian makes of a Qt widget library and its
#   program: names, sections, Multi-Arch, dependencies, Breaks and Replaces
#   of the single package they came out of, the shlibs line, the files each
#   holds, modes 0755/0644 owned by root, a manual page, and no list of
#   `make install`'s; the -dbgsym packages are there;
# - every ELF file is hardened: immediate binding, the stack protector and
#   fortified functions where the compiler could use them (hardening-check),
#   and every compile line had Debian's flags (blhc); no installed ELF file
#   has a search path, and none of the build tree has one into the build
#   folder (its length would stay in the packages as padding);
# - the single quorvane 1.0.0 package, and 1.0.1's four packages, each
#   installed on a root of its own, are upgraded to the four by one dpkg run
#   with no error (1.0.1's libquorvane-kit1 stays beside them), dpkg -V finds
#   them whole, the program finds its Resources, no file is left that no
#   package owns, and purging everything leaves nothing;
# - `make uninstall PREFIX=/usr` run over the packages' files, which it did
#   not install, removes none of them, even where `make install` had put the
#   same files there before the packages were unpacked over them.
set -euo pipefail
out="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
triplet="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
version="$(dpkg-parsechangelog -l "${source_dir}/debian/changelog" -S Version)"
# The library's file name has the upstream version as CMake reads it from
# the same changelog: no epoch nor Debian revision, three numbers at least.
library_version="$(sed -E 's/^[0-9]+://' <<<"${version}" | grep -o -E '^[0-9]+(\.[0-9]+)*')"
while [[ ! "${library_version}" =~ \.[0-9]+\. ]]; do library_version+=".0"; done
build="${out}/quorvane-${version}/obj-${triplet}"
libdir="usr/lib/${triplet}"
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# one_package <name>: the path of the single package of that name and version.
one_package() {
    local files=("${out}/$1_${version}_"*.deb)
    if [ "${#files[@]}" != 1 ] || [ ! -f "${files[0]}" ]; then
        echo "No single package $1 ${version} in ${out}" >&2
        exit 1
    fi
    echo "${files[0]}"
}
declare -A deb
for package in libquorvane-kit2 libquorvane-kit-dev libquorvane-kit-designer quorvane; do
    deb[${package}]="$(one_package "${package}")"
done
# The debug symbols of each package that holds an ELF file.
declare -A dbgsym
for package in libquorvane-kit2 libquorvane-kit-designer quorvane; do
    dbgsym[${package}]="$(one_package "${package}-dbgsym")"
done

echo "Running lintian on ${deb[*]} ${dbgsym[*]}"
lintian_log="$(mktemp)"
if ! lintian --pedantic -I --fail-on error,warning --tag-display-limit 0 "${deb[@]}" "${dbgsym[@]}" \
        | tee "${lintian_log}"; then
    fail "lintian reports an error or a warning"
fi
for tag in hardening-no-bindnow binary-has-unneeded-section image-file-in-usr-lib \
           package-contains-documentation-outside-usr-share-doc no-symbols-control-file; do
    if grep -q -E "^[A-Z]: [^ ]+: ${tag}( |$)" "${lintian_log}"; then fail "lintian reports ${tag}"; fi
done
while read -r tag; do
    grep -q -F -e "\`${tag}\`" "${source_dir}/README.md" \
        || fail "lintian reports ${tag}, which the README does not explain"
done < <(sed -n -E 's/^[IP]: [^ ]+: ([^ ]+).*/\1/p' "${lintian_log}" | sort -u)
rm -f "${lintian_log}"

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
# needs_kit <package>: it depends on libquorvane-kit2 of a version from the
# first of SONAME 2 (1.1.0) to this one: the symbols file gives each program
# the version that brought the newest symbol it uses.
needs_kit() {
    local value relation least
    value="$(dpkg-deb --field "${deb[$1]}" Depends)"
    relation="$(sed 's/, */\n/g' <<<"${value}" | grep -E '^libquorvane-kit2 \(>= [^)]+\)$' || true)"
    least="$(sed -E 's/.*>= ([^)]+)\)/\1/' <<<"${relation}")"
    if [ -z "${relation}" ] || ! dpkg --compare-versions "${least}" ge 1.1.0~ \
            || ! dpkg --compare-versions "${least}" le "${version}"; then
        fail "$1: Depends '${value}' lacks libquorvane-kit2 (>= 1.1.0 to ${version})"
    fi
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

field libquorvane-kit2 Section libs
field libquorvane-kit2 Multi-Arch same
field libquorvane-kit2 Priority optional
shlibs="$(dpkg-deb --info "${deb[libquorvane-kit2]}" shlibs)"
[ "${shlibs}" = "libquorvane_kit 2 libquorvane-kit2 (>= ${version})" ] \
    || fail "libquorvane-kit2: shlibs is '${shlibs}'"
dpkg-deb --info "${deb[libquorvane-kit2]}" symbols >/dev/null 2>&1 || fail "libquorvane-kit2 has no symbols file"
[ "$(dpkg-deb --info "${deb[libquorvane-kit2]}" triggers | grep -v '^#')" = "activate-noawait ldconfig" ] \
    || fail "libquorvane-kit2 does not activate the ldconfig trigger"
holds libquorvane-kit2 "${libdir}/libquorvane_kit.so.2" "${libdir}/libquorvane_kit.so.${library_version}" \
    usr/share/doc/libquorvane-kit2/copyright usr/share/doc/libquorvane-kit2/changelog.gz
# Its files are new ones (SONAME 2): it takes none from 1.0.0's single
# package and none from libquorvane-kit1, which programs built against
# 1.0.x still need and which may stay installed beside it.
for relation in Breaks Replaces Conflicts; do field libquorvane-kit2 "${relation}" ""; done
# Each package that took files from the single package of 1.0.0.
for package in libquorvane-kit-dev libquorvane-kit-designer; do
    depends_on "${package}" Breaks "quorvane (<< 1.0.1~)"
    depends_on "${package}" Replaces "quorvane (<< 1.0.1~)"
done

field libquorvane-kit-dev Section libdevel
field libquorvane-kit-dev Multi-Arch same
depends_on libquorvane-kit-dev Depends "libquorvane-kit2 (= ${version})"
depends_on libquorvane-kit-dev Depends "qt6-base-dev"
holds libquorvane-kit-dev "${libdir}/libquorvane_kit.so" usr/include/quorvane/kit/CSliderH.h \
    usr/include/quorvane/kit/KitExport.h "${libdir}/cmake/QuorvaneKit/QuorvaneKitConfig.cmake" \
    "${libdir}/cmake/QuorvaneKit/QuorvaneKitTargets.cmake" usr/share/doc/libquorvane-kit-dev/copyright

field libquorvane-kit-designer Section libs
field libquorvane-kit-designer Multi-Arch same
needs_kit libquorvane-kit-designer
holds libquorvane-kit-designer "${libdir}/qt6/plugins/designer/libquorvane_designer.so" \
    usr/share/doc/libquorvane-kit-designer/copyright

field quorvane Section x11
needs_kit quorvane
field quorvane Recommends xdg-utils
field quorvane Suggests pdf-viewer
holds quorvane usr/bin/quorvane usr/lib/quorvane/bin/quorvane usr/lib/quorvane/bin/libquorvane_network.so \
    usr/lib/quorvane/bin/libquorvane_printing.so usr/share/quorvane/MacHelpQuorvaneEnglish.pdf \
    usr/share/quorvane/AutoLang.txt usr/share/quorvane/PointeurDown.png usr/lib/quorvane/Resources \
    usr/share/applications/example.quorvane.Quorvane.desktop \
    usr/share/metainfo/example.quorvane.Quorvane.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/example.quorvane.Quorvane.png \
    usr/share/man/man1/quorvane.1.gz usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.gz
man_page="$(dpkg-deb --fsys-tarfile "${deb[quorvane]}" | tar -xOf - ./usr/share/man/man1/quorvane.1.gz | gzip -dc)"
grep -q "^\\.TH QUORVANE 1 .* \"Quorvane ${library_version}\"" <<<"${man_page}" \
    || fail "quorvane.1.gz is not the manual page of ${library_version}: $(head -1 <<<"${man_page}")"
resources="$(dpkg-deb --contents "${deb[quorvane]}" | awk '$6 == "./usr/lib/quorvane/Resources" {print $8}')"
[ "${resources}" = "../../share/quorvane" ] || fail "/usr/lib/quorvane/Resources links to '${resources}'"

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

# KEEP_CHECK_DIR=1 keeps the roots below for a look after a failure.
work="$(mktemp -d)"
[ -z "${KEEP_CHECK_DIR:-}" ] || echo "Kept: ${work}"
trap '[ -n "${KEEP_CHECK_DIR:-}" ] || rm -rf "${work}"' EXIT

# ---- Hardening -------------------------------------------------------------------
# Every ELF file of the packages: hardening-check finds PIE (or a shared
# object), RELRO with immediate binding, the stack protector, and fortified
# libc functions where the compiler could fortify them. Every compile line
# has -D_FORTIFY_SOURCE=2 (blhc, below), which checks a call whose buffer
# size the compiler knows; a memcpy, memmove or memset of a buffer sized at
# run time (Qt's containers and strings) stays as it is, so a binary whose
# every such call is of that kind is reported with only unprotected ones.
elfs=0
mkdir -p "${work}/elf"
for package in "${!deb[@]}"; do
    dpkg-deb --extract "${deb[${package}]}" "${work}/elf/${package}"
done
while IFS= read -r -d '' file; do
    head -c 4 "${file}" | grep -q -a $'^\x7fELF' || continue
    elfs=$((elfs + 1))
    report="$(hardening-check "${file}" || true)"
    for line in "Position Independent Executable: (yes|no, regular shared library)" "Stack protected: yes" \
                "Read-only relocations: yes" "Immediate binding: yes" \
                "Fortify Source functions: (yes|unknown, no protectable libc functions used|no, only unprotected)"; do
        grep -q -E "${line}" <<<"${report}" \
            || fail "${file#"${work}/elf/"}: not '${line}':
${report}"
    done
    unprotected="$(hardening-check --verbose "${file}" | sed -n 's/^\tunprotected: //p' \
        | grep -v -x -E 'memcpy|memmove|memset' || true)"
    [ -z "${unprotected}" ] || fail "${file#"${work}/elf/"}: functions left unfortified: ${unprotected}"
    # Installed in /usr, every library is in a folder the loader searches.
    runpath="$(readelf --dynamic "${file}" | grep -E '\((RPATH|RUNPATH)\)' || true)"
    [ -z "${runpath}" ] || fail "${file#"${work}/elf/"}: has a search path: ${runpath}"
done < <(find "${work}/elf" -type f -print0)
# The build tree's binaries find its libraries relative to themselves: an
# absolute build RUNPATH, blanked at install, would leave its length behind
# as padding, and the packages would differ with the folder built in.
while IFS= read -r -d '' file; do
    head -c 4 "${file}" | grep -q -a $'^\x7fELF' || continue
    if readelf --dynamic "${file}" | grep -E '\((RPATH|RUNPATH)\)' | grep -q -F -e "${out}"; then
        fail "${file#"${build}/"} in the build tree has a search path into it: $(readelf --dynamic "${file}" \
            | grep -E '\((RPATH|RUNPATH)\)')"
    fi
done < <(find "${build}" -type f \( -name '*.so*' -o -perm -u+x \) -print0)
[ "${elfs}" = 5 ] || fail "${elfs} ELF files in the packages, not 5 (the kit, the plugin, the program and its two modules)"
# The build's compile and link lines, as dpkg-buildpackage logged them.
if ! blhc "${out}/build.log" >"${work}/blhc.log" 2>&1; then
    fail "blhc finds compiler flags missing:
$(head -20 "${work}/blhc.log")"
fi

# ---- Upgrades from 1.0.0 and 1.0.1, and the purge ---------------------------------
# Stand-ins for the packages of each earlier release, of their names,
# versions and relations and holding their paths (packaging/quorvane-<release>.paths),
# are installed with dpkg on a root and database of their own; the packages
# the new ones depend on stand there as the system has them, without their
# files. Then the four new ones are installed in one run, as apt does, and
# everything is purged.
dependencies="$(for package in "${!deb[@]}"; do
    for field in Depends Pre-Depends; do
        dpkg-deb --field "${deb[${package}]}" "${field}" | sed 's/, */\n/g' | sed -E 's/ *[|(].*//'
    done
done | grep -v '^$' | sort -u)"
# new_root <name>: an empty root whose dpkg database holds the system's
# packages that ours depend on.
new_root() {
    root="${work}/$1"
    admin="${root}/var/lib/dpkg"
    mkdir -p "${admin}/info" "${admin}/updates" "${admin}/triggers"
    : >"${admin}/status"
    : >"${admin}/available"
    for dependency in ${dependencies}; do
        [ -z "${deb[${dependency}]:-}" ] || continue
        if ! dpkg-query --status "${dependency}" >>"${admin}/status"; then
            fail "${dependency} is not installed here"
            continue
        fi
        echo >>"${admin}/status"
        : >"${admin}/info/$(dpkg-query --show --showformat '${binary:Package}' "${dependency}").list"
    done
}
# stand_in <release> <package> <Depends>: a package of that name and
# version holding the paths the release's list gives it (the list's lines
# are "<package> <kind> <path> [<link target>]", kind d folder, f file, l link).
stand_in() {
    local release="$1" package="$2" depends="$3" tree="${work}/stand-in/$1/$2"
    mkdir -p "${tree}/DEBIAN"
    while IFS=$'\t' read -r owner kind path target; do
        [ "${owner}" = "${package}" ] || continue
        path="${path//@TRIPLET@/${triplet}}"
        case "${kind}" in
            d) mkdir -p "${tree}/${path}" ;;
            f) mkdir -p "$(dirname "${tree}/${path}")" && echo "${package} ${release}" >"${tree}/${path}" ;;
            l) mkdir -p "$(dirname "${tree}/${path}")" && ln -s "${target}" "${tree}/${path}" ;;
        esac
    done < <(grep -v '^#' "${source_dir}/packaging/quorvane-${release}.paths")
    {
        echo "Package: ${package}"
        echo "Version: ${release}"
        echo "Architecture: ${arch}"
        [ "${package}" = quorvane ] || echo "Multi-Arch: same"
        [ -z "${depends}" ] || echo "Depends: ${depends}"
        echo "Maintainer: Maravell <contact@quorvane.example>"
        echo "Description: stand-in for ${package} ${release}"
    } >"${tree}/DEBIAN/control"
    dpkg-deb --root-owner-group -Zgzip -z1 --build "${tree}" "${work}/stand-in/${package}_${release}.deb" >/dev/null
    echo "${work}/stand-in/${package}_${release}.deb"
}
# dpkg on that root: its maintainer scripts run there through DPKG_ROOT, not
# chrooted into it (it holds no shell); as root, or else under fakeroot.
run_dpkg() {
    local runner=()
    [ "$(id -u)" = 0 ] || runner=(fakeroot)
    "${runner[@]}" dpkg --root="${root}" --log="${work}/dpkg.log" --force-script-chrootless "$@"
}
# orphans: every path on the root that no installed package lists.
orphans() {
    local installed
    installed="$(dpkg-query --admindir="${admin}" --show --showformat '${db:Status-Abbrev} ${binary:Package}\n' \
        | awk '$1 == "ii" {print $2}')"
    comm -23 <(cd "${root}" && find . -mindepth 1 -not -path './var' -not -path './var/*' | sed 's|^\.||' | sort) \
        <(for package in ${installed}; do dpkg-query --admindir="${admin}" --listfiles "${package}"; done | sort -u)
}

ours=(libquorvane-kit2 libquorvane-kit-dev libquorvane-kit-designer quorvane)
# upgrade <release> <what dpkg must say> <kept>... : installs the release's
# stand-ins, then the four new packages over them in one dpkg run as apt runs
# it: the library packages first, so dpkg meets the files they take over
# still in the old package, where only Replaces lets it take them; a package
# that Breaks an installed one may deconfigure it until its own upgrade comes
# (--auto-deconfigure). Checks that dpkg says what it must, that the four
# are installed and whole, that <kept> (old packages that may stay beside
# them) are still installed and whole, that no file is left that no package
# owns, and that purging everything leaves nothing.
upgrade() {
    local release="$1" says="$2"
    shift 2
    local kept=("$@") old=() ordered=() log="${work}/upgrade-${release}.log"
    new_root "upgrade-${release}"
    case "${release}" in
        1.0.0) old=("$(stand_in 1.0.0 quorvane "")") ;;
        1.0.1) old=("$(stand_in 1.0.1 libquorvane-kit1 "")"
                    "$(stand_in 1.0.1 libquorvane-kit-dev "libquorvane-kit1 (= 1.0.1)")"
                    "$(stand_in 1.0.1 libquorvane-kit-designer "libquorvane-kit1 (>= 1.0.1)")"
                    "$(stand_in 1.0.1 quorvane "libquorvane-kit1 (>= 1.0.1)")") ;;
    esac
    for package in "${ours[@]}"; do ordered+=("${deb[${package}]}"); done
    if ! run_dpkg --install "${old[@]}" >"${log}" 2>&1; then
        fail "the stand-ins for ${release} do not install:
$(cat "${log}")"
        return
    fi
    if ! run_dpkg --auto-deconfigure --install "${ordered[@]}" >"${log}" 2>&1 || grep -q -i "error" "${log}" \
            || { [ -n "${says}" ] && ! grep -q -F -e "${says}" "${log}"; }; then
        fail "the upgrade from ${release} fails:
$(cat "${log}")"
    fi
    local statuses expected
    statuses="$(dpkg-query --admindir="${admin}" --show --showformat '${db:Status-Abbrev}${binary:Package} ${Version}\n' \
        2>&1 | grep -E 'quorvane' | sed 's/:[a-z0-9]*//')"
    expected="$(printf 'ii %s '"${version}"'\n' "${ours[@]}"; for package in "${kept[@]}"; do
        echo "ii ${package} ${release}"; done)"
    [ "$(sort <<<"${statuses}")" = "$(sort <<<"${expected}")" ] || fail "after the upgrade from ${release}, dpkg has:
${statuses}"
    local verified
    verified="$(run_dpkg --verify "${ours[@]}" "${kept[@]}" 2>&1)" || fail "dpkg --verify fails after the upgrade from ${release}"
    [ -z "${verified}" ] || fail "dpkg --verify finds packages changed after the upgrade from ${release}:
${verified}"
    [ "$(readlink "${root}/usr/lib/quorvane/Resources")" = "../../share/quorvane" ] \
        && [ -f "${root}/usr/lib/quorvane/Resources/AutoLang.txt" ] \
        || fail "after the upgrade from ${release}, /usr/lib/quorvane/Resources is not the link to /usr/share/quorvane"
    local left
    left="$(orphans)"
    [ -z "${left}" ] || fail "the upgrade from ${release} leaves files no package owns:
${left}"
    if ! run_dpkg --purge "${ours[@]}" "${kept[@]}" >"${work}/purge.log" 2>&1 || grep -q -i "error" "${work}/purge.log"; then
        fail "purging the packages after the upgrade from ${release} fails:
$(cat "${work}/purge.log")"
    fi
    left="$(cd "${root}" && find . -mindepth 1 -not -path './var' -not -path './var/*')"
    [ -z "${left}" ] || fail "the purge after the upgrade from ${release} leaves:
${left}"
    left="$(cd "${admin}/info" && ls | grep -E '^(libquorvane-kit[0-9]*|libquorvane-kit-dev|libquorvane-kit-designer|quorvane)[.:]' || true)"
    [ -z "${left}" ] || fail "the purge after the upgrade from ${release} leaves dpkg's files of the packages:
${left}"
}
# 1.0.0 was one package, quorvane, holding the kit, its headers and the
# Designer plugin: -dev and the plugin's package take their files over.
upgrade 1.0.0 "Replacing files in old package quorvane (1.0.0)"
# 1.0.1's libquorvane-kit1 (SONAME 1) stays for the programs built against
# it; its -dev, plugin and program are upgraded.
upgrade 1.0.1 "" libquorvane-kit1

# ---- `make uninstall` over the packages' files --------------------------------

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
    dpkg-deb --contents "${deb[${package}]}" | awk '{print substr($6, 2)}' | sed 's|/$||; s|^$|/.|' \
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
    echo "The packages are lintian clean, hold what they must and are hardened; 1.0.0 and 1.0.1 upgrade to them"
    echo "and everything purges cleanly; make uninstall leaves their files alone"
fi
exit "${failed}"
