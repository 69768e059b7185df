// The reference program whose start the benchmark times beside Quorvane's.
#include "ReferenceWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.show();
    return QApplication::exec();
}
