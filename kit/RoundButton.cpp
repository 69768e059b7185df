#include "kit/RoundButton.h"

#include "kit/KitAccessible.h"
#include "kit/KitCanvas.h"
#include "kit/KitGeometry.h"
#include "kit/KitPictureState.h"
#include "kit/KitScale.h"
#include "kit/Pictures.h"
#include "kit/Pictures_p.h"
#include "kit/ValueStep.h"
#include "kit/UpDownArrows.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kButterfly = QStringLiteral("RButtonBlueButterfly");
const QString kWithArrow = QStringLiteral("RButtonWithArrow");
const QString kYingYang = QStringLiteral("RButtonYingYang");
const QString kBlue = QStringLiteral("RButtonBlue");

Pictures::Accessor pictureFor(const QString &buttonName)
{
    if (buttonName == kButterfly)
        return &Pictures::RButtonBlueButterfly;
    if (buttonName == kWithArrow)
        return &Pictures::RButtonWithArrow;
    if (buttonName == kYingYang)
        return &Pictures::RButtonYingYang;
    if (buttonName == kBlue)
        return &Pictures::RButtonBlue;
    return nullptr;
}

QString degreeText(qint32 phi)
{
    return Fw::Str(phi) + QChar(0x00B0);
}

// The degrees' box: 40 x 22 pixels at the design font, in proportion to the
// desktop's font otherwise.
QSize degreeLabelSize()
{
    return {KitScale::scaled(40), KitScale::scaled(22)};
}

} // namespace

class RoundButtonPrivate
{
public:
    explicit RoundButtonPrivate(RoundButton *knob)
        : q(knob)
    {
    }

    // The arrows' rule for any number of degrees: a turn up past 359 or down
    // past 0 comes round once.
    void stepAngle(qint32 degrees);
    void Cnvs_MouseDown(qint32 x, qint32 y);
    void Cnvs_MouseDrag(qint32 x, qint32 y);
    void Cnvs_Paint();

    void resizeWith(qint32 size, qint32 margin, qint32 phi, const QString &buttonName);
    // The width of the widest degree text at the label's font.
    double widestDegreeText() const;
    void myOpen();
    // Scales the picture of m_buttonName to the knob's size, when it changed.
    void takeKnobPicture();
    void DrawMe(QPainter &g);
    // The knob turned by m_rotation on a transparent canvas-sized picture,
    // drawn anew only when the angle, the knob or the pixel ratio changed.
    const QPixmap &turnedKnob(qreal ratio);
    // Shows the angle over the knob; returns it when it is new, kept as the
    // last one reported.
    std::optional<double> takeValue();
    // Asks for the repaint that shows a new angle.
    void repaintForValue();
    // Resize with these settings, outlined in m_outlineColor or not.
    void redesign(qint32 size, qint32 margin, qint32 phi, const QString &buttonName, bool outlined);

    RoundButton *const q;

    KitCanvas *m_cnvs = nullptr;
    ValueStep *m_valueStep = nullptr;
    UpDownArrows *m_udRot = nullptr;
    QLabel *m_stDegre = nullptr;

    // Drawn at the next paint; every Resize sets it.
    bool m_outline = true;
    QColor m_outlineColor = KitColours::kOutlineGrey;

    QPixmap m_knob;
    // The picture m_knob was scaled from: the same picture at the same size is not scaled again.
    qint64 m_knobSource = 0;
    QPixmap m_turned;
    struct TurnedKey
    {
        double rotation = 0;
        qint64 knob = 0;
        qreal ratio = 0;
        QSize size;
        bool operator==(const TurnedKey &) const = default;
    };
    TurnedKey m_turnedKey;
    QSize m_neededSize;
    double m_rotation = 0;
    qint32 m_phi = 0;
    qint32 m_margin = 5;
    double m_zoom = 0.25;
    qint32 m_size = 96;
    QString m_buttonName = QStringLiteral("RButtonYingYang");
    qint32 m_offset = 90;
    qint32 m_rButtonWidth = 0;
    qint32 m_rButtonHeight = 0;
    double m_lastValue = -0.123456;
    bool m_inited = false;
};

