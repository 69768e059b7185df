#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>

// One control of the kit as Designer's widget box shows it: its class, its
// header, and how a new one is made ready to be placed on a form. Every
// control stands in the kit's one group, as Qt's own widgets stand in a few.
class KitDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Control {
        QString className;
        QString includeFile;
        QString toolTip;
        // The string property that gives a placed control its first text
        // (none when empty), and that text.
        QString textProperty;
        QString text;
        // The first rows of a placed popup, as the combo box's own rows.
        QStringList rows;
        // A new control, as any program makes it.
        std::function<QWidget *(QWidget *parent)> create;
    };

    KitDesignerWidget(const Control &control, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    // A new control with its first text or rows, at the size it asks for.
    std::unique_ptr<QWidget> sample() const;

    Control m_control;
    bool m_initialized = false;
    mutable QIcon m_icon;
};
