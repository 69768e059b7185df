/*
 * The parent's side of the drag tests. It decides up front whether real input is possible, then
 * starts the child under a virtual display and judges the markers the child printed on standard
 * output.
 */
#include "TextDragChecks.h"

#include "XvfbChild.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace TextDragChecks {

void skipWithoutRealInput()
{
#ifndef QUORVANE_HAVE_XTEST
    QSKIP("the XTEST client library (libxcb-xtest) was not found when building");
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QSKIP("xvfb-run is not installed");
}

void expectInputWorkingAfterDrag(const QStringList &childArguments, int timeoutMs, const QStringList &alsoReported)
{
    QTemporaryDir dir;
    const XvfbChild::Result run = XvfbChild::runSelf(dir.path(), childArguments, timeoutMs);
    QVERIFY2(run.finished, "the program did not end");
    const QString &output = run.output;
    // The error stream is added only to the failure messages; markers are searched for in standard
    // output alone.
    const QString all = output + run.errors;

    QVERIFY2(!output.contains(QStringLiteral("NOXTEST")), "the virtual display has no XTEST extension");
    QVERIFY2(output.contains(QStringLiteral("SELECTED:")), qPrintable(all));
    // The markers are matched together with their newline, so "SELECTED:0\n" does not also catch a
    // longer count such as SELECTED:07.
    QVERIFY2(!output.contains(QStringLiteral("SELECTED:0\n")), qPrintable(all));
    // Nobody holds the pointer once the button is up.
    QVERIFY2(output.contains(QStringLiteral("GRABFREE:1\n")), qPrintable(all));
    for (const QString &line : alsoReported)
        QVERIFY2(output.contains(line + u'\n'), qPrintable(all));
    // The keys reach the field the user clicked.
    QVERIFY2(output.contains(QStringLiteral("FIELD:7\n")), qPrintable(all));
    // Ctrl+Q ends the program, well before its own time limit.
    QVERIFY2(!output.contains(QStringLiteral("TIMEOUT")), qPrintable(all));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
}

} // namespace TextDragChecks
