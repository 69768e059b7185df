#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class CEditNum;
class STText;
class TFont;

namespace CombiLayout {
struct Arrangement;
struct Parts;
} // namespace CombiLayout

// What the three combined numeric fields share: a numeric field EditNumC, a
// caption STTextC and a pair of step arrows, the relay of the field's value as
// CValueChanged, the setters forwarded to field and caption, the rounded
// outline, and the two Resize forms. The concrete classes supply the arrows,
// their handlers and their arrangement.
//
// Forwarding rule: a one-argument style setter styles the field only; a
// two-argument one styles the field with the first value and then the caption
// with the second. Value, bound and step setters reach the field's operation
// of the same argument type; nothing is checked, repainted or laid out again.
//
// Keys: Up and Down in the field step it as the arrows do, so the arrows
// need no Tab stop of their own (as in a spin box).
//
// Life cycle: the control is complete as made: opened, and its parts arranged
// (caption above, arrows right, margin 3, a field 50 wide) and shown. Open()
// (the opening step windows run) changes nothing after that. The owner sets
// DispoLeg, DispoArrow and the text styles, then SetText, then Resize (which
// arranges the parts anew), then value, bounds and step; and calls Activate()
// each time its window is shown.
//
// In a layout the control widens as a spin box does: what the layout gives
// beyond its size hint widens the field's text box, and the parts are
// arranged around it; its height is that of its parts.
class QUORVANE_KIT_EXPORT CombiEditNumBase : public QWidget
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms: the caption, and the
    // field's own (see CEditNum).
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool realValues READ realValues WRITE setRealValues)
    Q_PROPERTY(double value READ GetValue WRITE setValue NOTIFY CValueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double step READ arrowStep WRITE setStep)

public:
    static constexpr const char *Version = "2.0.5";

    ~CombiEditNumBase() override;

    CEditNum *EditNumC() const;
    STText *STTextC() const;
    // Whether the outline is drawn, in which colour and with which margin,
    // for owners and tests.
    bool Outline() const;
    QColor OutlineColor() const;
    qint32 Margin() const;

    // The opening step: the parts open in the order they were created, then
    // the arrows get their working size and the field its warning texts.
    void Open();
    // The activation step: the field's own activation (its warning language
    // and its height from its font), then the field's warning texts again.
    void Activate();

    void SetValue(qint32 value);
    void SetValue(double value);
    // Writes the value in the format in force, then makes `format` the field's
    // format for its next real value.
    void SetValue(double value, const QString &format);
    void SetMaxValue(qint32 value);
    void SetMaxValue(double value);
    void SetMinValue(qint32 value);
    void SetMinValue(double value);
    void SetStep(double step);
    void SetStep(qint32 step);
    double GetValue() const;
    // The caption takes the text and sizes itself to it; nothing moves until
    // the next Resize.
    void SetText(const QString &text);

    // Arranges the parts around a field whose text box is `width` wide, with
    // `margin` pixels at the edges, and shows them. The colour form also
    // draws a 1-pixel rounded outline in that colour.
    void Resize(qint32 margin, qint32 width, const QColor &outline);
    void Resize(qint32 margin, qint32 width);

    void SetTextColor(const QColor &colour);
    void SetTextFont(const QString &name);
    void SetTextSize(qint32 size);
    void SetTextBold(bool bold);
    void SetTextItalic(bool italic);
    void SetTextColor(const QColor &field, const QColor &caption);
    void SetTextFont(const QString &field, const QString &caption);
    void SetTextSize(qint32 field, qint32 caption);
    void SetTextBold(bool field, bool caption);
    void SetTextItalic(bool field, bool caption);
    // Accepted for callers that forward it; the caption has no transparency of its own.
    void SetTextTransparent(bool transparent);
    void SetTextFont(const TFont &field);
    void SetTextFont(const TFont &field, const TFont &caption);

    // The sides of caption and arrows, 0 unless set; read by the next Resize.
    qint32 DispoLeg() const;
    void SetDispoLeg(qint32 side);
    qint32 DispoArrow() const;
    void SetDispoArrow(qint32 side);

    // The design properties' accessors, the field's own.
    QString caption() const;
    // SetText, and the parts arranged again around the new caption once Resize has arranged them.
    void setCaption(const QString &text);
    bool realValues() const;
    double minimum() const;
    double maximum() const;
    double arrowStep() const;
    void setRealValues(bool real);
    void setValue(double value);
    void setMinimum(double value);
    void setMaximum(double value);
    void setStep(double step);
    // What a layout is told: the size the last arrangement gave the control.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CValueChanged(double value);

public slots:
    void EditNumC_ValueChanged(double value);

protected:
    explicit CombiEditNumBase(QWidget *parent);

    // The concrete class creates its arrows after the field and the caption
    // and hands them over here, so the parts exist in their design order.
    void setArrowPart(QWidget *arrows);
    // Opens the control and arranges its parts in their first form; run by
    // each kind's constructor once its parts exist.
    void takeFirstForm();
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QWidget *arrowPart() const;

    // Public in the forms that have underline setters.
    void SetTextUnderline(bool underline);
    void SetTextUnderline(bool field, bool caption);

    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The arrows' own opening step, if they have one.
    virtual void openArrows() = 0;
    virtual QSize openedArrowSize() const = 0;
    // The margin handed to the field's own Resize.
    virtual qint32 fieldMargin(bool outline) const = 0;
    virtual CombiLayout::Arrangement arrange(const CombiLayout::Arrangement &current, const CombiLayout::Parts &parts,
                                             qint32 margin) const = 0;

    friend class CombiEditNumBasePrivate;
    std::unique_ptr<class CombiEditNumBasePrivate> const d;
};
