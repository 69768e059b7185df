#include "kit/UpDownArrows.h"

#include "kit/KitAccessible.h"

#include <QToolButton>

namespace {

QToolButton *makeArrow(Qt::ArrowType type, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setAutoRepeat(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent)
{
    KitAccessible::install();
    setFocusPolicy(Qt::NoFocus);
    m_up = makeArrow(Qt::UpArrow, QStringLiteral("Up"), this);
    m_down = makeArrow(Qt::DownArrow, QStringLiteral("Down"), this);
    // Reacting to the press rather than the release gives one step per press,
    // as a user expects from a stepper, even when the mouse slides off.
    connect(m_up, &QToolButton::pressed, this, &UpDownArrows::Up);
    connect(m_down, &QToolButton::pressed, this, &UpDownArrows::Down);
    resize(11, 31);
    placeArrows();
}

QSize UpDownArrows::sizeHint() const
{
    return QSize(11, 31);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeArrows();
}

void UpDownArrows::placeArrows()
{
    // Two equal halves with the odd pixel left as a gap between them, so the
    // arrows never share an edge and a press always lands on one of them.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, height() - half, width(), half);
}