RoundButton::RoundButton(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<RoundButtonPrivate>(this))
{
    KitAccessible::install();
    setFocusPolicy(Qt::ClickFocus);
    // The knob is as large as its size setting, whatever room it is given.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(84, 102);

    d->m_cnvs = new KitCanvas(this);
    d->m_cnvs->setGeometry(0, 27, 64, 64);
    d->m_cnvs->setFocusPolicy(Qt::NoFocus);
    // The knob holds the focus; its canvas shows it.
    d->m_cnvs->setFocusProxy(this);
    connect(d->m_cnvs, &KitCanvas::Paint, this, [this] { d->Cnvs_Paint(); });
    connect(d->m_cnvs, &KitCanvas::MouseDown, this, [this](qint32 x, qint32 y) { d->Cnvs_MouseDown(x, y); });
    connect(d->m_cnvs, &KitCanvas::MouseDrag, this, [this](qint32 x, qint32 y) { d->Cnvs_MouseDrag(x, y); });
    // A reader hears of the angle before the owner's handler runs, which may
    // delete the knob.
    d->m_valueStep = new ValueStep(
        d->m_cnvs, [this] { return d->takeValue(); },
        [this](double value) {
            // A reader hears the degrees the label shows, the owner radians.
            KitAccessible::tellValueChanged(this, std::round(value * 180.0 / kPi));
            emit ValueChanged(value);
        });

    d->m_udRot = new UpDownArrows(this);
    d->m_udRot->setObjectName(QStringLiteral("UDRot"));
    d->m_udRot->setGeometry(66, 44, 11, 31);

    d->m_stDegre = new QLabel(degreeText(0), this);
    d->m_stDegre->setObjectName(QStringLiteral("STDegre"));
    d->m_stDegre->setGeometry(QRect(QPoint(20, 0), degreeLabelSize()));
    // Centred in its box, which is itself centred over the knob, so the
    // degrees stay over the knob's middle whatever their width.
    d->m_stDegre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->m_stDegre->setAutoFillBackground(true);
    d->m_stDegre->setTextInteractionFlags(Qt::NoTextInteraction);

    connect(d->m_udRot, &UpDownArrows::Up, this, [this] { d->stepAngle(1); });
    connect(d->m_udRot, &UpDownArrows::Down, this, [this] { d->stepAngle(-1); });

    // Complete as made: built from the first settings, drawn and reporting.
    d->myOpen();
    d->m_inited = true;
    d->repaintForValue();
}

RoundButton::~RoundButton()
{
    // The canvas outlives this part of the object by a little; no event of
    // it may reach the painting hooks of a half-destroyed knob.
    d->m_cnvs->disconnect(this);
    delete d->m_valueStep;
}

// ---- Pure computations -----------------------------------------------------

qint32 RoundButton::clampSize(qint32 size)
{
    return Fw::toInt32(std::max(32.0, std::min(128.0, static_cast<double>(size))));
}

QString RoundButton::knownButtonName(const QString &name)
{
    for (const QString &known : {kButterfly, kWithArrow, kYingYang, kBlue}) {
        if (name == known)
            return known;
    }
    return kWithArrow;
}

qint32 RoundButton::offsetFor(const QString &buttonName)
{
    // The butterfly is drawn pointing up and right; the others point up.
    return buttonName == kButterfly ? 45 : 90;
}

