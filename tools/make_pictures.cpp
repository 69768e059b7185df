// Draws every picture of Quorvane's resources folder:
//     make_pictures <output folder>
// The pictures are committed; run this only to change how they look. Sizes and
// transparent areas matter to the controls that draw them (slider pieces, thumbs,
// knobs, arrows), so each drawing states the geometry it has to respect.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace {

// Used by the star in drawEmblem, whose eight vertices step by kPi / 4, an eighth of a turn.
constexpr double kPi = 3.14159265358979323846;

// A new QImage holds uninitialised pixels, so this fill is what makes every area a drawing leaves
// untouched come out transparent; the clear zones of knobs, thumbs and track pieces rely on it.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Set once by main before the first save; every file name passed to save is joined to it.
QString g_outputFolder;
// Cleared by any failed save. Drawing and saving go on regardless, and main turns a false value
// into exit status 1 after the last picture.
bool g_allSaved = true;

// JPEG has no transparency: those pictures are laid on white first.
void save(const QImage &image, const QString &fileName)
{
    const QString path = g_outputFolder + u'/' + fileName;
    bool ok = false;
    // The format is chosen by the extension alone, case-sensitively: any other name, ".JPG"
    // included, goes the PNG way.
    if (fileName.endsWith(QStringLiteral(".jpg"))) {
        // The painter blends the picture's alpha over the white fill, so a pixel of alpha 0 ends
        // up pure white and a half-transparent one halfway to white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        ok = flat.save(path, "JPG", 90);
    } else {
        // Converting from the premultiplied drawing format hands the PNG writer straight alpha and
        // unpremultiplied colours.
        ok = image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0);
    }
    if (!ok) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        g_allSaved = false;
    }
}

// ---------------------------------------------------------------- sky

QImage drawSky()
{
    // 400 × 400, fully covered by the gradient below, so this opaque format needs no fill.
    const int size = 400;
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size);
    sky.setColorAt(0.0, QColor(29, 92, 178));
    sky.setColorAt(0.55, QColor(84, 154, 222));
    sky.setColorAt(1.0, QColor(176, 214, 243));
    p.fillRect(image.rect(), sky);

    // A fixed seed keeps the clouds identical from one run to the next.
    QRandomGenerator rng(0x51C0FFEE);
    // (x, y) is the middle of the cloud's base. Puffs spread width / 2 either side of x and rise
    // above y by up to 0.45 × height.
    struct Cloud {
        double x, y, width, height;
    };
    const Cloud clouds[] = {
        {95, 78, 170, 50}, {318, 138, 150, 42}, {150, 238, 210, 58}, {345, 318, 120, 36}, {70, 352, 140, 40},
    };
    // All clouds draw from the one generator in turn. Adding, removing or reordering a cloud, or
    // changing the puff count, changes the random values of every cloud after it.
    for (const Cloud &cloud : clouds) {
        // A pale grey underside first, then the white puffs over it: the base
        // stays darker and flatter, as cumulus clouds look from below.
        for (int pass = 0; pass < 2; ++pass) {
            const int puffs = 26;
            for (int i = 0; i < puffs; ++i) {
                // u places the puff across the cloud, from the left edge (u = 0) to the right (u →
                // 1). dome rises from 0 at either edge to 1 in the middle; u = 0.25 gives 1 − 0.25
                // = 0.75.
                const double u = rng.generateDouble();
                const double dome = 1.0 - (2.0 * u - 1.0) * (2.0 * u - 1.0);
                const double cx = cloud.x + (u - 0.5) * cloud.width;
                // Puffs near the middle may rise higher. For the first cloud (height 50), a
                // central puff rises up to 22.5 pixels and an edge puff hardly at all.
                double cy = cloud.y - dome * cloud.height * 0.45 * rng.generateDouble();
                // The radius grows from 0.28 to 0.70 of the height with dome, then varies by a
                // factor of 0.8 to 1.1. For height 50, a central puff gets a radius of 28 to 38.5
                // and an edge puff 11.2 to 15.4.
                double radius = cloud.height * (0.28 + 0.42 * dome) * (0.8 + 0.3 * rng.generateDouble());
                QColor core = pass == 0 ? QColor(196, 210, 228) : QColor(255, 255, 255);
                if (pass == 0) {
                    // Underside puffs sit 0.18 × height lower (9 pixels for height 50) and are a
                    // tenth smaller, so they show below the white ones.
                    cy += cloud.height * 0.18;
                    radius *= 0.9;
                }
                // The middle stop below takes two thirds of this alpha (80 or 100) and the rim
                // fades to 0, giving each puff a soft edge where it overlaps others.
                core.setAlpha(pass == 0 ? 120 : 150);
                QColor edge = core;
                edge.setAlpha(0);
                QRadialGradient puff(cx, cy, radius);
                puff.setColorAt(0.0, core);
                puff.setColorAt(0.55, QColor(core.red(), core.green(), core.blue(), core.alpha() * 2 / 3));
                puff.setColorAt(1.0, edge);
                p.setPen(Qt::NoPen);
                p.setBrush(puff);
                p.drawEllipse(QPointF(cx, cy), radius, radius);
            }
        }
    }
    return image;
}

