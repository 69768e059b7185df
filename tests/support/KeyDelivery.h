#pragma once

#include <QObject>

#include <cstdint>

class XTestInput;

// Real key presses sent through XTest reach the program through the X server
// and its own connection, some time after the server took them: on a busy
// machine, far later than any fixed pause. This watches the application's
// key releases, so a test taps a key and waits until the program has had all
// of it (the press is handled before its release arrives) instead of sleeping.
class KeyDelivery : public QObject
{
    Q_OBJECT

public:
    // Watches the application's events from now on, until destroyed.
    explicit KeyDelivery(XTestInput &input, QObject *parent = nullptr);
    ~KeyDelivery() override;

    // Taps `keysym` (with `modifier` held) and waits, up to `ms`, until the
    // program has received its release; then lets the events it posted run.
    // False when the key was not typed or never came.
    bool tap(std::uint32_t keysym, std::uint32_t modifier = 0, int ms = 20000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    XTestInput &m_input;
    // The X key code of the key awaited, and how many presses and releases
    // of it came.
    quint32 m_awaited = 0;
    int m_presses = 0;
    int m_releases = 0;
};
