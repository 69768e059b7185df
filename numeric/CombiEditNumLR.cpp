/*
 * The left-right kind creates an ArrowLR after the field and caption, hands it to the base, and
 * maps right and left presses to the field's Increase and Decrease. It supplies the base's hooks:
 * the arrows' own Open, a 31 by 12 arrow size, a field margin of 3 whatever the outline, and an
 * arrangement by CombiLayout::disposeLeftRight with DispoLeg and DispoArrow.
 */
#include "numeric/CombiEditNumLR.h"

#include "kit/ArrowLR.h"
#include "kit/STText.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiLayout.h"

class CombiEditNumLRPrivate
{
public:
    ArrowLR *m_ArrowLRC = nullptr;
};

CombiEditNumLR::CombiEditNumLR(QWidget *parent)
    : CombiEditNumBase(parent)
    , d(std::make_unique<CombiEditNumLRPrivate>())
{
    // Creation geometry only; takeFirstForm at the end replaces it with the arranged first form.
    setGeometry(0, 0, 100, 50);
    EditNumC()->setGeometry(20, 20, 32, 32);
    STTextC()->setGeometry(2, 0, 100, 22);
    d->m_ArrowLRC = new ArrowLR(this);
    d->m_ArrowLRC->setObjectName(QStringLiteral("ArrowLRC"));
    d->m_ArrowLRC->setGeometry(56, 34, 31, 12);
    // Must come before takeFirstForm, whose Open and Resize use the arrows.
    setArrowPart(d->m_ArrowLRC);
    connect(d->m_ArrowLRC, &ArrowLR::RightPressed, this, &CombiEditNumLR::ArrowLRC_RightPressed);
    connect(d->m_ArrowLRC, &ArrowLR::LeftPressed, this, &CombiEditNumLR::ArrowLRC_LeftPressed);
    takeFirstForm();
}

CombiEditNumLR::~CombiEditNumLR() = default;

ArrowLR *CombiEditNumLR::ArrowLRC() const
{
    return d->m_ArrowLRC;
}

void CombiEditNumLR::ArrowLRC_RightPressed(qint32 X, qint32 Y)
{
    Q_UNUSED(X);
    Q_UNUSED(Y);
    EditNumC()->Increase();
}

void CombiEditNumLR::ArrowLRC_LeftPressed(qint32 X, qint32 Y)
{
    Q_UNUSED(X);
    Q_UNUSED(Y);
    EditNumC()->Decrease();
}

void CombiEditNumLR::openArrows()
{
    d->m_ArrowLRC->Open();
}

QSize CombiEditNumLR::openedArrowSize() const
{
    // The same size as the arrows' creation geometry.
    return {31, 12};
}

qint32 CombiEditNumLR::fieldMargin(bool outline) const
{
    Q_UNUSED(outline);
    return 3;
}

CombiLayout::Arrangement CombiEditNumLR::arrange(const CombiLayout::Arrangement &current,
                                                 const CombiLayout::Parts &parts, qint32 margin) const
{
    return CombiLayout::disposeLeftRight(current, parts, DispoLeg(), DispoArrow(), margin);
}