// ---------------------------------------------------------------- emblem

// The maker's emblem: a round badge with a four-pointed star on an orbit.
void drawEmblem(QPainter &p, const QPointF &centre, double radius)
{
    // The caller's painter state, transform included, comes back unchanged at the end, so the
    // emblem can go into any picture at any centre.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    // Everything below uses a 120-unit design centred on the origin. Radius 60 draws it at 1:1,
    // and radius 56 (drawIcon128) at 56 / 60 ≈ 0.93.
    const double s = radius / 60.0;
    p.scale(s, s);

    QLinearGradient disc(-60, -60, 60, 60);
    disc.setColorAt(0.0, QColor(30, 170, 170));
    disc.setColorAt(1.0, QColor(52, 56, 150));
    p.setPen(QPen(QColor(28, 40, 96), 2.0));
    p.setBrush(disc);
    // A disc of radius 59 plus half of the 2-unit pen reaches exactly radius 60, the emblem's full
    // size.
    p.drawEllipse(QPointF(0, 0), 59, 59);

    p.setPen(QPen(QColor(255, 255, 255, 200), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 51, 51);

    // The orbit passes behind the star on its upper half and in front on its lower half.
    QPen orbitPen(QColor(255, 196, 64), 4.0);
    // The nested save confines the −25° tilt, anticlockwise on screen, to the orbit; the star is
    // drawn untilted.
    p.save();
    p.rotate(-25);
    p.setPen(orbitPen);
    // Angles are in sixteenths of a degree. Start 0 is three o'clock, and a span of 180 × 16 gives
    // the upper half of the 88 × 34 ellipse, drawn before the star so the star covers it.
    p.drawArc(QRectF(-44, -17, 88, 34), 0, 180 * 16);
    p.restore();

    QPainterPath star;
    const int points = 4;
    // Eight vertices, one every 45°, starting straight up. Even ones lie on radius 38 (the points
    // up, right, down and left), and odd ones on radius 10 between them.
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? 38.0 : 10.0;
        const QPointF pt(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient starFill(0, -6, 40);
    starFill.setColorAt(0.0, QColor(255, 255, 255));
    starFill.setColorAt(1.0, QColor(214, 232, 255));
    p.setPen(QPen(QColor(24, 36, 90, 160), 1.2));
    p.setBrush(starFill);
    p.drawPath(star);

    p.save();
    p.rotate(-25);
    p.setPen(orbitPen);
    // The lower half, from 180 × 16 on, is drawn after the star and so crosses in front of it.
    p.drawArc(QRectF(-44, -17, 88, 34), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 196, 64));
    // (44, 0) in the tilted frame is the orbit's right end, so the gold dot sits on the line.
    p.drawEllipse(QPointF(44, 0), 5.5, 5.5);
    p.restore();

    p.restore();
}

QImage drawTessik()
{
    // Radius 60 about (64, 64) leaves the badge 4 pixels in from each edge, with transparency
    // around it.
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    drawEmblem(p, QPointF(64, 64), 60);
    return image;
}

QImage drawIcon128()
{
    // Opaque picture: the gradient covers it, and the badge (radius 56) sits 8 pixels in from each
    // edge.
    QImage image(128, 128, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, 128);
    back.setColorAt(0.0, QColor(250, 251, 253));
    back.setColorAt(1.0, QColor(222, 230, 240));
    p.fillRect(image.rect(), back);
    drawEmblem(p, QPointF(64, 64), 56);
    return image;
}

// ---------------------------------------------------------------- knobs

// Knobs are 128 x 128, centred, transparent outside the round body. The
// pointer of each knob marks the direction the control turns towards the angle.
const QPointF kKnobCentre(64, 64);

// Body of every knob. Radius 62.5 about (64, 64) plus half the 1.5 pen spans 0.75 to 127.25,
// inside the 128-pixel picture.
void drawKnobRim(QPainter &p, const QColor &light, const QColor &dark)
{
    QLinearGradient rim(0, 2, 0, 126);
    rim.setColorAt(0.0, light);
    rim.setColorAt(1.0, dark);
    p.setPen(QPen(dark.darker(160), 1.5));
    p.setBrush(rim);
    p.drawEllipse(kKnobCentre, 62.5, 62.5);
}

// 48 radial ticks from radius inner to outer, one every 7.5°. Each rotate adds to the previous
// one, and save/restore removes the whole accumulated turn along with the move to the centre.
void drawKnurling(QPainter &p, double inner, double outer, const QColor &colour)
{
    p.save();
    p.translate(kKnobCentre);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 48; ++i) {
        p.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        p.rotate(360.0 / 48);
    }
    p.restore();
}

