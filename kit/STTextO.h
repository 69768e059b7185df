#pragma once

#include "kit/KitExport.h"

#include "kit/TFont.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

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

    virtual void Open();
    virtual void SetText(const QString &text, qint32 angle, const TFont &font);
    // As above in the default font, plain and black; the default font is
    // the one the owner set on the control, if any.
    virtual void SetText(const QString &text, qint32 angle);

    // The text of the last SetText; empty before the first.
    QString Text() const { return m_SH ? m_SH->Text : QString(); }
    void setText(const QString &text) { SetText(text, m_Rot); }
    void setAngle(int angle) { SetText(Text(), angle); }
    qint32 Rot() const { return m_Rot; }
    qint32 Margin() const { return m_Margin; }
    qint32 TextAscent() const { return m_TextAscent; }
    qint32 TextHeight() const { return m_TextHeight; }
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
    // What is drawn: the text in its font and colour, turned by Rotation radians.
    struct StringShape
    {
        QString Text;
        QFont Font;
        QColor FillColor;
        double Rotation = 0;
    };

    void SetGeometry(const QString &text, qint32 angle);

    qint32 m_Rot = 0;
    std::optional<StringShape> m_SH;
    qint32 m_Margin = 0;
    qint32 m_TextAscent = 0;
    qint32 m_TextHeight = 0;
    // The text is in the default font, which follows the control's own.
    bool m_defaultFont = true;
    // The font of the last SetText, in the design's sizes: the text takes it
    // again, scaled to a new desktop font, as a SetText then would.
    TFont m_font;
    QSize m_neededSize;
};
