#include "kit/CSliderBase.h"
#include "kit/CSliderBase_p.h"

#include "kit/KitAccessible.h"
#include "kit/KitCanvas.h"
#include "kit/KitGeometry.h"
#include "kit/KitPictureState.h"
#include "kit/KitText.h"
#include "kit/ValueStep.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

CSliderBasePrivate::CSliderBasePrivate(CSliderBase *slider, Qt::Orientation orientation)
    : q(slider)
    , m_orientation(orientation)
{
}

CSliderBase::CSliderBase(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CSliderBasePrivate>(this, orientation))
{
    KitAccessible::install();
    d->m_cnvs = new KitCanvas(this);
    // The canvas takes the focus, by Tab or when the mouse comes over it (so
    // that "+" and "-" reach the slider without a click). The slider holds it
    // on the canvas's behalf: Tab stops once, and a reader hears the slider,
    // named and with its value, not a nameless surface.
    setFocusPolicy(Qt::StrongFocus);
    // As Qt's own sliders: longer along the track, never thicker across it.
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    d->m_cnvs->setFocusPolicy(Qt::StrongFocus);
    d->m_cnvs->setFocusProxy(this);
    connect(d->m_cnvs, &KitCanvas::Paint, this, [this] { d->Cnvs_Paint(); });
    connect(d->m_cnvs, &KitCanvas::MouseDown, this, [this](qint32 x, qint32 y) { d->Cnvs_MouseDown(x, y); });
    connect(d->m_cnvs, &KitCanvas::MouseDrag, this, [this](qint32 x, qint32 y) { d->Cnvs_MouseDrag(x, y); });
    connect(d->m_cnvs, &KitCanvas::MouseEnter, this, [this] { d->Cnvs_MouseEnter(); });
    connect(d->m_cnvs, &KitCanvas::MouseExit, this, [this] { d->Cnvs_MouseExit(); });
    // A reader hears of the value before the owner's handler runs, which may
    // delete the slider.
    d->m_valueStep = new ValueStep(
        d->m_cnvs, [this] { return d->takeValue(); },
        [this](double value) {
            KitAccessible::tellValueChanged(this, value);
            emit ValueChanged(value);
        });
}

CSliderBase::~CSliderBase()
{
    // The canvas outlives this part of the object by a little; no event of
    // it may reach the painting hooks of a half-destroyed slider.
    d->m_cnvs->disconnect(this);
    delete d->m_valueStep;
}

// ---- Configuration ---------------------------------------------------------

void CSliderBase::Resize(qint32 length, qint32 min, qint32 max, const QString &unit, qint32 ticks, qint32 legPos,
                         const QColor &outlineColor)
{
    d->m_xFormat.clear();
    d->m_outline = true;
    d->m_outlineColor = outlineColor;
    d->configureIntegers(length, min, max, unit, ticks, legPos);
}

void CSliderBase::Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos,
                         const QString &format)
{
    d->m_xFormat = format;
    d->m_outline = false;
    d->m_outlineColor = KitColours::kOutlineGrey;
    d->configureReals(length, min, max, unit, ticks, legPos, format);
}

void CSliderBase::Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos)
{
    Resize(length, min, max, unit, ticks, legPos, QStringLiteral("-#####.0###"));
}

void CSliderBase::Resize(qint32 length, qint32 min, qint32 max, const QString &unit, qint32 ticks, qint32 legPos)
{
    d->m_xFormat = QStringLiteral("-#####");
    d->m_outline = false;
    d->m_outlineColor = KitColours::kOutlineGrey;
    d->configureIntegers(length, min, max, unit, ticks, legPos);
}

void CSliderBase::Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos,
                         const QString &format, const QColor &outlineColor)
{
    d->m_xFormat = format;
    d->m_outline = true;
    d->m_outlineColor = outlineColor;
    d->configureReals(length, min, max, unit, ticks, legPos, format);
}

void CSliderBasePrivate::configureIntegers(qint32 length, qint32 min, qint32 max, const QString &unit,
                                           qint32 ticks, qint32 legPos)
{
    configure(length, Fw::Str(min), Fw::Str(max), ticks, legPos);
    m_type = CSliderBase::IntegerValue;
    m_maxValueI = max;
    m_minValueI = min;
    finishConfiguration(unit);
    m_design = {length, double(min), double(max), false, unit, ticks, legPos, m_xFormat, m_outline, m_outlineColor};
}

