#include "KitDesignerWidget.h"

#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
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
    return QStringLiteral("Quorvane Kit");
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
    // The control itself, drawn by the kit as a form shows it, in the square
    // of the widget box's icons; a long control keeps its proportions.
    if (m_icon.isNull()) {
        const std::unique_ptr<QWidget> control = sample();
        // Shown, though never on the screen: a control takes some of its
        // pictures when it is first shown.
        control->setAttribute(Qt::WA_DontShowOnScreen);
        control->show();
        const QPixmap drawn = control->grab();
        for (const int side : {16, 22, 32, 64}) {
            QPixmap square(side, side);
            square.fill(Qt::transparent);
            const QPixmap scaled = drawn.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&square);
            painter.drawPixmap((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
            painter.end();
            m_icon.addPixmap(square);
        }
    }
    return m_icon;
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

std::unique_ptr<QWidget> KitDesignerWidget::sample() const
{
    std::unique_ptr<QWidget> control(m_control.create(nullptr));
    if (!m_control.textProperty.isEmpty())
        control->setProperty(m_control.textProperty.toLatin1().constData(), m_control.text);
    if (auto *comboBox = qobject_cast<QComboBox *>(control.get()))
        comboBox->addItems(m_control.rows);
    control->resize(control->sizeHint());
    return control;
}

QString KitDesignerWidget::domXml() const
{
    // The object name Designer gives the first one placed: the class name, lower-case first.
    QString objectName = m_control.className;
    objectName[0] = objectName[0].toLower();
    // Placed, the control starts at the size it asks for with its first text.
    const QSize size = sample()->sizeHint();
    QString text;
    if (!m_control.textProperty.isEmpty())
        text = QStringLiteral("  <property name=\"%1\">\n   <string>%2</string>\n  </property>\n")
                   .arg(m_control.textProperty, m_control.text.toHtmlEscaped());
    // First rows are the combo box's own, as Designer's "Edit Items" writes them.
    for (const QString &row : m_control.rows)
        text += QStringLiteral("  <item>\n   <property name=\"text\">\n    <string>%1</string>\n   </property>\n  </item>\n")
                    .arg(row.toHtmlEscaped());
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
