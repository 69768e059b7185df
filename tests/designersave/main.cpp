// Saves a form as Qt Designer's File > Save does: Designer's own form editor,
// with the kit's plugin loaded as Designer loads it, opens the form, takes the
// changes given (as typed into its property editor) and writes what
// QDesignerFormWindowInterface::contents() gives. The form tests compile what
// it writes with uic and load it with QUiLoader.
//
//   designer_save <plugin folder> <form> <saved form> [<object> <property> <text>]...
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4 || (arguments.size() - 4) % 3 != 0) {
        err << "usage: designer_save <plugin folder> <form> <saved form> [<object> <property> <text>]...\n";
        return 2;
    }
    // Designer looks for its plugins in designer/ below each library path.
    QCoreApplication::addLibraryPath(arguments.at(1));

    // The parts Designer's own window is made of, as it makes them.
    // They go before the application does, as Designer's window does.
    QObject designer;
    QWidget panels;
    QDesignerFormEditorInterface *core = QDesignerComponents::createFormEditor(&designer);
    core->setPropertyEditor(QDesignerComponents::createPropertyEditor(core, &panels));
    new QDesignerIntegration(core, &designer);
    QDesignerComponents::initializePlugins(core);
    core->setWidgetBox(QDesignerComponents::createWidgetBox(core, &panels));
    QDesignerComponents::createTaskMenu(core, &designer);

    QFile form(arguments.at(2));
    if (!form.open(QIODevice::ReadOnly)) {
        err << "cannot read " << form.fileName() << '\n';
        return 1;
    }
    QDesignerFormWindowInterface *window = core->formWindowManager()->createFormWindow(&panels);
    core->formWindowManager()->setActiveFormWindow(window);
    window->setFileName(arguments.at(3));
    QString error;
    if (!window->setContents(&form, &error)) {
        err << "Designer cannot open " << form.fileName() << ": " << error << '\n';
        return 1;
    }
    for (int i = 4; i < arguments.size(); i += 3) {
        auto *widget = window->mainContainer()->findChild<QWidget *>(arguments.at(i));
        if (!widget) {
            err << "the form has no " << arguments.at(i) << '\n';
            return 1;
        }
        window->cursor()->setWidgetProperty(widget, arguments.at(i + 1), arguments.at(i + 2));
    }

    QFile saved(arguments.at(3));
    if (!saved.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "cannot write " << saved.fileName() << '\n';
        return 1;
    }
    saved.write(window->contents().toUtf8());
    return 0;
}
