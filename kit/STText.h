#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class TFont;

// A label that sizes itself to its text: the inner label `ST` is exactly as
// large as the text in its font, and the container is the label plus Margin
// on every side, so owners can place controls against the text's real extent.
//
// Life cycle: the control opens as it is made: Margin 0 and the label's
// standard look (black "System" text, 12 pixels, plain, left aligned), as
// large as its empty text. Open() (the opening step windows run) changes
// nothing after that. Only the two SetText forms resize (and a new font of
// the control's own); the other setters take effect at the next SetText.
// The container's Left and Top never change: it grows right and down.
class QUORVANE_KIT_EXPORT STText : public QWidget
{
    Q_OBJECT
    // The design property, for Qt Designer and .ui forms.
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    static constexpr const char *Version = "2.0.5";

    explicit STText(QWidget *parent = nullptr);
    ~STText() override;

    QLabel *ST() const;
    QString text() const;
    void setText(const QString &text) { SetText(text); }
    // What a layout is told: the size the last SetText gave the control.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    qint32 Margin() const;

    // The label's own opening (sets Margin to 0); Open runs it first.
    virtual void ST_Open();
    // The control's opening step.
    virtual void Open();

    virtual void SetText(const QString &text);
    virtual void SetTextFont(const QString &name);
    virtual void SetTextSize(qint32 size);
    virtual void SetTextColor(const QColor &colour);
    // Stored only; used by the next SetText.
    virtual void SetTextMargin(qint32 margin);
    virtual void SetTextBold(bool bold);
    virtual void SetTextItalic(bool italic);
    virtual void SetTextUnderline(bool underline);
    // Changes the text without resizing: a longer text is cut at the label's edge.
    virtual void ReSetText(const QString &text);
    // 0 default (left), 1 left, 2 centre, 3 right.
    virtual void SetTextAlign(qint32 align);
    // Accepted for compatibility with callers that forward their transparency;
    // the label is always drawn without a background of its own.
    virtual void SetTextTransparent(bool transparent);
    virtual void SetText(const QString &text, const TFont &font);
    // Name, size, colour, bold, italic, underline, through the setters above.
    virtual void SetTextFont(const TFont &font);

    // The control this text names for a screen reader: its accessible name
    // is this text, now and after every text change, as a QLabel's buddy is
    // named by the label (without the label's keyboard shortcut).
    void SetBuddy(QWidget *buddy);

    // The label's width for a measured text: bold text gets 0.3 line heights more.
    static qint32 labelWidth(double stringWidth, qint32 textHeight, bool bold);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<class STTextPrivate> const d;
};
