#pragma once

#include "kit/KitExport.h"

#include "kit/TFont.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

// One line of text turned by 0, 90, -90 or 180 degrees (counter-clockwise on
// screen; any other angle is taken as 0), the control sized to the turned
// text: one line high across the text, the text's width plus a third of a line
// along it. Each SetText rebuilds the text and resizes the control, keeping
// its Left and Top. A new control holds the empty text, one line high.
//
// Open() is the control's opening step; it does nothing, and exists so
// owners open every control alike.
class QUORVANE_KIT_EXPORT STTextO : public QWidget
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms: the text and its
    // angle, set as SetText sets them (in the default font).
    Q_PROPERTY(QString text READ Text WRITE setText)
    Q_PROPERTY(int angle READ Rot WRITE setAngle)

public:
    static constexpr const char *Version = "2.0.5";

    explicit STTextO(QWidget *parent = nullptr);
    ~STTextO() override;

    virtual void Open();
    virtual void SetText(const QString &text, qint32 angle, const TFont &font);
    // As above in the default font, plain and black; the default font is
    // the one the owner set on the control, if any.
    virtual void SetText(const QString &text, qint32 angle);

    // The text of the last SetText; empty before the first.
    QString Text() const;
    void setText(const QString &text);
    void setAngle(int angle);
    qint32 Rot() const;
    qint32 Margin() const;
    qint32 TextAscent() const;
    qint32 TextHeight() const;
    // The text's turn in radians, clockwise positive; 0 before the first SetText.
    double Rotation() const;

    struct Geometry
    {
        qint32 Rot = 0;
        qint32 Margin = 0;
        qint32 Width = 0;
        qint32 Height = 0;
    };
    // Angle in force, margin and control size for a text of the given width
    // and line height asked to turn by angle degrees; the size is held within
    // 0 to QWIDGETSIZE_MAX.
    static Geometry geometryFor(double stringWidth, qint32 textHeight, qint32 angle);
    // The point the text turns about (its horizontal centre on the baseline).
    static QPoint anchorFor(qint32 rot, QSize controlSize, qint32 textAscent, qint32 textHeight);

    // What a layout is told: the size the last SetText gave the control.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<class STTextOPrivate> const d;
};
