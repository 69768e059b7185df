#pragma once

#include "kit/KitExport.h"

#include <QPushButton>
#include <QSize>
#include <QString>

#include <memory>

class TFont;

// A push button as large as its caption needs: the caption's height (laid out
// at a wrap width of 1000 pixels) plus 4 high, and the caption's width plus
// twice that height wide, optionally held between a minimum and a maximum
// width (the maximum wins). Left and Top never change.
//
// Life cycle: the button is made as large as its caption; Open() (the
// opening step windows run) and a new desktop font size it to its caption
// again. A layout is told the size the caption needs in the button's font
// (sizeHint), within the bounds of the last Resize.
// Clicks are QPushButton's own clicked() signal.
class QUORVANE_KIT_EXPORT TPB : public QPushButton
{
    Q_OBJECT
    // The caption as a design property sizes the button, as SetText does.
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    static constexpr const char *Version = "2.0.5";

    explicit TPB(QWidget *parent = nullptr);
    explicit TPB(const QString &caption, QWidget *parent = nullptr);
    ~TPB() override;

    virtual void Open();
    virtual void SetText(const QString &caption);
    // Qt's name of SetText, so a form sizes the button as its caption asks.
    void setText(const QString &caption) { SetText(caption); }
    virtual void Resize();
    // Name, size and styles; the colour is not used and nothing is resized.
    virtual void SetTextFont(const TFont &font);
    virtual void SetText(const QString &caption, const TFont &font);
    virtual void Resize(qint32 minWidth, qint32 maxWidth);
    virtual void SetText(const QString &caption, qint32 minWidth, qint32 maxWidth);
    virtual void SetText(const QString &caption, const TFont &font, qint32 minWidth, qint32 maxWidth);
    // Changes the caption only; the size stays.
    virtual void ResetText(const QString &caption);

    // The natural size for a caption of the given width and laid-out height.
    static QSize sizeFor(double stringWidth, double stringHeight);
    // width held to minWidth from below, then to maxWidth from above.
    static qint32 boundedWidth(qint32 width, qint32 minWidth, qint32 maxWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<class TPBPrivate> const d;
};
