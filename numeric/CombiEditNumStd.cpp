/*
 * Builds the up/down-button variant of the combined numeric field. The constructor places the
 * field, the caption and a pair of UpDownArrows at default positions. It hands the arrows to the
 * base as its arrow part and wires their Up and Down signals to slots that step EditNumC once and
 * repaint. The base asks the overrides for the arrows' opened size, the field margin and the
 * arrangement, which CombiLayout::disposeUpDown computes from DispoLeg and DispoArrow.
 */
#include "numeric/CombiEditNumStd.h"

#include "kit/STText.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiLayout.h"

class CombiEditNumStdPrivate
{
public:
    UpDownArrows *m_ArrowUDC = nullptr;
};

CombiEditNumStd::CombiEditNumStd(QWidget *parent)
    : CombiEditNumBase(parent)
    , d(std::make_unique<CombiEditNumStdPrivate>())
{
    setGeometry(32, 32, 100, 50);
    EditNumC()->setGeometry(11, 25, 50, 22);
    STTextC()->setGeometry(11, 0, 80, 22);
    d->m_ArrowUDC = new UpDownArrows(this);
    d->m_ArrowUDC->setObjectName(QStringLiteral("ArrowUDC"));
    d->m_ArrowUDC->setGeometry(64, 25, 11, 23);
    setArrowPart(d->m_ArrowUDC);
    connect(d->m_ArrowUDC, &UpDownArrows::Up, this, &CombiEditNumStd::ArrowUDC_Up);
    connect(d->m_ArrowUDC, &UpDownArrows::Down, this, &CombiEditNumStd::ArrowUDC_Down);
    // Called last, once every part exists and the arrows are registered with the base.
    takeFirstForm();
}

CombiEditNumStd::~CombiEditNumStd() = default;

UpDownArrows *CombiEditNumStd::ArrowUDC() const
{
    return d->m_ArrowUDC;
}

void CombiEditNumStd::ArrowUDC_Up()
{
    EditNumC()->Increase();
    update();
}

void CombiEditNumStd::ArrowUDC_Down()
{
    EditNumC()->Decrease();
    update();
}

void CombiEditNumStd::openArrows()
{
    // The buttons need no opening step of their own.
}

QSize CombiEditNumStd::openedArrowSize() const
{
    return {11, 23};
}

qint32 CombiEditNumStd::fieldMargin(bool outline) const
{
    return outline ? 4 : 0;
}

CombiLayout::Arrangement CombiEditNumStd::arrange(const CombiLayout::Arrangement &current,
                                                  const CombiLayout::Parts &parts, qint32 margin) const
{
    return CombiLayout::disposeUpDown(current, parts, DispoLeg(), DispoArrow(), margin);
}
