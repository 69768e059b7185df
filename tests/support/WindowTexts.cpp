#include "WindowTexts.h"

#include "support/TextInk.h"
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "shell/App.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"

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
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace WindowTexts {

namespace {

// Texts that are not held to their control's room, each for its reason.
bool excludedItself(const QWidget *widget)
{
    // The log's lines: text that grows without bound scrolls inside its
    // control by design, and the log's newest line is held in view by its own
    // test. The typed fields are held to their value's room below.
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return true;
    // The update dialog's page view shows a web page, which scrolls.
    if (qobject_cast<const QTextEdit *>(widget))
        return true;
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

// A field's value shown in part reads as another value ("6.14" cut to "5.14"):
// the text it holds must fit the room its style gives the text. (A text a
// little wider than the line edit's own margins allow is shifted into that
// room, its ink whole.)
QStringList clippedFieldText(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins());
    const QFontMetrics metrics(field->font());
    const int width = metrics.horizontalAdvance(field->text());
    if (width <= room.width() && metrics.height() <= room.height())
        return {};
    return {QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                .arg(nameOf(field), field->text())
                .arg(width).arg(metrics.height())
                .arg(room.width()).arg(room.height())};
}

// The texts of one control, as it draws them now, that are not whole in its room.
QStringList clippedTextsOf(QWidget *widget)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return clippedFieldText(field);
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

bool visitEveryWindow(const std::function<void(QWidget *, const QString &)> &look)
{
    const auto visit = [&look](QWidget *window, const QString &name) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("%s was never exposed", qPrintable(name));
        look(window, name);
        window->hide();
        return !QTest::currentTestFailed();
    };
    if (!visit(&MW::Instance(), QStringLiteral("MW")))
        return true;
    for (QDialog *dialog : std::initializer_list<QDialog *>{&PrefsDlg::Instance(), &AboutDlg::Instance()}) {
        if (!visit(dialog, QLatin1String(dialog->metaObject()->className())))
            return true;
    }
    // The date dialog sets the date texts that the year-or-month dialog reads.
    DlgDate &date = DlgDate::Instance();
    date.SetTotalSeconds(3'400'000'000.0);
    if (!visit(&date, QStringLiteral("DlgDate")))
        return true;
    for (int mode : {0, 1}) {
        DlgAskDate &ask = DlgAskDate::Instance();
        ask.SetChoix(mode);
        ask.SetYear(2010);
        ask.SetMonth(3);
        if (!visit(&ask, QStringLiteral("DlgAskDate-%1").arg(mode)))
            return true;
    }

    // The update dialog in each of its layouts, with versions as the site gives them.
    UpdateDlg &update = UpdateDlg::Instance();
    const auto complete = [&update](bool versionFound, const QString &version) {
        update.NoError = true;
        update.VersionFound = versionFound;
        update.LastVersion = version;
        update.HTMLViewer1_DocumentComplete(update.WebAdress);
    };
    return whileShown(update, [] { UpdateModule::CheckUpdate(true); }, [&] {
        // The waiting text blinks: it is looked at while shown.
        update.STProgramIsUpdate->setVisible(true);
        look(&update, QStringLiteral("UpdateDlg-waiting"));
        if (QTest::currentTestFailed())
            return;
        complete(true, QStringLiteral("%1.0.0").arg(App::MajorVersion() + 1));
        look(&update, QStringLiteral("UpdateDlg-offer"));
        if (QTest::currentTestFailed())
            return;
        complete(true, QStringLiteral("0.9.9"));
        look(&update, QStringLiteral("UpdateDlg-uptodate"));
        if (QTest::currentTestFailed())
            return;
        complete(false, QString());
        look(&update, QStringLiteral("UpdateDlg-address"));
    });
}

} // namespace WindowTexts