void CSliderBasePrivate::configureReals(qint32 length, double min, double max, const QString &unit, qint32 ticks,
                                        qint32 legPos, const QString &format)
{
    configure(length, Fw::Format(min, format), Fw::Format(max, format), ticks, legPos);
    m_type = CSliderBase::RealValue;
    m_maxValueR = max;
    m_minValueR = min;
    finishConfiguration(unit);
    m_design = {length, min, max, true, unit, ticks, legPos, format, m_outline, m_outlineColor};
}

void CSliderBasePrivate::configure(qint32 length, const QString &minText, const QString &maxText, qint32 ticks,
                                   qint32 legPos)
{
    // The track must hold the value text of either end, so it is never
    // shorter than the wider of the two bound texts.
    const QFont font = q->valueFont();
    const double widest =
        std::max(KitText::StringWidth(m_cnvs, font, maxText), KitText::StringWidth(m_cnvs, font, minText));
    length = std::max(length, Fw::toInt32(widest));
    length = std::min(length, CSliderBase::kMaxLength);
    m_kTicks = ticks;
    m_margin = 3;
    m_designLength = length;
    q->DefineSlider(length, legPos);
    m_ruler = CSliderBase::tinted(m_ruler, q->palette().color(QPalette::WindowText));
}

void CSliderBasePrivate::finishConfiguration(const QString &unit)
{
    m_strUnity = unit;
    // The last reported values stay: a new configuration whose start value
    // equals the last report does not report it again.
    placeThumb(0);
    m_inited = true;
    repaintForValue(q);
}

void CSliderBase::Open()
{
}

void CSliderBase::takeFirstForm()
{
    Resize(kDefaultLength, 0, 100, QString(), 10, TextAbove);
}

void CSliderBase::takeSize(const QSize &canvasSize)
{
    d->m_cnvs->resize(canvasSize);
    if (d->m_followingLength)
        return;
    KitGeometry::takeSize(this, d->m_neededSize,
                          QSize(canvasSize.width() + 2 * d->m_margin, canvasSize.height() + 2 * d->m_margin));
}

QSize CSliderBase::sizeHint() const
{
    return d->m_neededSize;
}

QSize CSliderBase::minimumSizeHint() const
{
    return d->m_neededSize;
}

void CSliderBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!d->m_inited || d->m_followingLength)
        return;
    // What a layout gives beyond the hint along the track lengthens the
    // track; less than the hint leaves the form's length, cut.
    const qint64 beyond = d->m_orientation == Qt::Horizontal ? qint64(width()) - d->m_neededSize.width()
                                                             : qint64(height()) - d->m_neededSize.height();
    const qint64 length = std::clamp<qint64>(qint64(d->m_designLength) + beyond, d->m_designLength, kMaxLength);
    if (length != d->m_largeur)
        d->followLength(static_cast<qint32>(length));
}

void CSliderBasePrivate::followLength(qint32 length)
{
    settleValue();
    m_followingLength = true;
    q->DefineSlider(length, m_legPos);
    m_followingLength = false;
    m_ruler = CSliderBase::tinted(m_ruler, q->palette().color(QPalette::WindowText));
    holdValue();
}

void CSliderBasePrivate::settleValue()
{
    // The value the thumb shows now, before the track changes under it.
    if (!m_valueHeld && m_type == CSliderBase::IntegerValue)
        m_valueI = m_keyTick >= 0 ? CSliderBase::integerTickValue(m_keyTick, m_kTicks, m_minValueI, m_maxValueI)
                                  : CSliderBase::integerValueAt(along(), m_largeur, m_minValueI, m_maxValueI);
    else if (!m_valueHeld && m_type == CSliderBase::RealValue)
        m_valueR = m_keyTick >= 0 ? CSliderBase::realTickValue(m_keyTick, m_kTicks, m_minValueR, m_maxValueR)
                                  : CSliderBase::realValueAt(along(), m_largeur, m_minValueR, m_maxValueR);
}

