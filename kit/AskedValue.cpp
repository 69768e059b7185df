#include "kit/AskedValue.h"

void AskedValue::ask(double value, double held)
{
    m_asked = value;
    m_held = held;
    m_valid = true;
}

double AskedValue::after(double holding) const
{
    // A NaN held compares unequal to itself: such a value is simply kept.
    return m_valid && holding == m_held ? m_asked : holding;
}
