#pragma once

// The value a program or a form asked a control for, kept whole while the
// control holds it in a coarser form (an integer control holds it rounded).
// A form sets its properties in the file's order, so the value may come
// before the kind or the bounds it was meant for; when those change, the
// control takes the asked value again in its new form, as long as it still
// holds what it held when the value was asked. A value that has moved since
// (the user's, or a step's) is the one that stays.
class AskedValue
{
public:
    // `value` was asked for, and the control then held `held`.
    void ask(double value, double held);
    // The value the control takes after a change of its kind or bounds, when
    // it holds `holding` before the change.
    double after(double holding) const;

private:
    double m_asked = 0;
    double m_held = 0;
    bool m_valid = false;
};
