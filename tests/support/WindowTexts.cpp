#include "WindowTexts.h"

#include "support/TextInk.h"
#include "kit/RoundButton.h"
#include "shell/ZizavBasic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTimer>

namespace WindowTexts {

namespace {

// Texts that are not held to their control's room, each for its reason.
bool excludedItself(const QWidget *widget)
{
    // The log's lines and the typed fields: text that grows without bound
    // scrolls inside its control by design, and the log's newest line is
    // held in view by its own test.
    if (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QLineEdit *>(widget))
        return true;
    // The update dialog's page view shows a web page, which scrolls.
    if (qobject_cast<const QTextEdit *>(widget))
        return true;
    // The knob's angle label has a fixed size too small for every angle.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (const auto *knob = qobject_cast<const RoundButton *>(w); knob && widget == knob->STDegre())
            return true;
    }
    return false;
}

// A control is left out with everything inside it (a view's viewport, say).
bool excluded(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (excludedItself(w))
            return true;
    }
    return false;
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

// The room a control gives its text: where its style lays the text out.
QRect roomOf(const QWidget *widget)
{
    const QStyle *style = widget->style();
    // A label draws on all of itself but its frame; its margins only say
    // where the text starts.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const int frame = label->frameWidth();
        return label->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        const QStyleOptionButton option = buttonOption(button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        const QStyleOptionButton option = buttonOption(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget);
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
        const QStyleOptionButton option = buttonOption(radio);
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget);
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, widget);
    }
    // The kit's painted text controls draw on their whole surface.
    return widget->rect();
}

} // namespace

QString nameOf(const QWidget *widget)
{
    QString name = widget->objectName();
    for (const QWidget *w = widget->parentWidget(); w && name.isEmpty(); w = w->parentWidget())
        name = w->objectName().isEmpty() ? QString() : w->objectName() + QStringLiteral("/?");
    return QLatin1String(widget->metaObject()->className()) + u' ' + name;
}

// The texts of one control, as it draws them now, that are not whole in its room.
QStringList clippedTextsOf(QWidget *widget)
{
    QStringList faults;
    const QRect room = roomOf(widget);
    for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(widget)) {
        const QRect ink = TextInk::inkOf(drawn);
        if (ink.isEmpty() || room.contains(ink))
            continue;
        faults << QStringLiteral("%1: \"%2\" inks %3,%4 %5x%6 in room %7,%8 %9x%10")
                      .arg(nameOf(widget), drawn.text)
                      .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                      .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
    }
    // A wrapped label must be tall enough for all its lines, also those it leaves undrawn.
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->wordWrap()
        && label->heightForWidth(label->width()) > label->height()) {
        faults << QStringLiteral("%1: \"%2\" needs %3 rows wrapped, has %4")
                      .arg(nameOf(widget), label->text())
                      .arg(label->heightForWidth(label->width()))
                      .arg(label->height());
    }
    return faults;
}

// Every visible text of the window that its control cuts.
QStringList clippedTexts(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->isWindow() || excluded(widget))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Any row may be the one shown; trying each is no choice of the user's.
            const QSignalBlocker quiet(combo);
            const int shown = combo->currentIndex();
            for (int row = 0; row < combo->count(); ++row) {
                combo->setCurrentIndex(row);
                faults << clippedTextsOf(combo);
            }
            combo->setCurrentIndex(shown);
            continue;
        }
        faults << clippedTextsOf(widget);
    }
    return faults;
}

void applyLanguage(int language)
{
    ZizavBasic::Langage = language;
    ZizavBasic::SetLangage();
}

// Runs the dialog as `start` does and calls `look` once it is up; false
// when it never came up (it is hidden after ten seconds at most).
bool whileShown(QDialog &dialog, const std::function<void()> &start, const std::function<void()> &look)
{
    bool looked = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible())
            return;
        poll.stop();
        looked = true;
        look();
        dialog.hide();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog] { dialog.hide(); });
    watchdog.start(10000);
    poll.start();
    start();
    return looked;
}

} // namespace WindowTexts
