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

class UpDownArrowsPrivate
{
public:
    // Two equal halves of `pair` with the odd pixel left as a gap between
    // them, so the arrows never share an edge and a press always lands on
    // one of them.
    void placeArrows(const QWidget *pair) const;

    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

void UpDownArrowsPrivate::placeArrows(const QWidget *pair) const
{
    const int half = pair->height() / 2;
    m_up->setGeometry(0, 0, pair->width(), half);
    m_down->setGeometry(0, pair->height() - half, pair->width(), half);
}

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<UpDownArrowsPrivate>())
{
    KitAccessible::install();
    setFocusPolicy(Qt::NoFocus);
    d->m_up = makeArrow(Qt::UpArrow, QStringLiteral("Up"), this);
    d->m_down = makeArrow(Qt::DownArrow, QStringLiteral("Down"), this);
    // Reacting to the press rather than the release gives one step per press,
    // as a user expects from a stepper, even when the mouse slides off.
    connect(d->m_up, &QToolButton::pressed, this, &UpDownArrows::Up);
    connect(d->m_down, &QToolButton::pressed, this, &UpDownArrows::Down);
    resize(11, 31);
    d->placeArrows(this);
}

UpDownArrows::~UpDownArrows() = default;

QToolButton *UpDownArrows::upArrow() const
{
    return d->m_up;
}

QToolButton *UpDownArrows::downArrow() const
{
    return d->m_down;
}

QSize UpDownArrows::sizeHint() const
{
    return QSize(11, 31);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->placeArrows(this);
}