RoundButton::Layout RoundButton::layoutFor(const QSize &pictureSize, qint32 size, qint32 margin,
                                           const QSize &labelSize, double textWidth)
{
    // A missing picture lays out as a square one of the knob's size, so the
    // control keeps its shape and only the knob itself is absent.
    const bool usable = pictureSize.width() > 0 && pictureSize.height() > 0;
    const double pictureWidth = usable ? pictureSize.width() : size;
    const double pictureHeight = usable ? pictureSize.height() : size;

    // No widget can be placed beyond QWIDGETSIZE_MAX; bounding a wild margin
    // there keeps every sum below within Int32.
    margin = std::clamp(margin, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    Layout l;
    l.zoom = pictureWidth > 0 ? size / pictureWidth : 1.0;
    const qint32 canvasWidth = Fw::toInt32(pictureWidth * l.zoom + 2.0);
    const qint32 canvasHeight = Fw::toInt32(pictureHeight * l.zoom + 2.0);
    l.knobWidth = Fw::toInt32(pictureWidth * l.zoom);
    l.knobHeight = Fw::toInt32(pictureHeight * l.zoom);

    // The degrees are centred over the knob. A small knob under a large font
    // has them wider than itself: its parts move right until the text's left
    // edge is inside the control, and the control reaches past its right edge
    // (a pixel more each side for the label's own rounding of the middle).
    const double labelMiddle = margin + canvasWidth / 2.0;
    const double halfText = textWidth > 0 ? textWidth / 2.0 + 1.0 : 0.0;
    // An owner's negative margin puts the parts past the control's edge on
    // purpose: they stay where it says.
    const qint32 shift = textWidth > 0 && margin >= 0
                             ? std::max(0, static_cast<qint32>(std::ceil(halfText - labelMiddle)))
                             : 0;

    const qint32 canvasLeft = margin + shift;
    const qint32 arrowsWidth = 11;
    const qint32 arrowsHeight = 31;
    const qint32 arrowsLeft = canvasLeft + canvasWidth + 2;
    const qint32 controlWidth = std::max(arrowsLeft + arrowsWidth + 6 + margin,
                                         static_cast<qint32>(std::ceil(labelMiddle + shift + halfText)));
    const qint32 labelTop = margin;
    const qint32 labelLeft = Fw::toInt32(canvasLeft + (canvasWidth - labelSize.width()) / 2.0);
    const qint32 canvasTop = labelTop + labelSize.height() + margin;
    const qint32 arrowsTop = Fw::toInt32(canvasTop + (canvasHeight - arrowsHeight) / 2.0);
    const qint32 controlHeight = canvasTop + canvasHeight + margin;

    l.canvas = QRect(canvasLeft, canvasTop, canvasWidth, canvasHeight);
    l.arrows = QRect(arrowsLeft, arrowsTop, arrowsWidth, arrowsHeight);
    l.label = QRect(QPoint(labelLeft, labelTop), labelSize);
    l.control = QSize(controlWidth, controlHeight);
    return l;
}

qint32 RoundButton::dragAngle(qint32 x, qint32 y, qint32 canvasWidth, qint32 canvasHeight)
{
    // y grows downward on the screen, the angle counter-clockwise: dy is
    // taken upward.
    const qint32 dx = Fw::toInt32(x - canvasWidth / 2.0);
    const qint32 dy = Fw::toInt32(canvasHeight / 2.0 - y);
    qint32 phi = Fw::toInt32(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / kPi);
    if (phi < 0)
        phi += 360;
    return phi;
}

// ---- Configuration ---------------------------------------------------------

void RoundButton::Resize(qint32 size, qint32 margin, qint32 phi)
{
    d->m_outline = false;
    d->resizeWith(size, margin, phi, kWithArrow);
}

void RoundButton::Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName)
{
    d->m_outline = false;
    d->resizeWith(size, margin, phi, knownButtonName(buttonName));
}

void RoundButton::Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName,
                         const QColor &outlineColor)
{
    d->m_outline = true;
    d->m_outlineColor = outlineColor;
    d->resizeWith(size, margin, phi, knownButtonName(buttonName));
}

void RoundButtonPrivate::resizeWith(qint32 size, qint32 margin, qint32 phi, const QString &buttonName)
{
    m_size = RoundButton::clampSize(size);
    m_margin = margin;
    // The angle is kept as given; only a drag or an arrow step brings it
    // back into 0 to 359.
    m_phi = phi;
    m_buttonName = buttonName;
    myOpen();
    m_inited = true;
    // The new outline setting must show even when the knob is not repainted.
    repaintForValue();
}

