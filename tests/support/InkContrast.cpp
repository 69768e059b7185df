/*
 * Measures how readable a window's texts and kit marks are in a picture of it, one Measure per
 * text or mark. measure walks the window and its descendants and asks TextInk for the texts each
 * widget drew. For sliders, RoundButtons and CombiEditNumBase fields it also takes the ruler and
 * any grey outline. A Place turns a widget's own point into a pixel of the picture and returns
 * nothing where the point is covered. compared reduces each pair of ink and background pixel lists
 * to a ratio through KitColours::contrast, and failures and table turn the results into text.
 */
#include "support/InkContrast.h"

#include "kit/CSliderBase.h"
#include "kit/KitCanvas.h"
#include "kit/KitColours.h"
#include "kit/RoundButton.h"
#include "numeric/CombiEditNumBase.h"
#include "support/ImageChecks.h"
#include "support/TextInk.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace InkContrast {

namespace {

// Where a widget's pixels lie in the window's picture, and which of them show.
struct Place
{
    // Each pixel lookup goes through this widget's Place, so several Places over one picture hold
    // the same shot.
    QWidget *widget = nullptr;
    // Added to a point in the widget's own coordinates to give the matching pixel of shot; placeIn
    // folds the picture's origin into it.
    QPoint offset;
    // In the widget's own coordinates: the parts that siblings or ancestors leave showing.
    QRegion visible;
    // Not owned: the picture must outlive every Place made from it.
    const QImage *shot = nullptr;

