/*
 * drawingOf renders a widget onto a paint device whose engine only records text items and pixmaps,
 * each with the transform and pen in force at that moment, so nothing is clipped or turned into
 * pixels. alone then draws one recorded text again by itself with an ordinary QPainter on a padded
 * transparent image. inkOf scans that image for covered pixels to find the text's real extent in
 * widget coordinates.
 */
#include "support/TextInk.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace TextInk {

namespace {

// A paint engine that draws nothing and keeps each text item with the
// transform in force; every other drawing is dropped.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // The painter passes on only the parts of its state that changed, so the last transform and
    // pen are kept here and stamped on each later item.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen().color();
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        drawing.texts.append({item.text(), item.font(), m_transform, p, m_pen});
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawing.pictures.append({pm.cacheKey(), sr, r, m_transform});
    }
    // Images and all shapes are dropped, so only texts and pixmaps reach the drawing.
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    Type type() const override { return QPaintEngine::User; }

    Drawing drawing;

private:
    QTransform m_transform;
    QColor m_pen;
};

// A surface of the widget's size with the resolution of an ordinary image.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }
    ~RecordingDevice() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    Drawing drawing() const { return m_engine.drawing; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // A 1x1 image is built once, only to borrow the logical resolution an ordinary image
        // reports, so fonts are measured here as they would be on an image.
        static const QImage reference(1, 1, QImage::Format_ARGB32_Premultiplied);
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres follow from pixels and resolution: 254 pixels at 96 dpi give qRound(254
            // * 25.4 / 96) = 67.
            return qRound(m_size.width() * 25.4 / reference.logicalDpiX());
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / reference.logicalDpiY());
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return reference.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return reference.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

} // namespace

Drawing drawingOf(QWidget *widget)
{
    RecordingDevice device(widget->size());
    // An empty region stands for the whole widget, and empty flags leave out the window background
    // and the children, so only the widget's own painting is recorded.
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.drawing();
}

QList<DrawnText> drawnTexts(QWidget *widget)
{
    return drawingOf(widget).texts;
}

QImage alone(const DrawnText &drawn, QPoint *topLeft)
{
    // Room enough around the text's nominal box for any overhang.
    const QFontMetricsF metrics(drawn.font);
    const QRectF nominal = metrics.boundingRect(drawn.text).translated(drawn.origin);
    const qreal pad = metrics.height() + 8;
    // The padded box goes through the recorded transform, so a rotated or scaled text still fits,
    // and toAlignedRect rounds it outward to whole pixels.
    const QRect box = drawn.transform.mapRect(nominal.adjusted(-pad, -pad, pad, pad)).toAlignedRect();
    *topLeft = box.topLeft();
    if (box.isEmpty())
        return {};

    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The recorded transform is applied first and then the shift that moves the box's corner to
    // the origin, so the text lands in the image where it lay in the widget, offset by topLeft.
    painter.setTransform(drawn.transform * QTransform::fromTranslate(-box.left(), -box.top()));
    painter.setFont(drawn.font);
    painter.setPen(Qt::black);
    painter.drawText(drawn.origin, drawn.text);
    painter.end();
    return image;
}

QRect inkOf(const DrawnText &drawn)
{
    QPoint topLeft;
    const QImage image = alone(drawn, &topLeft);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel with some coverage counts, however faint. A null image from an empty box
            // has no rows and gives an empty rectangle.
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(topLeft);
}

} // namespace TextInk