void RoundButton::Open()
{
    d->myOpen();
}

void RoundButtonPrivate::myOpen()
{
    m_offset = RoundButton::offsetFor(m_buttonName);
    m_rotation = static_cast<double>(qint64(m_offset) - m_phi) / 180.0 * RoundButton::kPi;

    // The degrees keep their box, in proportion to the desktop's font,
    // unless the label's own font needs more.
    const QSize labelSize = degreeLabelSize().expandedTo(m_stDegre->sizeHint());
    m_stDegre->resize(labelSize);
    const Pictures::Accessor picture = pictureFor(m_buttonName);
    const RoundButton::Layout l = RoundButton::layoutFor(picture ? Pictures::SizeOf(picture) : QSize(), m_size,
                                                         m_margin, labelSize, widestDegreeText());
    m_zoom = l.zoom;
    m_rButtonWidth = l.knobWidth;
    m_rButtonHeight = l.knobHeight;
    // A knob is mostly given its picture after it is made, and a picture is
    // dear to decode: until the knob is about to be drawn, its size is
    // enough.
    if (q->testAttribute(Qt::WA_WState_Polished))
        takeKnobPicture();

    m_cnvs->setGeometry(l.canvas);
    m_udRot->setGeometry(l.arrows);
    m_stDegre->move(l.label.topLeft());
    KitGeometry::takeSize(q, m_neededSize, l.control);
}

void RoundButtonPrivate::takeKnobPicture()
{
    const Pictures::Accessor accessor = pictureFor(m_buttonName);
    const QPixmap picture = Pictures::CopyOf(accessor ? accessor() : nullptr);
    // Scaled once here, so that a paint only turns the knob. The opening
    // gives a knob its settings more than once, mostly the same picture at
    // the same size, and smooth scaling is the dearest step of it.
    const QSize knobSize(std::max(1, m_rButtonWidth), std::max(1, m_rButtonHeight));
    if (picture.isNull()) {
        m_knob = QPixmap();
        m_knobSource = 0;
    } else if (picture.cacheKey() != m_knobSource || m_knob.size() != knobSize) {
        m_knob = picture.scaled(knobSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_knobSource = picture.cacheKey();
    }
}

double RoundButtonPrivate::widestDegreeText() const
{
    const QFontMetricsF metrics(m_stDegre->font(), m_stDegre);
    const auto inked = [&metrics](const QString &text) {
        return metrics.boundingRect(text).united(QRectF(0, 0, metrics.horizontalAdvance(text), 1)).width();
    };
    // Every angle a drag or the arrows can give, measured once per font: each
    // knob measures again at each Resize and font change, and the window
    // opens with several knobs of one font.
    static QHash<QString, double> widestTurn;
    // The same font measures otherwise on a screen of another resolution.
    const QString key = m_stDegre->font().key() + QLatin1Char('@') + QString::number(m_stDegre->logicalDpiY());
    auto found = widestTurn.constFind(key);
    if (found == widestTurn.constEnd()) {
        // Shaping 360 texts was most of the cost of opening a knob. Each is
        // digits and the degree sign set one after the other, so its ink is
        // found from the eleven glyphs' own boxes and advances; the widest
        // is then measured whole, so that any kerning between its glyphs
        // counts.
        QHash<QChar, std::pair<QRectF, double>> glyphs;
        double widestSet = -1;
        QString widestText;
        for (qint32 phi = 0; phi < 360; ++phi) {
            const QString text = degreeText(phi);
            QRectF ink(0, 0, 0, 1);
            double pen = 0;
            for (const QChar c : text) {
                auto glyph = glyphs.constFind(c);
                if (glyph == glyphs.constEnd())
                    glyph = glyphs.insert(c, {metrics.boundingRect(c), metrics.horizontalAdvance(c)});
                ink = ink.united(glyph->first.translated(pen, 0));
                pen += glyph->second;
            }
            const double width = ink.united(QRectF(0, 0, pen, 1)).width();
            if (width > widestSet) {
                widestSet = width;
                widestText = text;
            }
        }
        found = widestTurn.insert(key, std::max(widestSet, inked(widestText)));
    }
    // And the one a Resize may have given outside them.
    return std::max(*found, inked(degreeText(m_phi)));
}

QSize RoundButton::sizeHint() const
{
    return d->m_neededSize;
}

QSize RoundButton::minimumSizeHint() const
{
    return d->m_neededSize;
}

KitCanvas *RoundButton::Cnvs() const
{
    return d->m_cnvs;
}

UpDownArrows *RoundButton::UDRot() const
{
    return d->m_udRot;
}

QLabel *RoundButton::STDegre() const
{
    return d->m_stDegre;
}

qint32 RoundButton::Phi() const
{
    return d->m_phi;
}

qint32 RoundButton::Size() const
{
    return d->m_size;
}

qint32 RoundButton::Margin() const
{
    return d->m_margin;
}

double RoundButton::Zoom() const
{
    return d->m_zoom;
}

QString RoundButton::ButtonName() const
{
    return d->m_buttonName;
}

qint32 RoundButton::Offset() const
{
    return d->m_offset;
}

qint32 RoundButton::RButtonWidth() const
{
    return d->m_rButtonWidth;
}

qint32 RoundButton::RButtonHeight() const
{
    return d->m_rButtonHeight;
}

bool RoundButton::Inited() const
{
    return d->m_inited;
}

bool RoundButton::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Polished as it is first shown or rendered, before any paint.
    if (event->type() == QEvent::Polish)
        d->takeKnobPicture();
    return handled;
}

