#pragma once

#include "kit/KitCanvas.h"
#include "kit/KitColours.h"
#include "kit/KitExport.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class UpDownArrows;

// A rotary knob: a knob picture turned to an angle, the angle in whole
// degrees above it and a pair of arrows beside it that step it by one
// degree. Dragging in the knob points it at the mouse. The angle is counted
// counter-clockwise from the right (90 points up) and reported in radians
// through ValueChanged for each paint that shows it changed, from the event
// loop, never inside the paint (see ValueStep).
//
// Whoever places the knob decides whether Tab reaches it (its focus policy).
// While it has the focus it shows the style's focus ring around the knob,
// Up, Right and "+" act as its up arrow, Down, Left and "-" as its down
// arrow, Page Up and Page Down turn it kPageDegrees at a time, and Home and
// End turn it to 0 and 359 degrees.
class QUORVANE_KIT_EXPORT RoundButton : public QWidget
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms. Each setter resizes
    // the knob (see Resize) with the other settings as they stand; the angle
    // is its value.
    Q_PROPERTY(int knobSize READ Size WRITE setKnobSize)
    Q_PROPERTY(int knobMargin READ Margin WRITE setKnobMargin)
    Q_PROPERTY(int phi READ Phi WRITE setPhi NOTIFY ValueChanged)
    Q_PROPERTY(QString buttonName READ ButtonName WRITE setButtonName)
    Q_PROPERTY(bool outlined READ outlined WRITE setOutlined)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor)

public:
    static constexpr const char *Version = "2.0.6";

    // Where the parts go for a knob picture of a given size.
    struct Layout
    {
        double zoom = 0;
        QRect canvas;
        QRect arrows;
        QRect label;
        QSize control;
        qint32 knobWidth = 0;
        qint32 knobHeight = 0;
    };

    explicit RoundButton(QWidget *parent = nullptr);
    ~RoundButton() override;

    // Knob size (held within 32 to 128), margin and angle in degrees, picture
    // "RButtonWithArrow", no outline.
    void Resize(qint32 size, qint32 margin, qint32 phi);
    // As above with the picture chosen by name; an unknown name gives
    // "RButtonWithArrow".
    void Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName);
    // As above, with the outline drawn in outlineColor.
    void Resize(qint32 size, qint32 margin, qint32 phi, const QString &buttonName, const QColor &outlineColor);

    // The angle in radians, the value ValueChanged reports.
    double GetAngle() const;
    // Turns the knob to an angle in degrees by the rules of a drag: whole
    // degrees, brought into 0 to 359; the angle is reported (in radians)
    // after the paint. For assistive technology; a NaN turns nothing.
    void TurnTo(double degrees);

    // The opening step a window runs for each of its controls once it has
    // created them all: builds the knob from the current settings. A new
    // knob is built already ("RButtonYingYang", size 96, margin 5, angle 0,
    // outlined), so it draws with no Resize.
    void Open();

    // What a layout is told: the size the knob's last build gave it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    KitCanvas *Cnvs() const;
    UpDownArrows *UDRot() const;
    QLabel *STDegre() const;

    // Read-only views of the state, for owners and tests.
    qint32 Phi() const;
    qint32 Size() const;
    qint32 Margin() const;
    double Zoom() const;
    QString ButtonName() const;
    qint32 Offset() const;
    qint32 RButtonWidth() const;
    qint32 RButtonHeight() const;
    bool Inited() const;

    // The kit's value of pi, used in every conversion between degrees and radians.
    static constexpr double kPi = 3.14159265;
    // How far Page Up and Page Down turn the knob, in degrees.
    static constexpr qint32 kPageDegrees = 10;

    // Size limited to 32 to 128.
    static qint32 clampSize(qint32 size);
    // One of the four knob names, or "RButtonWithArrow" for any other text.
    static QString knownButtonName(const QString &name);
    // The angle at which the picture is drawn unturned.
    static qint32 offsetFor(const QString &buttonName);
    // The layout for a picture of pictureSize; the label keeps labelSize.
    // textWidth is the room the widest degree text inks, centred in the
    // label: the parts move right and the control widens as far as that text
    // needs to lie whole inside the control.
    static Layout layoutFor(const QSize &pictureSize, qint32 size, qint32 margin, const QSize &labelSize,
                            double textWidth = 0);
    // The angle, 0 to 359, of the point (x, y) of a canvas seen from its centre.
    static qint32 dragAngle(qint32 x, qint32 y, qint32 canvasWidth, qint32 canvasHeight);

    // The design properties' own accessors. Every Resize sets the outline
    // (a new knob has one, in KitColours::kOutlineGrey).
    bool outlined() const;
    QColor outlineColor() const;
    void setKnobSize(int size);
    void setKnobMargin(int margin);
    void setPhi(int phi);
    void setButtonName(const QString &name);
    void setOutlined(bool outlined);
    void setOutlineColor(const QColor &colour);

signals:
    void ValueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<class RoundButtonPrivate> const d;
};
