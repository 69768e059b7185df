#pragma once

#include "support/XvfbChild.h"

#include <QString>
#include <QStringList>

// Running this test program again on a virtual X display with its desktop
// settings given as a desktop without its own Qt integration gives them:
// through qt6ct, the platform theme `make` installs.
namespace Qt6ctRun {

// qt6ct's "darker" colour scheme.
QString darkerScheme();

// Why a run cannot happen on this machine (no xvfb-run, no qt6ct); empty
// when it can.
QString missing();

// The [Appearance] lines that choose `scheme` in the Fusion style.
QString appearance(const QString &scheme);

// Runs this program again with `arguments` under a virtual display, with
// qt6ct as its platform theme configured by `config` (the text of
// qt6ct.conf), its folders made below `folder`.
XvfbChild::Result runSelf(const QString &folder, const QString &config, const QStringList &arguments,
                          int timeoutMs);

// The rest of the first of `lines` that starts with `key`; empty when none does.
QString valueOf(const QStringList &lines, const QString &key);

} // namespace Qt6ctRun
