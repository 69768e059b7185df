#pragma once

#include <QMainWindow>

class QPlainTextEdit;
class QSlider;

// The yardstick for the benchmark: a plain QMainWindow built only from stock
// widgets, with as many controls of the same kinds as the showcase (menus,
// sliders, dials, spin boxes with captions, labels of which four turned,
// buttons, a combo box, the log and a 400 x 400 picture), at the same size.
// Every slider move writes one line into the log and scrolls to it.
class ReferenceWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ReferenceWindow(QWidget *parent = nullptr);

    QSlider *SliderH1 = nullptr;
    QPlainTextEdit *Log = nullptr;

private:
    void logValue(const QString &label, int value);
};
