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

RoundButton::RoundButton(QWidget *parent)
    : QWidget(parent)
{
    KitAccessible::install();
    setFocusPolicy(Qt::ClickFocus);
    // The knob is as large as its size setting, whatever room it is given.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(84, 102);

    m_cnvs = new KitCanvas(this);
    m_cnvs->setGeometry(0, 27, 64, 64);
    m_cnvs->setFocusPolicy(Qt::NoFocus);
    // The knob holds the focus; its canvas shows it.
    m_cnvs->setFocusProxy(this);
    connect(m_cnvs, &KitCanvas::Paint, this, &RoundButton::Cnvs_Paint);
    connect(m_cnvs, &KitCanvas::MouseDown, this, &RoundButton::Cnvs_MouseDown);
    connect(m_cnvs, &KitCanvas::MouseDrag, this, &RoundButton::Cnvs_MouseDrag);
    // A reader hears of the angle before the owner's handler runs, which may
    // delete the knob.
    m_valueStep = new ValueStep(
        m_cnvs, [this] { return takeValue(); },
        [this](double value) {
            // A reader hears the degrees the label shows, the owner radians.
            KitAccessible::tellValueChanged(this, std::round(value * 180.0 / kPi));
            emit ValueChanged(value);
        });

    m_udRot = new UpDownArrows(this);
    m_udRot->setObjectName(QStringLiteral("UDRot"));
    m_udRot->setGeometry(66, 44, 11, 31);

    m_stDegre = new QLabel(degreeText(0), this);
    m_stDegre->setObjectName(QStringLiteral("STDegre"));
    m_stDegre->setGeometry(QRect(QPoint(20, 0), degreeLabelSize()));
    // Centred in its box, which is itself centred over the knob, so the
    // degrees stay over the knob's middle whatever their width.
    m_stDegre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_stDegre->setAutoFillBackground(true);
    m_stDegre->setTextInteractionFlags(Qt::NoTextInteraction);

    connect(m_udRot, &UpDownArrows::Up, this, &RoundButton::UDRot_Up);
    connect(m_udRot, &UpDownArrows::Down, this, &RoundButton::UDRot_Down);

    // Complete as made: built from the first settings, drawn and reporting.
    myOpen();
    m_inited = true;
    repaintForValue();
}

RoundButton::~RoundButton()
{
    // The canvas outlives this part of the object by a little; no event of
    // it may reach the painting hooks of a half-destroyed knob.
    m_cnvs->disconnect(this);
    delete m_valueStep;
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
    Outline = false;
    resizeWith(size, margin, phi, kWithArrow);
}

void RoundButton::Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName)
{
    Outline = false;
    resizeWith(size, margin, phi, knownButtonName(buttonName));
}

void RoundButton::Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName,
                         const QColor &outlineColor)
{
    Outline = true;
    OutlineColor = outlineColor;
    resizeWith(size, margin, phi, knownButtonName(buttonName));
}

void RoundButton::resizeWith(qint32 size, qint32 margin, qint32 phi, const QString &buttonName)
{
    m_size = clampSize(size);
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
    myOpen();
}

void RoundButton::myOpen()
{
    m_offset = offsetFor(m_buttonName);
    m_rotation = static_cast<double>(qint64(m_offset) - m_phi) / 180.0 * kPi;

    // The degrees keep their box, in proportion to the desktop's font,
    // unless the label's own font needs more.
    const QSize labelSize = degreeLabelSize().expandedTo(m_stDegre->sizeHint());
    m_stDegre->resize(labelSize);
    const Pictures::Accessor picture = pictureFor(m_buttonName);
    const Layout l = layoutFor(picture ? Pictures::SizeOf(picture) : QSize(), m_size, m_margin, labelSize,
                               widestDegreeText());
    m_zoom = l.zoom;
    m_rButtonWidth = l.knobWidth;
    m_rButtonHeight = l.knobHeight;
    // A knob is mostly given its picture after it is made, and a picture is
    // dear to decode: until the knob is about to be drawn, its size is
    // enough.
    if (testAttribute(Qt::WA_WState_Polished))
        takeKnobPicture();

    m_cnvs->setGeometry(l.canvas);
    m_udRot->setGeometry(l.arrows);
    m_stDegre->move(l.label.topLeft());
    KitGeometry::takeSize(this, m_neededSize, l.control);
}

void RoundButton::takeKnobPicture()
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