// The gradient's centre sits up and to the left (for radius 50, at 46.5, 44) and spreads 1.5 ×
// radius, so the lit side is the upper left.
void drawFace(QPainter &p, double radius, const QColor &highlight, const QColor &shadow)
{
    QRadialGradient face(kKnobCentre.x() - radius * 0.35, kKnobCentre.y() - radius * 0.4, radius * 1.5);
    face.setColorAt(0.0, highlight);
    face.setColorAt(1.0, shadow);
    p.setPen(QPen(shadow.darker(150), 1.2));
    p.setBrush(face);
    p.drawEllipse(kKnobCentre, radius, radius);
}

QImage drawYinYang()
{
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawKnobRim(p, QColor(176, 180, 186), QColor(70, 74, 82));

    // R = 54 leaves an 8.5-pixel rim ring around the symbol (62.5 − 54).
    const double R = 54;
    const double cx = kKnobCentre.x();
    const double cy = kKnobCentre.y();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(kKnobCentre, R, R);

    // Traced from the top: clockwise down the right half of the big circle, clockwise up the left
    // side of the lower small circle to the centre, then anticlockwise up the right side of the
    // upper small circle back to the top. The dark area is the right half, bulging left below and
    // giving up a bulge to white above.
    QPainterPath dark;
    dark.moveTo(cx, cy - R);
    dark.arcTo(QRectF(cx - R, cy - R, 2 * R, 2 * R), 90, -180);
    dark.arcTo(QRectF(cx - R / 2, cy, R, R), 270, -180);
    dark.arcTo(QRectF(cx - R / 2, cy - R, R, R), 270, 180);
    dark.closeSubpath();
    p.setBrush(QColor(24, 24, 28));
    p.drawPath(dark);

    p.setBrush(QColor(24, 24, 28));
    // Each dot (radius R / 7 ≈ 7.7) sits at a small circle's centre in the opposite colour: the
    // dark one in the white bulge above, the white one in the dark bulge below.
    p.drawEllipse(QPointF(cx, cy - R / 2), R / 7, R / 7);
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(QPointF(cx, cy + R / 2), R / 7, R / 7);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 44), 1.5));
    p.drawEllipse(kKnobCentre, R, R);

    // Red notch at twelve o'clock on the rim: the knob's pointer.
    QPainterPath notch;
    // The tip at y 1.5 touches the rim's outer edge (64 − 62.5); the base at y 13 is 14 wide.
    notch.moveTo(cx, 1.5);
    notch.lineTo(cx + 7, 13);
    notch.lineTo(cx - 7, 13);
    notch.closeSubpath();
    p.setPen(QPen(QColor(110, 10, 10), 1.2));
    p.setBrush(QColor(222, 40, 36));
    p.drawPath(notch);
    return image;
}

