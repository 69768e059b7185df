#pragma once

#include <initializer_list>

class QWidget;

// The order in which Tab visits a window's controls, given once as a list:
// a window whose controls are created in another order than they are read
// sets the reading order here, and Shift+Tab runs it backwards.
namespace KitTabOrder {

// Tab goes from each widget of `order` to the next that takes the focus.
void chain(std::initializer_list<QWidget *> order);

} // namespace KitTabOrder