void CSliderBasePrivate::holdValue()
{
    qint64 d = 0;
    if (m_type == CSliderBase::IntegerValue) {
        d = CSliderBase::integerDistance(m_valueI, m_minValueI, m_maxValueI, m_largeur);
        // The truncated place may stand for the value below; the next pixel
        // then stands for it, where the track has a pixel for every value.
        if (CSliderBase::integerValueAt(d, m_largeur, m_minValueI, m_maxValueI) != m_valueI
            && CSliderBase::integerValueAt(d + 1, m_largeur, m_minValueI, m_maxValueI) == m_valueI)
            d += 1;
    } else if (m_type == CSliderBase::RealValue) {
        d = CSliderBase::realDistance(m_valueR, m_minValueR, m_maxValueR, m_largeur);
    } else {
        d = std::clamp<qint64>(along(), 0, m_largeur);
    }
    m_pos = Fw::toInt32(static_cast<double>(m_orientation == Qt::Horizontal ? d : qint64(m_largeur) - d));
    // The paint shows the value kept, not one read from the new place: a
    // layout or a font never changes what the user set.
    m_valueHeld = m_type == CSliderBase::IntegerValue || m_type == CSliderBase::RealValue;
    m_valueFromCode = false;
    q->update();
    m_cnvs->update();
}

// ---- Value and thumb offset ------------------------------------------------

qint32 CSliderBase::offsetForCoordinate(qint64 c, qint32 largeur)
{
    if (c < kThumbHalf)
        return 0;
    if (c - kThumbHalf > largeur)
        return largeur;
    return static_cast<qint32>(c - kThumbHalf);
}

void CSliderBasePrivate::CheckPos(qint64 c)
{
    placeThumb(CSliderBase::offsetForCoordinate(c, m_largeur));
}

void CSliderBasePrivate::placeThumb(qint32 pos)
{
    m_pos = pos;
    m_valueHeld = false;
    m_valueFromCode = false;
    m_keyTick = -1;
}

qint64 CSliderBase::backTick(qint32 pos, qint32 largeur, qint32 ticks)
{
    // The tick index rounds down, so a thumb left of the track (a value set
    // by code below the minimum) counts from the tick before the first.
    qint64 n = Fw::toInt32(std::floor(static_cast<double>(qint64(pos) * ticks) / static_cast<double>(largeur)));
    if (static_cast<double>(pos) == static_cast<double>(n * largeur) / static_cast<double>(ticks))
        n -= 1;
    return n;
}

qint64 CSliderBase::forwardTick(qint32 pos, qint32 largeur, qint32 ticks)
{
    // The tick is found from the thumb's middle, so a thumb that already
    // touches a tick moves on to the next one. Rounded down: a thumb left of
    // the track steps to the first tick, not past it.
    const qint64 m = Fw::toInt32(
        std::floor(static_cast<double>((qint64(pos) + kThumbHalf) * ticks) / static_cast<double>(largeur)));
    return m + 1;
}

qint32 CSliderBase::backStep(qint32 pos, qint32 largeur, qint32 ticks)
{
    // Without ticks or a track there is no tick to go to.
    if (largeur <= 0 || ticks <= 0)
        return pos;
    return Fw::toInt32(static_cast<double>(backTick(pos, largeur, ticks) * largeur) / static_cast<double>(ticks));
}

qint32 CSliderBase::forwardStep(qint32 pos, qint32 largeur, qint32 ticks)
{
    if (largeur <= 0 || ticks <= 0)
        return pos;
    return Fw::toInt32(static_cast<double>(forwardTick(pos, largeur, ticks) * largeur) / static_cast<double>(ticks));
}

qint32 CSliderBase::integerTickValue(qint32 i, qint32 ticks, qint32 min, qint32 max)
{
    if (ticks <= 0)
        return min;
    // As integerValueAt at the tick's exact place, i x largeur / ticks: the
    // track's length drops out. With i within 0 to ticks both products and
    // their sum stay inside 64 bits.
    const qint64 range = qint64(max) - min;
    return static_cast<qint32>((qint64(min) * ticks + qint64(i) * range) / ticks);
}