    // The window pixel showing the widget's point p, when it shows.
    std::optional<QRgb> pixel(const QPoint &p) const
    {
        // A covered or clipped point gives nothing, so another widget's pixels are never taken for
        // this one's ink or background.
        if (!visible.contains(p))
            return std::nullopt;
        const QPoint q = p + offset;
        if (!shot->rect().contains(q))
            return std::nullopt;
        // Alpha is forced to full, so pixels that differ only in alpha count as one colour in
        // mostFrequent.
        return shot->pixel(q) | 0xFF000000u;
    }
};

// Ties go to the smaller QRgb value, so the result does not depend on QHash's order; for example,
// 3 × A and 3 × B give whichever of A and B is smaller. An empty list gives black.
QColor mostFrequent(const QList<QRgb> &pixels)
{
    QHash<QRgb, int> counts;
    for (const QRgb p : pixels)
        ++counts[p];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// The names join from the window down with '/', and a widget without an object name appears as its
// class, for example "Main/QFrame/volume".
QString nameOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    names.prepend(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                 : window->objectName());
    return names.join(u'/');
}

// Checks the widget, then each ancestor up to and including the window, and stops there. Colours
// are compared by rgb(), which ignores alpha.
bool ownColour(const QWidget *widget, const QWidget *window, const QColor &colour, const QList<OwnColour> &own)
{
    for (const QWidget *w = widget; w; w = w == window ? nullptr : w->parentWidget()) {
        for (const OwnColour &o : own) {
            const bool named = o.control == w->objectName() || o.control == QLatin1String(w->metaObject()->className());
            if (named && o.colour.rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// The ratio uses the most frequent colour of each list, so a few stray anti-aliased pixels do not
// move it. strongest is the ink pixel with the highest contrast against that background.
std::optional<Measure> compared(const QString &what, double needed, const QList<QRgb> &ink, const QList<QRgb> &back)
{
    // Too few pixels show to say anything: the thing is hidden or cut away.
    if (ink.size() < 3 || back.size() < 3)
        return std::nullopt;
    Measure m;
    m.what = what;
    m.needed = needed;
    m.ink = mostFrequent(ink);
    m.background = mostFrequent(back);
    m.ratio = KitColours::contrast(m.ink, m.background);
    double most = 0;
    for (const QRgb p : ink) {
        const double c = KitColours::contrast(QColor::fromRgb(p), m.background);
        if (c > most) {
            most = c;
            m.strongest = QColor::fromRgb(p);
        }
    }
    // This is the fallback for marks; textMeasure replaces it with the text's own pen.
    m.drawnIn = m.strongest;
    return m;
}

// A text drawn again alone: its fully inked pixels are the ink, the uninked
// ones within two pixels of its ink are the background around it.
std::optional<Measure> textMeasure(const TextInk::DrawnText &drawn, const Place &place, const QString &what)
{
    QPoint topLeft;
    // topLeft places the image's pixel (0, 0) in the widget's coordinates, as the sum handed to
    // place.pixel shows.
    const QImage image = TextInk::alone(drawn, &topLeft);

    // The bounding box of every pixel with any alpha, faint edges included.
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    // A text that left no ink gives no measure.
    if (inked.isEmpty())
        return std::nullopt;
    QList<QRgb> ink;
    QList<QRgb> back;
    // Grown by two pixels on each side and clipped to the image; for example, ink spanning
    // (10,5)–(40,15) gives the box (8,3)–(42,17).
    const QRect around = inked.adjusted(-2, -2, 2, 2).intersected(image.rect());
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            const std::optional<QRgb> shown = place.pixel(topLeft + QPoint(x, y));
            if (!shown)
                continue;
            // Partly inked pixels (alpha 1 to 249) blend ink with background, so they are left out
            // of both lists.
            if (alpha >= 250)
                ink.append(*shown);
            else if (alpha == 0)
                back.append(*shown);
        }
    }
    // Texts use kTextContrast, and outlines and rulers use kMarkContrast.
    std::optional<Measure> m = compared(what, KitColours::kTextContrast, ink, back);
    if (m)
        m->drawnIn = drawn.colour;
    return m;
}

bool isGrey(const QColor &c)
{
    // Equal channels strictly between 0 and 255: a pure black or pure white outline is never
    // measured.
    return c.red() == c.green() && c.green() == c.blue() && c.red() > 0 && c.red() < 255;
}

// A one-pixel outline on the control's edge pixels with corners of `margin`:
// the straight parts of its top and left edges against the pixels just
// outside and just inside them.
std::optional<Measure> outlineMeasure(QWidget *control, qint32 margin, const Place &parentPlace, const QString &what)
{
    // The geometry is in the parent's coordinates, which is why the pixels are read through the
    // parent's Place.
    const QRect r = control->geometry();
    // Skips the corners at each end of an edge; for example, margin 4 gives m = 6, so the top edge
    // runs from left+6 to right−6. A negative margin counts as 0.
    const int m = std::max(0, margin) + 2;
    QList<QRgb> ink;
    QList<QRgb> back;
    const auto add = [&parentPlace](QList<QRgb> &list, const QPoint &p) {
        if (const std::optional<QRgb> shown = parentPlace.pixel(p))
            list.append(*shown);
    };
    // The top row is the ink, and the rows just above it and just below it are the background.
    for (int x = r.left() + m; x <= r.right() - m; ++x) {
        add(ink, QPoint(x, r.top()));
        add(back, QPoint(x, r.top() - 1));
        add(back, QPoint(x, r.top() + 1));
    }
    // Likewise for the left column, with the columns on either side of it as the background.
    for (int y = r.top() + m; y <= r.bottom() - m; ++y) {
        add(ink, QPoint(r.left(), y));
        add(back, QPoint(r.left() - 1, y));
        add(back, QPoint(r.left() + 1, y));
    }
    return compared(what, KitColours::kMarkContrast, ink, back);
}

// The ruler of a slider where its canvas draws it: its lines against the
// pixels of its box that it leaves free.
std::optional<Measure> rulerMeasure(CSliderBase *slider, const Place &canvasPlace, const QString &what)
{
    const QPixmap &ruler = slider->Ruler();
    // A slider without a ruler pixmap gives no measure.
    if (ruler.isNull())
        return std::nullopt;
    const QImage lines = ruler.toImage().convertToFormat(QImage::Format_ARGB32);
    // Finds where the canvas drew the ruler by matching the pixmap's cacheKey. The ruler's origin
    // is the drawing's target corner mapped through the transform that drawing used.
    for (const TextInk::DrawnPicture &drawn : TextInk::drawingOf(slider->Cnvs()).pictures) {
        if (drawn.cacheKey != ruler.cacheKey())
            continue;
        const QPoint origin = drawn.transform.map(drawn.target.topLeft()).toPoint();
        QList<QRgb> ink;
        QList<QRgb> back;
        for (int y = 0; y < lines.height(); ++y) {
            for (int x = 0; x < lines.width(); ++x) {
                const std::optional<QRgb> shown = canvasPlace.pixel(origin + QPoint(x, y));
                if (!shown)
                    continue;
                (qAlpha(lines.pixel(x, y)) == 255 ? ink : back).append(*shown);
            }
        }
        return compared(what, KitColours::kMarkContrast, ink, back);
    }
    // The ruler was not among the canvas's drawings, so there is nothing to read.
    return std::nullopt;
}

Place placeIn(QWidget *widget, QWidget *window, const QImage &shot, const QPoint &origin)
{
    // offset is origin plus the widget's position in the window, so the widget's point p is pixel
    // p + offset of shot.
    return Place{widget, origin + widget->mapTo(window, QPoint(0, 0)), widget->visibleRegion(), &shot};
}

} // namespace

QList<Measure> measure(QWidget *window, const QList<OwnColour> &own)
{
    // The window's own picture, whose top left is at (0, 0).
    return measure(window, ImageChecks::logicalImage(window), QPoint(0, 0), own);
}

QList<Measure> measure(QWidget *window, const QImage &shot, const QPoint &origin, const QList<OwnColour> &own)
{
    const auto placeOf = [&shot, &origin, window](QWidget *widget) {
        return placeIn(widget, window, shot, origin);
    };
    // The window first, then every descendant widget at any depth.
    QList<QWidget *> widgets{window};
    widgets.append(window->findChildren<QWidget *>());
    QList<Measure> measures;
    const auto keep = [&measures](const std::optional<Measure> &m) {
        if (m)
            measures.append(*m);
    };
    for (QWidget *w : widgets) {
        // Hidden and disabled widgets are skipped, as are descendants whose window() is another
        // top-level window.
        if (!w->isVisible() || !w->isEnabled() || (w != window && w->window() != window))
            continue;
        const QString name = nameOf(w, window);
        const Place place = placeOf(w);
        for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(w)) {
            // Blank texts are skipped, and so are texts in a colour the caller listed as the
            // control's own.
            if (drawn.text.trimmed().isEmpty() || ownColour(w, window, drawn.colour, own))
                continue;
            keep(textMeasure(drawn, place, name + QStringLiteral(" text \"") + drawn.text + u'"'));
        }
        QWidget *parent = w->parentWidget();
        // Marks are read in the parent's Place, so a widget without a parent gets only its texts
        // measured.
        if (!parent)
            continue;
        const Place parentPlace = placeOf(parent);
        // The checks form an else-if chain, so each widget is checked as one kind of control at
        // most.
        if (auto *slider = qobject_cast<CSliderBase *>(w)) {
            // The ruler is read in the canvas's Place because the canvas is what draws it.
            keep(rulerMeasure(slider, placeOf(slider->Cnvs()), name + QStringLiteral(" ruler")));
            if (slider->Outline() && isGrey(slider->OutlineColor()))
                keep(outlineMeasure(w, slider->Margin(), parentPlace, name + QStringLiteral(" outline")));
        } else if (auto *knob = qobject_cast<RoundButton *>(w)) {
            if (knob->outlined() && isGrey(knob->outlineColor()))
                keep(outlineMeasure(w, knob->Margin(), parentPlace, name + QStringLiteral(" outline")));
        } else if (auto *field = qobject_cast<CombiEditNumBase *>(w)) {
            if (field->Outline() && isGrey(field->OutlineColor()))
                keep(outlineMeasure(w, field->Margin(), parentPlace, name + QStringLiteral(" outline")));
        }
    }
    return measures;
}

QString failures(const QList<Measure> &measures)
{
    QStringList lines;
    for (const Measure &m : measures) {
        // For example: "Main/QLabel text "OK": 2.87 : 1, needs 4.5 (#777777 on #ffffff)".
        if (!m.passes())
            lines.append(QStringLiteral("%1: %2 : 1, needs %3 (%4 on %5)")
                             .arg(m.what)
                             .arg(m.ratio, 0, 'f', 2)
                             .arg(m.needed, 0, 'f', 1)
                             .arg(m.ink.name(), m.background.name()));
    }
    return lines.join(u'\n');
}

QString table(const QList<Measure> &measures, const QString &palette)
{
    // One row per control and kind: the text's quotes and the mark's word
    // are cut off, so the row names the control.
    QMap<QString, Measure> lowest;
    for (const Measure &m : measures) {
        const qsizetype cut = m.what.indexOf(QLatin1String(" text \""));
        // Every text of a control shares one key, for example `W/L text "OK"` and `W/L text
        // "Cancel"` both become "W/L (text)"; marks keep their whole name.
        const QString key = cut >= 0 ? m.what.left(cut) + QStringLiteral(" (text)") : m.what;
        // Only the lowest ratio under each key is kept, and QMap yields the rows sorted by key.
        if (!lowest.contains(key) || m.ratio < lowest[key].ratio)
            lowest[key] = m;
    }
    QStringList lines;
    for (auto it = lowest.cbegin(); it != lowest.cend(); ++it)
        lines.append(QStringLiteral("| %1 | %2 | %3 : 1 |").arg(it.key(), palette).arg(it.value().ratio, 0, 'f', 1));
    return lines.join(u'\n');
}

QPalette darkPalette()
{
    // The roles in QPalette's order, from WindowText to PlaceholderText.
    const QStringList active{"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                             "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                             "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    // Disabled copies the active colours, then greys the four text roles.
    QStringList disabled = active;
    for (const int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        disabled[role] = QStringLiteral("#808080");
    QPalette palette;
    // The list's index is the role's number; the entry in NoRole's place is never applied.
    // Inactive uses the same colours as Active.
    for (int role = 0; role < active.size(); ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (r == QPalette::NoRole)
            continue;
        palette.setColor(QPalette::Active, r, QColor(active[role]));
        palette.setColor(QPalette::Inactive, r, QColor(active[role]));
        palette.setColor(QPalette::Disabled, r, QColor(disabled[role]));
    }
    return palette;
}

QPalette highContrastPalette()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(0xC0, 0xC0, 0xC0);
    // QPalette's constructor order is windowText, button, light, dark, mid, text, brightText,
    // base, window. That gives white text on a black window and base, with grey for dark and mid.
    QPalette palette(white, black, white, grey, grey, white, white, black, black);
    palette.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
    palette.setColor(QPalette::HighlightedText, black);
    palette.setColor(QPalette::Link, QColor(0xFF, 0xFF, 0x00));
    palette.setColor(QPalette::ToolTipBase, black);
    palette.setColor(QPalette::ToolTipText, white);
    palette.setColor(QPalette::PlaceholderText, grey);
    // Disabled text roles are greyed.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    return palette;
}

} // namespace InkContrast
