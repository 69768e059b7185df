#pragma once

#include <QStringList>

// The parent's side of the tests that drag selected text out of a text view
// of the real program under a virtual display (see XTestScript).
namespace TextDragChecks {

// Skips the calling test when real X input cannot be had: without the XTEST
// client library at build time, or without xvfb-run.
void skipWithoutRealInput();

// Runs this test program again as the child with `childArguments` and checks
// what it reported: text was selected, nobody held the pointer once the
// button was up, the keys reached the numeric field, and Ctrl+Q ended the
// run with 0 before its time limit. `alsoReported` are further lines the
// child must have said.
void expectInputWorkingAfterDrag(const QStringList &childArguments, int timeoutMs,
                                 const QStringList &alsoReported = {});

} // namespace TextDragChecks