double CSliderBase::realTickValue(qint32 i, qint32 ticks, double min, double max)
{
    if (ticks <= 0)
        return min;
    return min + static_cast<double>(i) * (max - min) / static_cast<double>(ticks);
}

qint32 CSliderBase::tickOffset(qint32 largeur, qint32 i, qint32 ticks)
{
    if (ticks == 0)
        return 0;
    return Fw::toInt32(static_cast<double>((qint64(largeur) - 1) * i) / static_cast<double>(ticks));
}

qint32 CSliderBase::integerValueAt(qint64 along, qint32 largeur, qint32 min, qint32 max)
{
    if (largeur <= 0)
        return min;
    const qint64 range = qint64(max) - min;
    // On the track the value is formed in whole numbers: a fraction of the
    // track in floating point makes 231.99... of 232, which truncation turns
    // into 231. Both products stay far inside 64 bits, and the quotient lies
    // between the bounds.
    if (along >= 0 && along <= largeur)
        return static_cast<qint32>((qint64(min) * largeur + along * range) / largeur);
    // Off the track (a SetValue beyond the bounds) the products could
    // overflow; the value there only has to follow the thumb.
    return Fw::toInt32(static_cast<double>(min)
                       + static_cast<double>(along) / static_cast<double>(largeur) * static_cast<double>(range));
}

double CSliderBase::realValueAt(qint64 along, qint32 largeur, double min, double max)
{
    if (largeur <= 0)
        return min;
    // The product first: where it stands for a whole value the division is exact.
    return min + static_cast<double>(along) * (max - min) / static_cast<double>(largeur);
}

qint32 CSliderBase::pageTicks(qint32 ticks)
{
    return std::max(2, ticks / 4);
}

qint32 CSliderBase::integerDistance(qint32 v, qint32 min, qint32 max, qint32 largeur)
{
    // Equal bounds leave a single value, which sits at the start of the track.
    if (max == min)
        return 0;
    return Fw::toInt32(static_cast<double>(qint64(v) - min) * static_cast<double>(largeur)
                       / static_cast<double>(qint64(max) - min));
}

qint32 CSliderBase::realDistance(double v, double min, double max, qint32 largeur)
{
    if (max == min)
        return 0;
    return Fw::toInt32(((v - min) * static_cast<double>(largeur)) / (max - min));
}

void CSliderBase::SetValue(qint32 v)
{
    d->m_valueI = v;
    const qint32 dist = integerDistance(v, d->m_minValueI, d->m_maxValueI, d->m_largeur);
    d->placeThumb(d->m_orientation == Qt::Horizontal
                      ? dist
                      : Fw::toInt32(static_cast<double>(qint64(d->m_largeur) - dist)));
    d->m_valueFromCode = true;
    d->repaintForValue(this);
}

void CSliderBase::SetValue(double v)
{
    d->m_valueR = v;
    const qint32 dist = realDistance(v, d->m_minValueR, d->m_maxValueR, d->m_largeur);
    d->placeThumb(d->m_orientation == Qt::Horizontal
                      ? dist
                      : Fw::toInt32(static_cast<double>(qint64(d->m_largeur) - dist)));
    d->m_valueFromCode = true;
    d->repaintForValue(this);
}

double CSliderBasePrivate::ofType(qint32 integer, double real) const
{
    switch (m_type) {
    case CSliderBase::IntegerValue:
        return static_cast<double>(integer);
    case CSliderBase::RealValue:
        return real;
    default:
        return 0;
    }
}

double CSliderBase::GetValue() const
{
    return d->ofType(d->m_valueI, d->m_valueR);
}

double CSliderBase::MinValue() const
{
    return d->ofType(d->m_minValueI, d->m_minValueR);
}

double CSliderBase::MaxValue() const
{
    return d->ofType(d->m_maxValueI, d->m_maxValueR);
}

double CSliderBase::KeyStep() const
{
    if (d->m_kTicks <= 0)
        return 0;
    return std::abs(MaxValue() - MinValue()) / static_cast<double>(d->m_kTicks);
}

