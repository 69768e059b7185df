/*
 * Draws the paste button through the style as an ordinary tool button, so a disabled button is
 * painted as if it were enabled.
 */
#include "dates/PasteButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

PasteButton::PasteButton(QWidget *parent)
    : QToolButton(parent)
{
}

void PasteButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!isEnabled()) {
        // Only the painting changes: the widget stays disabled. The colour group follows whether
        // the window is active, as it would for an enabled button.
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
