#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class TFont;

// The numeric entry field: a container around one line edit, EF, that accepts
// only a well-formed integer (mode 0) or real number (mode 2) as it is typed,
// pasted or written by a step, tests it against optional bounds with a warning
// in the interface language, and reports each new value through ValueChanged.
//
// Life cycle: the field opens as it is made (its entry checks on, no bounds,
// the real format "-###.0##"). Open() (the opening step windows run) changes
// nothing after that; owners call Activate() each time their window is shown,
// which sizes the field from its font.
//
// In a layout the field widens as a spin box does: its size hint is the
// width Resize gave, and the text box takes whatever width more the layout
// gives; its height is its font's.
class QUORVANE_KIT_EXPORT CEditNum : public QWidget
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms: whether the field
    // holds integers or reals, its value, its bounds and its arrow step. A
    // bound or step is kept in both kinds, so changing the kind keeps it.
    // Each keeps the value; the value keeps its fraction when the kind
    // becomes real after it.
    Q_PROPERTY(bool realValues READ realValues WRITE setRealValues)
    Q_PROPERTY(double value READ GetValue WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double step READ arrowStep WRITE setStep)

public:
    // The alignment codes of SetTextAlign; any other code aligns left.
    enum TextAlignment : qint32 { DefaultAlignment = 0, LeftAlignment = 1, CenteredAlignment = 2, RightAlignment = 3 };

    static constexpr const char *Version = "2.0.5";

    explicit CEditNum(QWidget *parent = nullptr);
    ~CEditNum() override;

    QLineEdit *EF() const;

    // The opening step: the field's style defaults, the warning texts of the
    // current language, the size around the field, the real format
    // "-###.0##"; the entry checks start and the bounds are switched off.
    void Open();
    // The activation step, once per showing of the owner's window: the warning
    // texts follow the current language and the field re-measures its height
    // from its font, with a margin of at least 5.
    void Activate();

    // Write the value with the checks closed: no event, no bound test. The
    // Double form switches to real mode and writes with AFormat, the Int32 form
    // to integer mode. The value also counts as the last one reported.
    void SetValue(double value);
    void SetValue(qint32 value);
    double GetValue() const;

    // Bounds take effect at the next change of the text. One switch per bound
    // serves both modes; the mode in force picks the Int32 or the Double bound.
    void SetMaxValue(qint32 value);
    void SetMaxValue(double value);
    void SetMinValue(qint32 value);
    void SetMinValue(double value);

    // The bound warnings of KitLanguage::Current() as it is now; another index
    // than 0, 1 or 2 keeps the texts as they were.
    void SetLangage();

    // The text taken as the user's last word (the field is left, Return is
    // pressed in it, or its window's Ok): whether it holds a value within the
    // bounds. While typing, a text that more digits can still bring within
    // the bounds passes silently; here it gets the bound warning, as a text
    // that can no longer reach them got it at once, and the value stays the
    // last one within them. A text already warned of only beeps again, and
    // a text the program wrote (SetValue) and nobody has typed into since is
    // not the user's to take: it passes.
    bool commit();

    void SetStep(double step);
    void SetStep(qint32 step);
    // One step from the text on screen, clamped to the maximum and then the
    // minimum; the written text goes through the entry checks like a typed one.
    void Increase();
    void Decrease();

    // margin: at least 5; width: the width of EF at the design font, which
    // grows in proportion with the desktop's font. EF's height follows its font.
    void Resize(qint32 margin, qint32 width);

    // The colour given here is the field's normal text colour: it also comes
    // back when a warning's red is cleared.
    void SetTextColor(const QColor &colour);
    // Recorded only: the field keeps its white background.
    void SetBackColor(const QColor &colour);
    void SetTextBold(bool bold);
    void SetTextItalic(bool italic);
    void SetTextUnderline(bool underline);
    // Pixels; 0 is the application's default size.
    void SetTextSize(qint32 size);
    // "System" (or an empty name) is the application's default font.
    void SetTextFont(const QString &name);
    // One of the TextAlignment codes.
    void SetTextAlign(qint32 alignment);
    void SetTextFont(const TFont &font);

    // The margin around EF (at least 5 once Resize has run); 0 unless set.
    qint32 Margin() const;
    void SetMargin(qint32 margin);
    // The step of Increase and Decrease in real mode, as it is; SetStep
    // stores its size.
    double DPas() const;
    void SetDPas(double step);
    // The pattern real values are written with; "-###.0##" once opened. A
    // new pattern shows from the next write of the text.
    QString AFormat() const;
    void SetAFormat(const QString &format);
    // The step of Increase and Decrease in integer mode, as it is.
    qint32 IPas() const;
    void SetIPas(qint32 step);

    // Whether a bound is in force.
    bool hasMinimum() const;
    bool hasMaximum() const;
    // The design properties' accessors; a missing bound reads as 0.
    bool realValues() const;
    double minimum() const;
    double maximum() const;
    double arrowStep() const;
    void setRealValues(bool real);
    // The value in the field's kind (rounded for integers).
    void setValue(double value);
    void setMinimum(double value);
    void setMaximum(double value);
    // Both steps: the real one, and the integer one rounded.
    void setStep(double step);
    // What a layout is told: the size the field's font and margin give it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ValueChanged(double value);

public slots:
    // The entry path, run on every change of EF's text.
    void EF_TextChange();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A single character typed into EF that the grammar refuses is refused
    // whole, before the line edit replaces its selection with it. Return and
    // leaving the field commit its text; Return on a text out of its bounds
    // stays in the field rather than pressing the window's default button.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<class CEditNumPrivate> const d;
};