void CSliderBase::MoveThumbTo(double v)
{
    if (!d->canStepValue() || std::isnan(v))
        return;
    // The bounds may come in either order; the value is held between them
    // before it is turned into a distance, so no distance can overflow.
    v = std::clamp(v, std::min(MinValue(), MaxValue()), std::max(MinValue(), MaxValue()));
    const qint32 dist = d->m_type == IntegerValue
                            ? integerDistance(Fw::toInt32(std::round(v)), d->m_minValueI, d->m_maxValueI, d->m_largeur)
                            : realDistance(v, d->m_minValueR, d->m_maxValueR, d->m_largeur);
    const qint32 along = std::clamp(dist, 0, d->m_largeur);
    d->placeThumb(d->m_orientation == Qt::Horizontal ? along : d->m_largeur - along);
    // Only the canvas shows the thumb, as after a press.
    d->repaintForValue(d->m_cnvs);
}

qint64 CSliderBasePrivate::along() const
{
    // The vertical slider counts its offset from the top but its value from
    // the bottom, so that the value grows upward.
    return m_orientation == Qt::Horizontal ? qint64(m_pos) : qint64(m_largeur) - m_pos;
}

bool CSliderBasePrivate::canStepValue() const
{
    return m_inited && q->valueTextReady()
           && (m_type == CSliderBase::IntegerValue || m_type == CSliderBase::RealValue);
}

void CSliderBasePrivate::repaintForValue(QWidget *part)
{
    m_valueStep->Arm(part);
}

std::optional<double> CSliderBasePrivate::takeValue()
{
    if (!canStepValue())
        return std::nullopt;
    // The paint shows the value now: it is no longer only the program's.
    m_valueFromCode = false;
    if (m_type == CSliderBase::IntegerValue) {
        if (!m_valueHeld)
            m_valueI = m_keyTick >= 0 ? CSliderBase::integerTickValue(m_keyTick, m_kTicks, m_minValueI, m_maxValueI)
                                      : CSliderBase::integerValueAt(along(), m_largeur, m_minValueI, m_maxValueI);
        if (m_valueI == m_lastValueI)
            return std::nullopt;
        m_lastValueI = m_valueI;
        return static_cast<double>(m_valueI);
    }
    if (m_type == CSliderBase::RealValue) {
        if (!m_valueHeld)
            m_valueR = m_keyTick >= 0 ? CSliderBase::realTickValue(m_keyTick, m_kTicks, m_minValueR, m_maxValueR)
                                      : CSliderBase::realValueAt(along(), m_largeur, m_minValueR, m_maxValueR);
        if (m_valueR == m_lastValueR || (std::isnan(m_valueR) && std::isnan(m_lastValueR)))
            return std::nullopt;
        m_lastValueR = m_valueR;
        return m_valueR;
    }
    return std::nullopt;
}

KitCanvas *CSliderBase::Cnvs() const
{
    return d->m_cnvs;
}

qint32 CSliderBase::Largeur() const
{
    return d->m_largeur;
}

qint32 CSliderBase::trackLength() const
{
    return d->m_designLength;
}

qint32 CSliderBase::Pos() const
{
    return d->m_pos;
}

qint32 CSliderBase::kTicks() const
{
    return d->m_kTicks;
}

qint32 CSliderBase::LegPos() const
{
    return d->m_legPos;
}

qint32 CSliderBase::Shift() const
{
    return d->m_shift;
}

qint32 CSliderBase::Type() const
{
    return d->m_type;
}

qint32 CSliderBase::Margin() const
{
    return d->m_margin;
}

bool CSliderBase::PointeurOn() const
{
    return d->m_pointeurOn;
}

bool CSliderBase::Inited() const
{
    return d->m_inited;
}

bool CSliderBase::Outline() const
{
    return d->m_outline;
}

QColor CSliderBase::OutlineColor() const
{
    return d->m_outlineColor;
}

QString CSliderBase::StrUnity() const
{
    return d->m_strUnity;
}

QString CSliderBase::XFormat() const
{
    return d->m_xFormat;
}

const QPixmap &CSliderBase::Ruler() const
{
    return d->m_ruler;
}