double RoundButton::widestDegreeText() const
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
    return m_neededSize;
}

QSize RoundButton::minimumSizeHint() const
{
    return m_neededSize;
}

bool RoundButton::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Polished as it is first shown or rendered, before any paint.
    if (event->type() == QEvent::Polish)
        takeKnobPicture();
    return handled;
}

void RoundButton::changeEvent(QEvent *event)
{
    // The degrees' label follows the knob's font; a larger one makes room.
    if (event->type() == QEvent::FontChange && m_inited)
        myOpen();
    QWidget::changeEvent(event);
}

double RoundButton::GetAngle() const
{
    return m_phi / 180.0 * kPi;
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
    m_phi = static_cast<qint32>(turned);
    repaintForValue();
}

// ---- Painting --------------------------------------------------------------

void RoundButton::Cnvs_Paint()
{
    if (!m_inited)
        return;
    QPainter g(m_cnvs);
    DrawMe(g);
    m_cnvs->drawFocusRing(g);
}

void RoundButton::DrawMe(QPainter &g)
{
    m_rotation = static_cast<double>(qint64(m_offset) - m_phi) / 180.0 * kPi;
    m_valueStep->TakeInPaint();
    if (m_knob.isNull())
        return;
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : devicePixelRatioF();
    KitPictureState::draw(g, this, 0, 0, turnedKnob(ratio));
}

// A turned picture drawn straight into a partial repaint takes its smoothed
// edge pixels from where the repaint begins, unlike a fresh paint; turned once
// into a picture and copied, every repaint leaves the same pixels.
const QPixmap &RoundButton::turnedKnob(qreal ratio)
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
    p.rotate(m_rotation * 180.0 / kPi);
    p.drawPixmap(QPointF(-m_knob.width() / 2.0, -m_knob.height() / 2.0), m_knob);
    return m_turned;
}

std::optional<double> RoundButton::takeValue()
{
    if (!m_inited)
        return std::nullopt;
    const QString text = degreeText(m_phi);
    if (m_stDegre->text() != text)
        m_stDegre->setText(text);

    const double value = GetAngle();
    if (value == m_lastValue)
        return std::nullopt;
    m_lastValue = value;
    return value;
}

void RoundButton::repaintForValue()
{
    m_valueStep->Arm(this);
}

void RoundButton::paintEvent(QPaintEvent *)
{
    if (!Outline)
        return;
    KitOutline::draw(this, OutlineColor, m_margin);
}

// ---- Input -----------------------------------------------------------------

void RoundButton::Cnvs_MouseDown(qint32, qint32)
{
    // The press only claims the mouse; the knob turns with the drag.
    update();
}

void RoundButton::Cnvs_MouseDrag(qint32 x, qint32 y)
{
    m_phi = dragAngle(x, y, m_cnvs->width(), m_cnvs->height());
    repaintForValue();
}

void RoundButton::UDRot_Up()
{
    stepAngle(1);
}

void RoundButton::UDRot_Down()
{
    stepAngle(-1);
}

void RoundButton::stepAngle(qint32 degrees)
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

void RoundButton::redesign(qint32 size, qint32 margin, qint32 phi, const QString &buttonName, bool outlined)
{
    if (outlined)
        Resize(size, margin, phi, buttonName, OutlineColor);
    else
        Resize(size, margin, phi, buttonName);
}

void RoundButton::setKnobSize(int size)
{
    redesign(size, m_margin, m_phi, m_buttonName, Outline);
}

void RoundButton::setKnobMargin(int margin)
{
    redesign(m_size, margin, m_phi, m_buttonName, Outline);
}

void RoundButton::setPhi(int phi)
{
    redesign(m_size, m_margin, phi, m_buttonName, Outline);
}

void RoundButton::setButtonName(const QString &name)
{
    redesign(m_size, m_margin, m_phi, name, Outline);
}

void RoundButton::setOutlined(bool outlined)
{
    redesign(m_size, m_margin, m_phi, m_buttonName, outlined);
}

void RoundButton::setOutlineColor(const QColor &colour)
{
    OutlineColor = colour;
    redesign(m_size, m_margin, m_phi, m_buttonName, Outline);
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
            m_phi = event->key() == Qt::Key_Home ? 0 : 359;
            repaintForValue();
            return;
        default:
            break;
        }
    }
    if (degrees == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    stepAngle(degrees);
}
