#pragma once

class QWidget;

// Waits until the window is exposed and the program has carried out every
// re-layout, resize and move it asked for: a whole turn of the event loop
// goes by in which none reaches the window or its controls.
void settle(QWidget &window);