QImage drawBlueKnob()
{
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawKnobRim(p, QColor(70, 120, 200), QColor(12, 34, 82));
    // Ticks from radius 54 to 60 sit on the rim ring between the face (radius 50) and the rim's
    // edge (62.5).
    drawKnurling(p, 54, 60, QColor(190, 215, 255, 150));
    drawFace(p, 50, QColor(150, 200, 255), QColor(22, 72, 160));

    // A slightly sunken centre cap.
    QRadialGradient cap(kKnobCentre.x() + 6, kKnobCentre.y() + 8, 30);
    cap.setColorAt(0.0, QColor(120, 176, 246));
    cap.setColorAt(1.0, QColor(30, 86, 176));
    p.setPen(QPen(QColor(16, 52, 120), 1.0));
    p.setBrush(cap);
    // The cap's gradient centre (70, 72) is offset down and right, opposite to the face's
    // upper-left light.
    p.drawEllipse(kKnobCentre, 24, 24);

    p.setPen(QPen(QColor(255, 255, 255), 6.0, Qt::SolidLine, Qt::RoundCap));
    // A vertical stroke from y 38 up to 12 makes this knob point straight up; the round cap adds 3
    // pixels at each end.
    p.drawLine(QPointF(64, 38), QPointF(64, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(64, 64), 4, 4);
    return image;
}

// A butterfly whose body runs from tail to head along -y, head up.
void drawButterfly(QPainter &p)
{
    // Each wing keeps this pen for its outline, because the eye spots change the pen only inside
    // save/restore.
    const QColor outline(40, 22, 8);
    p.setPen(QPen(outline, 1.4));

    // side is −1 for the left wing and 1 for the right. Every x is multiplied by it, so the wings
    // are mirror images. upper picks the larger wing above the origin or the smaller one below.
    auto wing = [&](double side, bool upper) {
        QPainterPath path;
        path.moveTo(0, upper ? -6 : 2);
        if (upper) {
            path.cubicTo(side * 14, -40, side * 44, -40, side * 38, -14);
            path.cubicTo(side * 34, -2, side * 14, 2, 0, 0);
        } else {
            path.cubicTo(side * 30, 0, side * 34, 22, side * 20, 30);
            path.cubicTo(side * 10, 34, side * 4, 20, 0, 8);
        }
        path.closeSubpath();
        QRadialGradient fill(side * (upper ? 22 : 16), upper ? -22 : 16, upper ? 26 : 18);
        fill.setColorAt(0.0, upper ? QColor(255, 214, 80) : QColor(255, 170, 60));
        fill.setColorAt(1.0, upper ? QColor(236, 110, 20) : QColor(200, 70, 20));
        p.setBrush(fill);
        p.drawPath(path);
        // Eye spots on the wings.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 22, 8));
        p.drawEllipse(QPointF(side * (upper ? 26 : 17), upper ? -20 : 18), upper ? 4.5 : 3.2, upper ? 4.5 : 3.2);
        p.setBrush(QColor(255, 250, 230));
        p.drawEllipse(QPointF(side * (upper ? 26 : 17), upper ? -20 : 18), upper ? 2.0 : 1.4, upper ? 2.0 : 1.4);
        p.restore();
    };
    // The body and antennae follow the four wings, so the body covers the wing roots at x = 0.
    wing(-1, true);
    wing(1, true);
    wing(-1, false);
    wing(1, false);

    p.setBrush(QColor(52, 30, 14));
    p.drawEllipse(QRectF(-3.5, -22, 7, 46));
    p.drawEllipse(QPointF(0, -25), 4.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath antennae;
    // Each antenna starts inside the head's top and curves out to a tip at (±11, −46), where a dot
    // ends it.
    antennae.moveTo(-1.5, -28);
    antennae.quadTo(-4, -40, -11, -46);
    antennae.moveTo(1.5, -28);
    antennae.quadTo(4, -40, 11, -46);
    p.drawPath(antennae);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(QPointF(-11, -46), 2.2, 2.2);
    p.drawEllipse(QPointF(11, -46), 2.2, 2.2);
}

QImage drawBlueButterfly()
{
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawKnobRim(p, QColor(70, 140, 210), QColor(10, 44, 92));
    drawFace(p, 56, QColor(176, 226, 255), QColor(28, 96, 180));

    // The butterfly's head points up and to the right: that is the knob's own direction.
    p.save();
    // Translate, rotate 45° clockwise, then move 4 units along the butterfly's own axis towards
    // its tail. Moving before the rotation would shift it straight down instead.
    p.translate(kKnobCentre);
    p.rotate(45);
    p.translate(0, 4);
    drawButterfly(p);
    p.restore();

    p.save();
    p.translate(kKnobCentre);
    p.rotate(45);
    p.setPen(QPen(QColor(8, 30, 70), 1.0));
    p.setBrush(QColor(255, 255, 255));
    // In the same rotated frame, (0, −58) lies on the rim ring between face (56) and rim edge
    // (62.5), in line with the head.
    p.drawEllipse(QPointF(0, -58), 3.5, 3.5);
    p.restore();
    return image;
}

QImage drawArrowKnob()
{
    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawKnobRim(p, QColor(226, 228, 232), QColor(96, 100, 108));
    drawKnurling(p, 54, 60, QColor(80, 84, 92, 140));
    drawFace(p, 51, QColor(252, 252, 252), QColor(150, 154, 162));

    QPainterPath arrow;
    // Points straight up. The tip is at (64, 14), the head is 40 wide down to y 42, and the shaft
    // is 14 wide down to y 100, symmetric about x 64.
    arrow.moveTo(64, 14);
    arrow.lineTo(84, 42);
    arrow.lineTo(71, 42);
    arrow.lineTo(71, 100);
    arrow.lineTo(57, 100);
    arrow.lineTo(57, 42);
    arrow.lineTo(44, 42);
    arrow.closeSubpath();
    QLinearGradient fill(44, 0, 84, 0);
    fill.setColorAt(0.0, QColor(236, 86, 40));
    fill.setColorAt(1.0, QColor(170, 40, 16));
    // Mitre joins keep the tip and the head's corners sharp.
    p.setPen(QPen(QColor(96, 20, 6), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    return image;
}

// ---------------------------------------------------------------- slider track and thumbs

// The horizontal track is 24 high: its bar fills the middle third (y 8 to 16);
// the upper and lower thirds stay transparent because the ruler and the value
// text are drawn there. The end pieces are 16 wide with the rounded end centred
// at x = 8, where the thumb's point stands at the end of its run.
QImage drawHorizontalTrack(int length)
{
    // One bar of the given length, cut by main into 16-pixel pieces; length 48 gives three.
    QImage image = transparentImage(length, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An inset of 4.5 with corner radius 3.5 centres the rounded ends at x 8 and at length − 8 (40
    // for 48). The half-pixel offsets put the 1-pixel outline on whole rows, so the bar covers y 8
    // to 16.
    const QRectF bar(4.5, 8.5, length - 9.0, 7.0);
    // Colour changes only with y, so every 16-pixel cut matches its neighbour.
    QLinearGradient fill(0, 8, 0, 16);
    fill.setColorAt(0.0, QColor(120, 128, 138));
    fill.setColorAt(0.35, QColor(170, 178, 188));
    fill.setColorAt(1.0, QColor(232, 236, 240));
    p.setPen(QPen(QColor(78, 86, 96), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(bar, 3.5, 3.5);
    return image;
}

QImage transposed(const QImage &image)
{
    // Swaps rows and columns, a mirror about the diagonal rather than a rotation. The track's left
    // end becomes the top end, and rows 8 to 16 become columns 8 to 16.
    QImage out = transparentImage(image.height(), image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(y, x, image.pixel(x, y));
    return out;
}

// The thumb's point sits on pixel column 8 (horizontal) or row 8 (vertical),
// the column of the ruler's tick for the thumb's position. The thumb covers
// only the ruler's third and the bar's third of its picture: the far third
// stays clear, because the slider writes its value text there.
QPainterPath thumbPointingUp()
{
    // The outline points up from (8.5, 1.5), widens to x 2.5 and 14.5 at y 7.5, and ends in
    // rounded corners at y 16.5. Rows 17 to 23 of the 16 × 24 picture stay empty.
    QPainterPath path;
    path.moveTo(8.5, 1.5);
    path.lineTo(14.5, 7.5);
    path.lineTo(14.5, 14.0);
    path.quadTo(14.5, 16.5, 12.0, 16.5);
    path.lineTo(5.0, 16.5);
    path.quadTo(2.5, 16.5, 2.5, 14.0);
    path.lineTo(2.5, 7.5);
    path.closeSubpath();
    return path;
}

enum class Direction { Up, Down, Left, Right };

QImage drawThumb(Direction direction, bool highlighted)
{
    // Left and Right thumbs sit on a vertical slider, so their picture is 24 × 16; Up and Down
    // thumbs are 16 × 24.
    const bool vertical = direction == Direction::Left || direction == Direction::Right;
    QImage image = transparentImage(vertical ? 24 : 16, vertical ? 16 : 24);
    // Down sends y to 24 − y, moving the point from (8.5, 1.5) to (8.5, 22.5). Left swaps x and y,
    // giving (1.5, 8.5). Right sends (x, y) to (24 − y, x), giving (22.5, 8.5). The point stays on
    // column or row 8 each time.
    QTransform place;
    switch (direction) {
    case Direction::Up:
        break;
    case Direction::Down:
        place = QTransform(1, 0, 0, -1, 0, 24);
        break;
    case Direction::Left:
        place = QTransform(0, 1, 1, 0, 0, 0);
        break;
    case Direction::Right:
        place = QTransform(0, 1, -1, 0, 24, 0);
        break;
    }
    const QPainterPath body = place.map(thumbPointingUp());

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, image.height());
    if (highlighted) {
        fill.setColorAt(0.0, QColor(206, 232, 255));
        fill.setColorAt(1.0, QColor(58, 140, 232));
        p.setPen(QPen(QColor(18, 76, 160), 1.0));
    } else {
        fill.setColorAt(0.0, QColor(252, 252, 252));
        fill.setColorAt(1.0, QColor(186, 190, 196));
        p.setPen(QPen(QColor(74, 80, 90), 1.0));
    }
    p.setBrush(fill);
    p.drawPath(body);

    // A line through the middle shows exactly where the value lies.
    const QColor mark = highlighted ? QColor(10, 50, 120) : QColor(90, 96, 106);
    p.setPen(QPen(mark, 1.0));
    // With antialiasing off, the 1-pixel line at whole coordinate 8 fills one pixel column (or
    // row) instead of two half-tinted ones.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The mark is mapped with the same transform, so it follows the point in every direction.
    p.drawLine(place.map(QLineF(8.0, 5.0, 8.0, 14.0)));
    return image;
}

// ---------------------------------------------------------------- arrows

// At rest the arrows are grey; under the mouse they turn blue.
QImage drawArrow(Direction direction, bool underMouse)
{
    // Up and Down arrows are 12 × 15; Left and Right are 15 × 12, matching their file names.
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int w = vertical ? 12 : 15;
    const int h = vertical ? 15 : 12;
    QImage image = transparentImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient face(0, 0, 0, h);
    if (underMouse) {
        face.setColorAt(0.0, QColor(228, 240, 255));
        face.setColorAt(1.0, QColor(168, 204, 248));
        p.setPen(QPen(QColor(40, 106, 196), 1.0));
    } else {
        face.setColorAt(0.0, QColor(250, 250, 250));
        face.setColorAt(1.0, QColor(214, 216, 220));
        p.setPen(QPen(QColor(150, 154, 160), 1.0));
    }
    p.setBrush(face);
    // The 0.5 inset puts the 1-pixel outline on whole pixels along the picture's edges.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 2.5, 2.5);

    const double cx = w / 2.0;
    const double cy = h / 2.0;
    QPolygonF triangle;
    switch (direction) {
    case Direction::Up:
        // For Up in a 12 × 15 box, the tip is at (6, 4) and the base runs along y 10 from x 2.2 to
        // 9.8. The other directions swap or negate these offsets.
        triangle << QPointF(cx, cy - 3.5) << QPointF(cx + 3.8, cy + 2.5) << QPointF(cx - 3.8, cy + 2.5);
        break;
    case Direction::Down:
        triangle << QPointF(cx, cy + 3.5) << QPointF(cx + 3.8, cy - 2.5) << QPointF(cx - 3.8, cy - 2.5);
        break;
    case Direction::Left:
        triangle << QPointF(cx - 3.5, cy) << QPointF(cx + 2.5, cy - 3.8) << QPointF(cx + 2.5, cy + 3.8);
        break;
    case Direction::Right:
        triangle << QPointF(cx + 3.5, cy) << QPointF(cx - 2.5, cy - 3.8) << QPointF(cx - 2.5, cy + 3.8);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(underMouse ? QColor(16, 76, 164) : QColor(112, 116, 122));
    p.drawPolygon(triangle);
    return image;
}

// ---------------------------------------------------------------- date icons

void drawSheet(QPainter &p, const QRectF &rect, const QColor &border, const QColor &lines)
{
    // The top right corner is cut 4 pixels each way; corner then draws the fold's two inner edges.
    const double fold = 4.0;
    QPainterPath sheet;
    sheet.moveTo(rect.left(), rect.top());
    sheet.lineTo(rect.right() - fold, rect.top());
    sheet.lineTo(rect.right(), rect.top() + fold);
    sheet.lineTo(rect.right(), rect.bottom());
    sheet.lineTo(rect.left(), rect.bottom());
    sheet.closeSubpath();
    p.setPen(QPen(border, 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(rect.right() - fold, rect.top());
    corner.lineTo(rect.right() - fold, rect.top() + fold);
    corner.lineTo(rect.right(), rect.top() + fold);
    p.setBrush(Qt::NoBrush);
    p.drawPath(corner);
    p.setPen(QPen(lines, 1.0));
    // Lines fall every 3 pixels from 4.5 below the top while more than 2 above the bottom. A line
    // within fold + 1 of the top stops at right − 5.5. For the copy icon's back sheet (top 2.5,
    // bottom 19.5), lines fall at 7, 10, 13 and 16, and only 7 is shortened.
    for (double y = rect.top() + 4.5; y < rect.bottom() - 2.0; y += 3.0)
        p.drawLine(QPointF(rect.left() + 2.5, y), QPointF(rect.right() - (y < rect.top() + fold + 1 ? fold + 1.5 : 2.5), y));
}

QImage drawCopyIcon()
{
    QImage image = transparentImage(28, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSheet(p, QRectF(3.5, 2.5, 14, 17), QColor(100, 110, 124), QColor(160, 172, 190));
    // The front sheet is drawn second; its white fill hides the back sheet's lower right part.
    drawSheet(p, QRectF(10.5, 8.5, 14, 17), QColor(30, 80, 150), QColor(70, 130, 210));
    return image;
}

QImage drawPasteIcon()
{
    QImage image = transparentImage(28, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient board(0, 4, 0, 27);
    board.setColorAt(0.0, QColor(214, 150, 82));
    board.setColorAt(1.0, QColor(164, 100, 40));
    p.setPen(QPen(QColor(110, 64, 22), 1.0));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(4.5, 4.5, 19, 22), 2.0, 2.0);
    drawSheet(p, QRectF(8.5, 9.5, 11, 14), QColor(30, 80, 150), QColor(70, 130, 210));
    QLinearGradient clip(0, 2, 0, 8);
    clip.setColorAt(0.0, QColor(236, 238, 242));
    clip.setColorAt(1.0, QColor(140, 146, 156));
    p.setPen(QPen(QColor(80, 86, 96), 1.0));
    p.setBrush(clip);
    // The clip is drawn last, over the board's top edge, from y 2.5 to 7.5.
    p.drawRoundedRect(QRectF(9.5, 2.5, 9, 5), 1.5, 1.5);
    return image;
}

// The paste icon while there is nothing to paste: the same drawing, colourless and faded.
QImage greyedOut(const QImage &image)
{
    // setPixel below writes straight-alpha values, which matches this format.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgba(out.pixel(x, y));
            const int grey = qGray(c.rgb());
            // Moves the grey 55% of the way to white, with integer division: 100 becomes 100 + 155
            // × 55 / 100 = 185, and black becomes 140.
            const int faded = grey + (255 - grey) * 55 / 100;
            // Alpha is kept, so transparent areas stay transparent until save lays the picture on
            // white.
            out.setPixel(x, y, qRgba(faded, faded, faded, c.alpha()));
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs a GUI application but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is read when the application is constructed, so it has to be set
    // before this line.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    g_outputFolder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds for an existing folder and creates missing parents.
    if (!QDir().mkpath(g_outputFolder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    save(drawSky(), QStringLiteral("CanvasSky.jpg"));
    save(drawTessik(), QStringLiteral("Tessik128x128.png"));
    save(drawIcon128(), QStringLiteral("Icon128.jpg"));

    save(drawYinYang(), QStringLiteral("RButtonYingYang.png"));
    save(drawBlueKnob(), QStringLiteral("RButtonBlue.png"));
    save(drawBlueButterfly(), QStringLiteral("RButtonBlueButterfly.png"));
    save(drawArrowKnob(), QStringLiteral("RButtonWithArrow.png"));

    // The three track pieces are cut from one drawn bar, so they join without a seam.
    const QImage track = drawHorizontalTrack(48);
    // Left end, plain middle and right end are columns 0–15, 16–31 and 32–47 of the 48-pixel bar.
    save(track.copy(0, 0, 16, 24), QStringLiteral("LineLeft.png"));
    save(track.copy(16, 0, 16, 24), QStringLiteral("LineHorM.png"));
    save(track.copy(32, 0, 16, 24), QStringLiteral("LineRight.png"));
    // The vertical pieces are cut from the transposed 24 × 48 bar at rows 0, 16 and 32, in the
    // same order.
    const QImage column = transposed(track);
    save(column.copy(0, 0, 24, 16), QStringLiteral("LineTop.png"));
    save(column.copy(0, 16, 24, 16), QStringLiteral("LineVerM.png"));
    save(column.copy(0, 32, 24, 16), QStringLiteral("LineBottom.png"));

    save(drawThumb(Direction::Up, false), QStringLiteral("PointeurUp.png"));
    save(drawThumb(Direction::Up, true), QStringLiteral("PointeurUpOn.png"));
    save(drawThumb(Direction::Down, false), QStringLiteral("PointeurDown.png"));
    save(drawThumb(Direction::Down, true), QStringLiteral("PointeurDownOn.png"));
    save(drawThumb(Direction::Left, false), QStringLiteral("PointeurLeft.png"));
    save(drawThumb(Direction::Left, true), QStringLiteral("PointeurLeftOn.png"));
    save(drawThumb(Direction::Right, false), QStringLiteral("PointeurRight.png"));
    save(drawThumb(Direction::Right, true), QStringLiteral("PointeurRightOn.png"));

    save(drawArrow(Direction::Up, false), QStringLiteral("ArrowUpG12x15.png"));
    save(drawArrow(Direction::Up, true), QStringLiteral("ArrowUpN12x15.png"));
    save(drawArrow(Direction::Down, false), QStringLiteral("ArrowDownG12x15.png"));
    save(drawArrow(Direction::Down, true), QStringLiteral("ArrowDownN12x15.png"));
    save(drawArrow(Direction::Left, false), QStringLiteral("ArrowLeftG15x12.png"));
    save(drawArrow(Direction::Left, true), QStringLiteral("ArrowLeftN15x12.png"));
    save(drawArrow(Direction::Right, false), QStringLiteral("ArrowRightG15x12.png"));
    save(drawArrow(Direction::Right, true), QStringLiteral("ArrowRightN15x12.png"));

    save(drawCopyIcon(), QStringLiteral("IconCopy28x28.jpg"));
    const QImage paste = drawPasteIcon();
    save(paste, QStringLiteral("IconPasteEnabled28x28.jpg"));
    // Derived from the same drawing, the disabled picture matches the enabled one pixel for pixel.
    save(greyedOut(paste), QStringLiteral("IconPasteDisabled28x28.jpg"));

    // Returns 1 if any picture failed to save; usage and folder errors returned earlier.
    return g_allSaved ? 0 : 1;
}
