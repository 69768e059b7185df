#pragma once

#include "kit/CSliderBase.h"
#include "kit/KitExport.h"
// Owners place and drive the canvas that Cnvs() hands them.
#include "kit/KitCanvas.h"

#include <memory>

// The horizontal picture slider: the minimum at the left end of the track,
// the maximum at the right end. LegPos 0 puts ruler and value text above the
// track with a downward thumb, LegPos 1 below it with an upward thumb.
class QUORVANE_KIT_EXPORT CSliderH : public CSliderBase
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.6";

    explicit CSliderH(QWidget *parent = nullptr);
    ~CSliderH() override;

    // The middle piece of the track, stretched to the track length less 16.
    const QPixmap &LineHor() const;

protected:
    void DefineSlider(qint32 length, qint32 legPos) override;
    void paintTrackAndThumb(QPainter &g) const override;
    void paintValueText(QPainter &g, const QString &text) const override;
    void takeHoverPictures() override;

private:
    std::unique_ptr<class CSliderHPrivate> const d;
};
