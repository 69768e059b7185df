#pragma once

#include <QPushButton>

// A push button meant to be its window's default button. Some styles (Fusion
// among them) mark the default button as they mark the focus, so Tab would
// reach it with nothing to see: while it has the focus it adds the style's
// focus ring over its face.
class DefaultPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DefaultPushButton(QWidget *parent = nullptr);
    explicit DefaultPushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