QString CSliderBase::valueText() const
{
    const QString unit = d->m_strUnity.isEmpty() ? QString() : QStringLiteral(" ") + d->m_strUnity;
    if (d->m_type == IntegerValue)
        return Fw::Str(d->m_valueI) + unit;
    if (d->m_strUnity.isEmpty())
        return Fw::Str(d->m_valueR);
    return Fw::Format(d->m_valueR, d->m_xFormat) + unit;
}

// ---- Pictures --------------------------------------------------------------

QFont CSliderBase::valueFont() const
{
    if (testAttribute(Qt::WA_SetFont))
        return font();
    return KitText::fontFor(QStringLiteral("System"), 12, false, false, false);
}

void CSliderBase::drawPicture(QPainter &g, qint32 x, qint32 y, const QPixmap &pic) const
{
    KitPictureState::draw(g, this, x, y, pic);
}

QPixmap CSliderBase::stretched(const QPixmap &pic, const QSize &size)
{
    if (pic.isNull() || size.isEmpty())
        return QPixmap();
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(QRect(QPoint(0, 0), size), pic, pic.rect());
    return out;
}

QPixmap CSliderBase::rulerPicture(const QSize &size, const QList<QLine> &lines)
{
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Every line is straight across or along, so filling the pixels it
    // covers gives exactly both ends and nothing between lines.
    for (const QLine &line : lines) {
        const QPoint topLeft(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
        const QPoint bottomRight(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()));
        p.fillRect(QRect(topLeft, bottomRight), Qt::black);
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap CSliderBase::tinted(const QPixmap &pic, const QColor &colour)
{
    if (pic.isNull())
        return pic;
    QImage image = pic.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), colour);
    p.end();
    return QPixmap::fromImage(image);
}

QList<QLine> CSliderBase::rulerLines(const QLine &baseLine, const std::function<QLine(qint32)> &tickLine) const
{
    QList<QLine> lines{baseLine};
    if (d->m_kTicks <= 0)
        return lines;
    if (d->m_largeur > 1 && d->m_kTicks >= d->m_largeur - 1) {
        // Ticks no more than a pixel apart fill every pixel of the ruler;
        // drawing each pixel once keeps a huge tick count from stalling.
        for (qint32 t = 0; t < d->m_largeur; ++t)
            lines.append(tickLine(t));
        return lines;
    }
    for (qint32 i = 0; i <= d->m_kTicks; ++i)
        lines.append(tickLine(tickOffset(d->m_largeur, i, d->m_kTicks)));
    return lines;
}

// ---- Painting --------------------------------------------------------------

void CSliderBasePrivate::Cnvs_Paint()
{
    if (!m_inited)
        return;
    QPainter g(m_cnvs);
    q->paintTrackAndThumb(g);
    m_cnvs->drawFocusRing(g);
    if (!canStepValue())
        return;
    m_valueStep->TakeInPaint();
    if (!CSliderBase::isLegendSide(m_legPos))
        return;
    g.setFont(m_cnvs->font());
    g.setPen(m_cnvs->palette().color(QPalette::WindowText));
    const QString text = q->valueText();
    q->keepValueText(text);
    q->paintValueText(g, text);
}

void CSliderBase::paintEvent(QPaintEvent *event)
{
    if (!d->m_outline || !d->m_inited)
        return;
    // The outline lies on the edge pixels and its corners stay within the
    // margin, so a repaint inside the margin (the canvas under a moving
    // thumb) has none of it to draw.
    const qint32 inset = std::max(1, d->m_margin);
    if (event->region().subtracted(rect().adjusted(inset, inset, -inset, -inset)).isEmpty())
        return;
    KitOutline::draw(this, d->m_outlineColor, d->m_margin);
}

void CSliderBase::changeEvent(QEvent *event)
{
    // The ruler keeps its picture between paints; a new palette (the
    // desktop's scheme changed, or the owner's) draws it anew in the new text
    // colour, before the repaint that the change asks for.
    if (event->type() == QEvent::PaletteChange)
        d->m_ruler = tinted(d->m_ruler, palette().color(QPalette::WindowText));
    // Another font measures the bounds and the value text anew: the same
    // form, laid out again around them.
    if (event->type() == QEvent::FontChange && d->m_inited)
        d->relayOutKeepingValue();
    QWidget::changeEvent(event);
}