void RoundButton::changeEvent(QEvent *event)
{
    // The degrees' label follows the knob's font; a larger one makes room.
    if (event->type() == QEvent::FontChange && d->m_inited)
        d->myOpen();
    QWidget::changeEvent(event);
}

double RoundButton::GetAngle() const
{
    return d->m_phi / 180.0 * kPi;
}

void RoundButton::TurnTo(double degrees)
{
    // No number of degrees stands for NaN or an infinite angle.
    const double whole = std::round(degrees);
    if (!std::isfinite(whole))
        return;
    // Brought round within the double itself: a huge angle keeps its own
    // place on the circle instead of saturating to one.
    double turned = std::fmod(whole, 360.0);
    if (turned < 0)
        turned += 360.0;
    d->m_phi = static_cast<qint32>(turned);
    d->repaintForValue();
}

// ---- Painting --------------------------------------------------------------

void RoundButtonPrivate::Cnvs_Paint()
{
    if (!m_inited)
        return;
    QPainter g(m_cnvs);
    DrawMe(g);
    m_cnvs->drawFocusRing(g);
}

void RoundButtonPrivate::DrawMe(QPainter &g)
{
    m_rotation = static_cast<double>(qint64(m_offset) - m_phi) / 180.0 * RoundButton::kPi;
    m_valueStep->TakeInPaint();
    if (m_knob.isNull())
        return;
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : q->devicePixelRatioF();
    KitPictureState::draw(g, q, 0, 0, turnedKnob(ratio));
}

// A turned picture drawn straight into a partial repaint takes its smoothed
// edge pixels from where the repaint begins, unlike a fresh paint; turned once
// into a picture and copied, every repaint leaves the same pixels.
const QPixmap &RoundButtonPrivate::turnedKnob(qreal ratio)
{
    const TurnedKey key{m_rotation, m_knob.cacheKey(), ratio, m_cnvs->size()};
    if (key == m_turnedKey && !m_turned.isNull())
        return m_turned;
    m_turnedKey = key;
    m_turned = QPixmap((QSizeF(key.size) * ratio).toSize());
    m_turned.setDevicePixelRatio(ratio);
    m_turned.fill(Qt::transparent);
    QPainter p(&m_turned);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(Fw::toInt32(m_rButtonWidth / 2.0), Fw::toInt32(m_rButtonHeight / 2.0));
    p.rotate(m_rotation * 180.0 / RoundButton::kPi);
    p.drawPixmap(QPointF(-m_knob.width() / 2.0, -m_knob.height() / 2.0), m_knob);
    return m_turned;
}

