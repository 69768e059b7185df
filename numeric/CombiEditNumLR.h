#pragma once

#include "kit/KitExport.h"
#include "numeric/CombiEditNumBase.h"

#include <memory>

class ArrowLR;

// A numeric field with a caption and the kit's left and right picture arrows,
// side by side above or below the field: right steps the value up, left steps
// it down, once per press. The caption stands above (DispoLeg 0), left (1),
// right (2) or below (3) the field. With the caption above or below, the
// arrows take the opposite side; beside it, they go above (DispoArrow 0) or
// below (1) the field. There are no underline setters: the TFont forms of
// SetTextFont carry the underline style.
class QUORVANE_KIT_EXPORT CombiEditNumLR : public CombiEditNumBase
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit CombiEditNumLR(QWidget *parent = nullptr);
    ~CombiEditNumLR() override;

    ArrowLR *ArrowLRC() const;

public slots:
    // The press position inside the arrow does not matter.
    void ArrowLRC_RightPressed(qint32 X, qint32 Y);
    void ArrowLRC_LeftPressed(qint32 X, qint32 Y);

private:
    void openArrows() override;
    QSize openedArrowSize() const override;
    qint32 fieldMargin(bool outline) const override;
    CombiLayout::Arrangement arrange(const CombiLayout::Arrangement &current, const CombiLayout::Parts &parts,
                                     qint32 margin) const override;

    std::unique_ptr<class CombiEditNumLRPrivate> const d;
};