// ---- Input -----------------------------------------------------------------

void CSliderBasePrivate::Cnvs_MouseDown(qint32 x, qint32 y)
{
    CheckPos(m_orientation == Qt::Horizontal ? x : y);
    // Only the canvas shows the thumb; the outline around it stays.
    repaintForValue(m_cnvs);
}

void CSliderBasePrivate::Cnvs_MouseDrag(qint32 x, qint32 y)
{
    CheckPos(m_orientation == Qt::Horizontal ? x : y);
    repaintForValue(m_cnvs);
}

void CSliderBasePrivate::Cnvs_MouseEnter()
{
    m_cnvs->setFocus(Qt::MouseFocusReason);
    q->takeHoverPictures();
    m_pointeurOn = true;
    q->update();
}

void CSliderBasePrivate::Cnvs_MouseExit()
{
    m_pointeurOn = false;
    q->update();
}

void CSliderBase::keyPressEvent(QKeyEvent *event)
{
    d->Event_KeyDown(event->text());
    // "+" and "-" are never consumed: the window still sees them.
    event->ignore();
    // The other keys are those of Qt's own sliders, without modifiers: a
    // modified key may be a shortcut of the window.
    if (!d->m_inited || !d->keysAct() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const bool horizontal = d->m_orientation == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        d->moveToTick(d->tickIndexStep(d->m_pos, true));
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        d->moveToTick(d->tickIndexStep(d->m_pos, false));
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool up = event->key() == Qt::Key_PageUp;
        // Tick by tick, each held to the ruler, so a page lands on a tick as
        // the single steps do; it stops early at the end of the track.
        qint32 pos = d->m_pos;
        std::optional<qint64> tick;
        for (qint32 i = pageTicks(d->m_kTicks); i > 0; --i) {
            const qint64 next = std::clamp<qint64>(d->tickIndexStep(pos, up), 0, std::max(d->m_kTicks, 0));
            const qint32 at =
                d->m_kTicks > 0 ? Fw::toInt32(static_cast<double>(next * d->m_largeur) / d->m_kTicks) : pos;
            if (at == pos)
                break;
            pos = at;
            tick = next;
        }
        if (tick)
            d->moveToTick(*tick);
        break;
    }
    case Qt::Key_Home:
        d->moveToTick(horizontal ? 0 : d->m_kTicks);
        break;
    case Qt::Key_End:
        d->moveToTick(horizontal ? d->m_kTicks : 0);
        break;
    default:
        return;
    }
    event->accept();
}

bool CSliderBasePrivate::Event_KeyDown(const QString &key)
{
    if (!keysAct())
        return false;
    const bool plus = key == QLatin1String("+");
    const bool minus = key == QLatin1String("-");
    if (!plus && !minus)
        return false;
    moveToTick(tickIndexStep(m_pos, plus));
    return false;
}

// ---- Design properties -----------------------------------------------------

void CSliderBasePrivate::redesign(const Design &d)
{
    if (d.real) {
        // A real slider always has a format; an empty one shows no value.
        const QString format = d.format.isEmpty() || d.format == QStringLiteral("-#####")
                                   ? QStringLiteral("-#####.0###") : d.format;
        if (d.outlined)
            q->Resize(d.length, d.min, d.max, d.unit, d.ticks, d.legPos, format, d.outlineColor);
        else
            q->Resize(d.length, d.min, d.max, d.unit, d.ticks, d.legPos, format);
        keepDesign(d);
        return;
    }
    const qint32 min = Fw::toInt32(std::round(d.min));
    const qint32 max = Fw::toInt32(std::round(d.max));
    if (d.outlined)
        q->Resize(d.length, min, max, d.unit, d.ticks, d.legPos, d.outlineColor);
    else
        q->Resize(d.length, min, max, d.unit, d.ticks, d.legPos);
    keepDesign(d);
}

void CSliderBasePrivate::keepDesign(const Design &d)
{
    // A form may give the colour before it turns the outline on, the value
    // format before it makes the values real, and bounds with fractions
    // before it makes them real: each stays for it.
    m_outlineColor = d.outlineColor;
    if (!d.real)
        m_xFormat = d.format;
    m_design = d;
}

