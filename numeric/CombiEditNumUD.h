#pragma once

#include "kit/KitExport.h"
#include "numeric/CombiEditNumBase.h"

#include <memory>

class ArrowUD;

// A numeric field with a caption and the kit's picture arrows up and down;
// each press steps the field once and repaints the control. The caption stands
// above (DispoLeg 0), left (1), right (2) or below (3) the field; with the
// caption above or below, the arrows are right (DispoArrow 0) or left (1) of it.
class QUORVANE_KIT_EXPORT CombiEditNumUD : public CombiEditNumBase
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit CombiEditNumUD(QWidget *parent = nullptr);
    ~CombiEditNumUD() override;

    ArrowUD *ArrowUDC() const;

    using CombiEditNumBase::SetTextUnderline;

public slots:
    // The press position inside the arrow does not matter.
    void ArrowUDC_Up(qint32 X, qint32 Y);
    void ArrowUDC_Down(qint32 X, qint32 Y);

private:
    void openArrows() override;
    QSize openedArrowSize() const override;
    qint32 fieldMargin(bool outline) const override;
    CombiLayout::Arrangement arrange(const CombiLayout::Arrangement &current, const CombiLayout::Parts &parts,
                                     qint32 margin) const override;

    std::unique_ptr<class CombiEditNumUDPrivate> const d;
};
