#pragma once

#include "kit/KitExport.h"
#include "numeric/CombiEditNumBase.h"

#include <memory>

class UpDownArrows;

// A numeric field with a caption and a pair of up/down arrow buttons; each
// press steps the field once and repaints the control. The caption stands
// above (DispoLeg 0), left (1), right (2) or below (3) the field; with the
// caption above or below, the arrows are right (DispoArrow 0) or left (1) of it.
class QUORVANE_KIT_EXPORT CombiEditNumStd : public CombiEditNumBase
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit CombiEditNumStd(QWidget *parent = nullptr);
    ~CombiEditNumStd() override;

    UpDownArrows *ArrowUDC() const;

    using CombiEditNumBase::SetTextUnderline;

public slots:
    void ArrowUDC_Up();
    void ArrowUDC_Down();

private:
    void openArrows() override;
    QSize openedArrowSize() const override;
    qint32 fieldMargin(bool outline) const override;
    CombiLayout::Arrangement arrange(const CombiLayout::Arrangement &current, const CombiLayout::Parts &parts,
                                     qint32 margin) const override;

    std::unique_ptr<class CombiEditNumStdPrivate> const d;
};