void CSliderBasePrivate::relayOutKeepingValue()
{
    // A value the program set that no paint has shown yet is set again on
    // the new track, as if it had come after the font: the next paint
    // reports that place's value, as it would have on the old track.
    if (m_valueFromCode) {
        const double value = q->GetValue();
        redesign(design());
        if (m_type == CSliderBase::IntegerValue)
            q->SetValue(Fw::toInt32(value));
        else
            q->SetValue(value);
        return;
    }
    // Otherwise the form is the same, so the value is too: it is held, as a
    // layout's new length holds it, and never read back from the thumb's
    // pixel on a track of another length.
    settleValue();
    redesign(design());
    holdValue();
}

void CSliderBasePrivate::redesignKeepingValue(const Design &d)
{
    const double value = m_askedValue.after(q->GetValue());
    redesign(d);
    q->setValue(value);
}

#define QV_DESIGN_SETTER(setter, type, field)            \
    void CSliderBase::setter(type v)                     \
    {                                                    \
        CSliderBasePrivate::Design design = d->design(); \
        design.field = v;                                \
        d->redesignKeepingValue(design);                 \
    }
QV_DESIGN_SETTER(setTrackLength, int, length)
QV_DESIGN_SETTER(setMinimum, double, min)
QV_DESIGN_SETTER(setMaximum, double, max)
QV_DESIGN_SETTER(setRealValues, bool, real)
QV_DESIGN_SETTER(setUnit, const QString &, unit)
QV_DESIGN_SETTER(setTicks, int, ticks)
QV_DESIGN_SETTER(setLegendSide, int, legPos)
QV_DESIGN_SETTER(setValueFormat, const QString &, format)
QV_DESIGN_SETTER(setOutlined, bool, outlined)
QV_DESIGN_SETTER(setOutlineColor, const QColor &, outlineColor)
#undef QV_DESIGN_SETTER

bool CSliderBase::realValues() const
{
    return d->m_type == RealValue;
}

void CSliderBase::setValue(double v)
{
    if (realValues())
        SetValue(v);
    else
        SetValue(Fw::toInt32(std::round(v)));
    d->m_askedValue.ask(v, GetValue());
}

bool CSliderBasePrivate::keysAct() const
{
    return m_pointeurOn || (m_keyboardFocus && q->hasFocus());
}

qint64 CSliderBasePrivate::tickIndexStep(qint32 pos, bool towardMax) const
{
    // Toward the maximum is to the right on the horizontal slider, upward
    // (toward offset 0) on the vertical one.
    if (m_kTicks <= 0 || m_largeur <= 0)
        return 0;
    const bool back = (m_orientation == Qt::Horizontal) != towardMax;
    return back ? CSliderBase::backTick(pos, m_largeur, m_kTicks)
                : CSliderBase::forwardTick(pos, m_largeur, m_kTicks);
}

void CSliderBasePrivate::moveByKey(qint64 pos)
{
    CheckPos(pos + CSliderBase::kThumbHalf);
    repaintForValue(q);
}

void CSliderBasePrivate::moveToTick(qint64 tick)
{
    // Without ticks or a track there is no tick to go to: the thumb stays.
    if (m_kTicks <= 0 || m_largeur <= 0) {
        moveByKey(m_pos);
        return;
    }
    const qint32 i = static_cast<qint32>(std::clamp<qint64>(tick, 0, m_kTicks));
    placeThumb(Fw::toInt32(static_cast<double>(qint64(i) * m_largeur) / static_cast<double>(m_kTicks)));
    // The vertical slider counts its ticks from the top, its values from the bottom.
    m_keyTick = m_orientation == Qt::Horizontal ? i : m_kTicks - i;
    repaintForValue(q);
}

void CSliderBase::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        d->m_keyboardFocus = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        // The focus comes back to where it was: the keys act as they did.
        break;
    default:
        d->m_keyboardFocus = true;
        break;
    }
    // Only the canvas shows the focus.
    d->m_cnvs->update();
}

void CSliderBase::focusOutEvent(QFocusEvent *)
{
    d->m_cnvs->update();
}
