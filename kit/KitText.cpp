#include "kit/KitText.h"

#include "kit/KitScale.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace KitText {

namespace {

constexpr double kInchInMetres = 0.0254;

bool isSystemName(const QString &name)
{
    return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}

} // namespace

void applyFontName(QFont &f, const QString &name)
{
    if (isSystemName(name))
        f.setFamilies(QGuiApplication::font().families());
    else
        f.setFamilies({name});
}

void applyFontSize(QFont &f, qint32 size)
{
    if (size > 0) {
        // A size in pixels is the design's size at the design font: it
        // grows with the desktop's font as the default size does.
        f.setPixelSize(std::max(1, KitScale::scaled(size)));
        return;
    }
    const QFont standard = QGuiApplication::font();
    if (standard.pixelSize() > 0)
        f.setPixelSize(standard.pixelSize());
    else
        f.setPointSizeF(standard.pointSizeF());
}

QFont fontFor(const QString &name, qint32 size, bool bold, bool italic, bool underline)
{
    QFont f = QGuiApplication::font();
    applyFontName(f, name);
    applyFontSize(f, size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

double StringWidth(const QPaintDevice *device, const QFont &f, const QString &text)
{
    return QFontMetricsF(f, device).horizontalAdvance(text);
}

qint32 InkWidth(const QPaintDevice *device, const QFont &f, const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Measured as drawn: the font's own boxes are rounded and hinted
    // differently from the glyphs a painter draws. The text starts on a whole
    // pixel, as a label draws it.
    const QFontMetricsF metrics(f, device);
    const int margin = int(std::ceil(metrics.height()));
    const QSize room(int(std::ceil(metrics.horizontalAdvance(text))) + 3 * margin, 3 * margin);
    QImage image(room, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return 0;
    // A painter gives its font the resolution of the image it draws on.
    image.setDotsPerMeterX(qRound(device->logicalDpiX() / kInchInMetres));
    image.setDotsPerMeterY(qRound(device->logicalDpiY() / kInchInMetres));
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    }
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = image.width() - 1; x > right; --x) {
            if (qAlpha(line[x]) != 0) {
                right = x;
                break;
            }
        }
    }
    if (right < 0)
        return 0;
    return std::max(0, right + 1 - margin);
}

double StringHeight(const QPaintDevice *device, const QFont &f, const QString &text, double wrapWidth)
{
    // QTextLayout only breaks lines at its own separator character.
    QString laidOut = text;
    laidOut.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laidOut.replace(QLatin1Char('\r'), QChar::LineSeparator);

    QTextLayout layout(laidOut, f, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        // Unrounded, so one line measures exactly the font's line height.
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return height;
}

qint32 TextHeight(const QPaintDevice *device, const QFont &f)
{
    return QFontMetrics(f, device).height();
}

qint32 TextAscent(const QPaintDevice *device, const QFont &f)
{
    return QFontMetrics(f, device).ascent();
}

} // namespace KitText
