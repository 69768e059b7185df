/*
 * Builds the picture-arrow variant of the combined numeric field. The constructor places the
 * field, the caption and an ArrowUD at default positions and registers the arrows with the base as
 * its arrow part. It connects their Up and Down signals, whose press position is ignored, to slots
 * that step EditNumC once and repaint. Opening the arrows calls ArrowUD::Open, and the arrangement
 * comes from CombiLayout::disposeUpDown, as in the up/down-button variant.
 */
#include "numeric/CombiEditNumUD.h"

#include "kit/ArrowUD.h"
#include "kit/STText.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiLayout.h"

class CombiEditNumUDPrivate
{
public:
    ArrowUD *m_ArrowUDC = nullptr;
};

CombiEditNumUD::CombiEditNumUD(QWidget *parent)
    : CombiEditNumBase(parent)
    , d(std::make_unique<CombiEditNumUDPrivate>())
{
    setGeometry(32, 32, 100, 50);
    EditNumC()->setGeometry(11, 25, 50, 22);
    STTextC()->setGeometry(11, 0, 80, 22);
    d->m_ArrowUDC = new ArrowUD(this);
    d->m_ArrowUDC->setObjectName(QStringLiteral("ArrowUDC"));
    d->m_ArrowUDC->setGeometry(64, 25, 11, 30);
    setArrowPart(d->m_ArrowUDC);
    connect(d->m_ArrowUDC, &ArrowUD::Up, this, &CombiEditNumUD::ArrowUDC_Up);
    connect(d->m_ArrowUDC, &ArrowUD::Down, this, &CombiEditNumUD::ArrowUDC_Down);
    takeFirstForm();
}

CombiEditNumUD::~CombiEditNumUD() = default;

ArrowUD *CombiEditNumUD::ArrowUDC() const
{
    return d->m_ArrowUDC;
}

void CombiEditNumUD::ArrowUDC_Up(qint32 X, qint32 Y)
{
    Q_UNUSED(X);
    Q_UNUSED(Y);
    EditNumC()->Increase();
    update();
}

void CombiEditNumUD::ArrowUDC_Down(qint32 X, qint32 Y)
{
    Q_UNUSED(X);
    Q_UNUSED(Y);
    EditNumC()->Decrease();
    update();
}

void CombiEditNumUD::openArrows()
{
    d->m_ArrowUDC->Open();
}

QSize CombiEditNumUD::openedArrowSize() const
{
    return {12, 31};
}

qint32 CombiEditNumUD::fieldMargin(bool outline) const
{
    // An outlined field is set 4 pixels in; without an outline it keeps no margin.
    return outline ? 4 : 0;
}

CombiLayout::Arrangement CombiEditNumUD::arrange(const CombiLayout::Arrangement &current,
                                                  const CombiLayout::Parts &parts, qint32 margin) const
{
    return CombiLayout::disposeUpDown(current, parts, DispoLeg(), DispoArrow(), margin);
}
