#!/usr/bin/env bash
# Checks a built package: lintian reports no error (its warnings are printed,
# and the README explains those that stay), and the package holds the
# program, the kit's library and the Designer plugin in Qt's plugin folder.
set -euo pipefail
deb="$1"
triplet="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
echo "Checking ${deb}"
lintian --fail-on error --tag-display-limit 0 "${deb}"
contents="$(dpkg-deb -c "${deb}")"
missing=0
for path in \
    ./usr/bin/quorvane \
    ./usr/lib/quorvane/bin/quorvane \
    ./usr/lib/quorvane/bin/libquorvane_network.so \
    ./usr/lib/quorvane/bin/libquorvane_printing.so \
    "./usr/lib/${triplet}/libquorvane_kit.so.1" \
    "./usr/lib/${triplet}/libquorvane_kit.so.1.0.0" \
    "./usr/lib/${triplet}/qt6/plugins/designer/libquorvane_designer.so" \
    ./usr/include/quorvane/kit/CSliderH.h \
    "./usr/lib/${triplet}/cmake/QuorvaneKit/QuorvaneKitConfig.cmake" \
    ./usr/share/applications/example.quorvane.Quorvane.desktop; do
    if ! grep -q -E " ${path}( ->|$)" <<<"${contents}"; then
        echo "The package lacks ${path}"
        missing=1
    fi
done
# No file of the package lies outside /usr, and no test-only header is in it.
if grep -v -E " \./(usr/.*)?$| \./usr/[^ ]* -> " <<<"${contents}"; then
    echo "The package holds files outside /usr"
    missing=1
fi
if grep -q "RecordingUi" <<<"${contents}"; then
    echo "The package holds a test-only header"
    missing=1
fi
[ "${missing}" = 0 ] && echo "The package holds the program, the kit and its Designer plugin"
exit "${missing}"