std::optional<double> RoundButtonPrivate::takeValue()
{
    if (!m_inited)
        return std::nullopt;
    const QString text = degreeText(m_phi);
    if (m_stDegre->text() != text)
        m_stDegre->setText(text);

    const double value = q->GetAngle();
    if (value == m_lastValue)
        return std::nullopt;
    m_lastValue = value;
    return value;
}

void RoundButtonPrivate::repaintForValue()
{
    m_valueStep->Arm(q);
}

void RoundButton::paintEvent(QPaintEvent *)
{
    if (!d->m_outline)
        return;
    KitOutline::draw(this, d->m_outlineColor, d->m_margin);
}

// ---- Input -----------------------------------------------------------------

void RoundButtonPrivate::Cnvs_MouseDown(qint32, qint32)
{
    // The press only claims the mouse; the knob turns with the drag.
    q->update();
}

void RoundButtonPrivate::Cnvs_MouseDrag(qint32 x, qint32 y)
{
    m_phi = RoundButton::dragAngle(x, y, m_cnvs->width(), m_cnvs->height());
    repaintForValue();
}

void RoundButtonPrivate::stepAngle(qint32 degrees)
{
    qint64 phi = qint64(m_phi) + degrees;
    if (degrees > 0 && phi >= 360)
        phi -= 360;
    if (degrees < 0 && phi < 0)
        phi += 360;
    // Near the Int32 limits (an angle a Resize gave) the turn comes round
    // away from them, so the sum always fits.
    m_phi = static_cast<qint32>(phi);
    repaintForValue();
}

// ---- Design properties -----------------------------------------------------

void RoundButtonPrivate::redesign(qint32 size, qint32 margin, qint32 phi, const QString &buttonName, bool outlined)
{
    if (outlined)
        q->Resize(size, margin, phi, buttonName, m_outlineColor);
    else
        q->Resize(size, margin, phi, buttonName);
}

bool RoundButton::outlined() const
{
    return d->m_outline;
}

QColor RoundButton::outlineColor() const
{
    return d->m_outlineColor;
}

void RoundButton::setKnobSize(int size)
{
    d->redesign(size, d->m_margin, d->m_phi, d->m_buttonName, d->m_outline);
}

void RoundButton::setKnobMargin(int margin)
{
    d->redesign(d->m_size, margin, d->m_phi, d->m_buttonName, d->m_outline);
}

void RoundButton::setPhi(int phi)
{
    d->redesign(d->m_size, d->m_margin, phi, d->m_buttonName, d->m_outline);
}

void RoundButton::setButtonName(const QString &name)
{
    d->redesign(d->m_size, d->m_margin, d->m_phi, name, d->m_outline);
}

void RoundButton::setOutlined(bool outlined)
{
    d->redesign(d->m_size, d->m_margin, d->m_phi, d->m_buttonName, outlined);
}

void RoundButton::setOutlineColor(const QColor &colour)
{
    d->m_outlineColor = colour;
    d->redesign(d->m_size, d->m_margin, d->m_phi, d->m_buttonName, d->m_outline);
}

void RoundButton::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    qint32 degrees = 0;
    if (text == QLatin1String("+"))
        degrees = 1;
    else if (text == QLatin1String("-"))
        degrees = -1;
    else if (plain) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            degrees = 1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            degrees = -1;
            break;
        case Qt::Key_PageUp:
            degrees = kPageDegrees;
            break;
        case Qt::Key_PageDown:
            degrees = -kPageDegrees;
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            // The ends of the turn, as on a dial.
            d->m_phi = event->key() == Qt::Key_Home ? 0 : 359;
            d->repaintForValue();
            return;
        default:
            break;
        }
    }
    if (degrees == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    d->stepAngle(degrees);
}
