#include "numeric/CombiEditNumLR.h"

#include "kit/ArrowLR.h"
#include "kit/STText.h"
#include "numeric/CEditNum.h"

CombiEditNumLR::CombiEditNumLR(QWidget *parent)
    : CombiEditNumBase(parent)
{
    setGeometry(0, 0, 100, 50);
    EditNumC()->setGeometry(20, 20, 32, 32);
    STTextC()->setGeometry(2, 0, 100, 22);
    m_ArrowLRC = new ArrowLR(this);
    m_ArrowLRC->setObjectName(QStringLiteral("ArrowLRC"));
    m_ArrowLRC->setGeometry(56, 34, 31, 12);
    setArrowPart(m_ArrowLRC);
    connect(m_ArrowLRC, &ArrowLR::RightPressed, this, &CombiEditNumLR::ArrowLRC_RightPressed);
    connect(m_ArrowLRC, &ArrowLR::LeftPressed, this, &CombiEditNumLR::ArrowLRC_LeftPressed);
    takeFirstForm();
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
    m_ArrowLRC->Open();
}

QSize CombiEditNumLR::openedArrowSize() const
{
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
    return CombiLayout::disposeLeftRight(current, parts, DispoLeg, DispoArrow, margin);
}
