#pragma once

class QWidget;

// Lets queued re-layouts, resizes, repaints and value reports run until the
// window holds still.
void settle(QWidget &window);
