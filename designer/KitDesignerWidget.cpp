#include "KitDesignerWidget.h"

#include <QIcon>
#include <QWidget>

#include <memory>

KitDesignerWidget::KitDesignerWidget(const Control &control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
}

QString KitDesignerWidget::name() const
{
    return m_control.className;
}

QString KitDesignerWidget::group() const
{
    return m_control.group;
}

QString KitDesignerWidget::toolTip() const
{
    return m_control.toolTip;
}

QString KitDesignerWidget::whatsThis() const
{
    return m_control.toolTip;
}

QString KitDesignerWidget::includeFile() const
{
    return m_control.includeFile;
}

QIcon KitDesignerWidget::icon() const
{
    return {};
}

bool KitDesignerWidget::isContainer() const
{
    return false;
}

QWidget *KitDesignerWidget::createWidget(QWidget *parent)
{
    return m_control.create(parent);
}

bool KitDesignerWidget::isInitialized() const
{
    return m_initialized;
}

void KitDesignerWidget::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    m_initialized = true;
}

QString KitDesignerWidget::domXml() const
{
    // The object name Designer gives the first one placed: the class name, lower-case first.
    QString objectName = m_control.className;
    objectName[0] = objectName[0].toLower();
    // Placed, the control starts at the size it asks for with its first text.
    const std::unique_ptr<QWidget> sample(m_control.create(nullptr));
    if (!m_control.textProperty.isEmpty())
        sample->setProperty(m_control.textProperty.toLatin1().constData(), m_control.text);
    const QSize size = sample->sizeHint();
    QString text;
    if (!m_control.textProperty.isEmpty())
        text = QStringLiteral("  <property name=\"%1\">\n   <string>%2</string>\n  </property>\n")
                   .arg(m_control.textProperty, m_control.text.toHtmlEscaped());
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          "%5"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_control.className, objectName)
        .arg(size.width())
        .arg(size.height())
        .arg(text);
}
