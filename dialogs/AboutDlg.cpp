#include "dialogs/AboutDlg.h"

#include "kit/ActionLabel.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/KitText.h"
#include "kit/OpenerWindow.h"
#include "kit/Pictures.h"
#include "kit/UiService.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextDragBlocker.h"
#include "shell/App.h"
#include "shell/ZizavBasic.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The address line's design place; a second line grows it upward, into the
// room between the picture and the version line.
constexpr QRect kLocalIPPlace(20, 155, 302, 20);
// The design's width of the box.
constexpr int kDesignWidth = 342;

using KitScale::scaled;

template <class Label = QLabel, class... Role>
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, Role... role)
{
    auto *label = new Label(text, parent, role...);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void makeLink(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    KitColours::applyTo(label, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    // The pointing finger while the pointer is over the link.
    label->setCursor(Qt::PointingHandCursor);
}

// Gives `control` its design place and, where the design gives one, its
// text size, both at the desktop's font.
void placeAt(QWidget *control, const QRect &design, int textSize = 0)
{
    control->setGeometry(scaled(design));
    if (textSize > 0) {
        QFont font = control->font();
        KitText::applyFontSize(font, textSize);
        control->setFont(font);
    }
}

} // namespace

AboutDlg &AboutDlg::Instance()
{
    return singleInstance<AboutDlg>();
}

AboutDlg::AboutDlg(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setModal(true);
    setWindowTitle(QStringLiteral("À propos"));
    setFixedSize(scaled(kDesignWidth), scaled(527));

    PBOk = new DefaultPushButton(QStringLiteral("Ok"), this);
    PBOk->setObjectName(QStringLiteral("PBOk"));
    PBOk->setDefault(true);

    STCopyright = makeLabel(this, "STCopyright", QStringLiteral("Sans_titre"));
    STVersion = makeLabel(this, "STVersion", QStringLiteral("Sans_titre"));
    STLocalIP = makeLabel(this, "STLocalIP", QStringLiteral("Sans_titre"));

    ImageWell1 = new QLabel(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    // The picture keeps its pixels, centred in its grown place.
    ImageWell1->setAlignment(Qt::AlignCenter);
    if (const QPixmap *icon = Pictures::Icon128())
        ImageWell1->setPixmap(*icon);
    // The program's icon: a reader hears whose it is.
    ImageWell1->setAccessibleName(QLatin1String(App::ProductName));

    STUpdate = makeLabel(this, "STUpdate", QStringLiteral("Pour les mises à jour visiter le site:"));
    STURL = makeLabel<ActionLabel>(this, "STURL", QStringLiteral("Maravell"), QAccessible::Link);
    makeLink(STURL);

    EFAbout = new QPlainTextEdit(this);
    EFAbout->setObjectName(QStringLiteral("EFAbout"));
    TextDragBlocker::install(EFAbout);
    EFAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EFAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EFAbout->setTabChangesFocus(true);
    keepOwnColours();

    STemailTo = makeLabel(this, "STemailTo", QStringLiteral("Anregungen und Anmerkungen schreiben Sie bitte an:"));
    STmailName = makeLabel<ActionLabel>(this, "STmailName", QStringLiteral("Maravell"), QAccessible::Link);
    makeLink(STmailName);
    STSystem = makeLabel(this, "STSystem", QString());
    STSystemName = makeLabel(this, "STSystemName", QString());
    // Never given a text, they only hold their place: hidden, they look the
    // same, and a reader does not stop at two empty texts.
    STSystem->setVisible(false);
    STSystemName->setVisible(false);
    placeForFont();

    // Keyboard order, as the box is read: the text, the two links, Ok.
    KitTabOrder::chain({EFAbout, STURL, STmailName, PBOk});

    STURL->installEventFilter(this);
    STmailName->installEventFilter(this);
    // Tab reaches the links too, and Space, Return or Enter opens them.
    connect(static_cast<ActionLabel *>(STURL), &ActionLabel::Activated, this, [this] { STURL_MouseDown(0, 0); });
    connect(static_cast<ActionLabel *>(STmailName), &ActionLabel::Activated, this,
            [this] { STmailName_MouseDown(0, 0); });
    connect(PBOk, &QPushButton::clicked, this, &AboutDlg::PBOk_Action);
}

int AboutDlg::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    return exec();
}

void AboutDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        Event_Activate();
    FittedDialog::setVisible(visible);
}

void AboutDlg::Event_Open()
{
    // Built at its first use: the texts the language step gave are taken now.
    ZizavBasic::LabelAboutDlg(*this);
    Init();
}

void AboutDlg::Event_Activate()
{
    Init();
}

void AboutDlg::Init()
{
    relabel();
    fitToSettings();
}

void AboutDlg::relabel()
{
    STCopyright->setText(ZizavBasic::STCopyrightText);
    setWindowTitle(ZizavBasic::AboutDlgTitle + QStringLiteral("Quorvane") + QStringLiteral("..."));
    // Nothing beside the text names it: a reader hears it by the box's title,
    // in the language of this showing.
    EFAbout->setAccessibleName(windowTitle());
    STVersion->setText(ZizavBasic::STVersionText + App::LongVersion());
    STUpdate->setText(ZizavBasic::STUpdateText);
    EFAbout->setPlainText(ZizavBasic::AboutStr);
}

void AboutDlg::placeForFont()
{
    placeAt(PBOk, QRect(131, 487, 80, 20), 11);
    placeAt(STCopyright, QRect(20, 200, 302, 20), 11);
    placeAt(STVersion, QRect(20, 178, 302, 20), 11);
    placeAt(STLocalIP, kLocalIPPlace, 11);
    placeAt(ImageWell1, QRect(107, 15, 128, 128));
    placeAt(STUpdate, QRect(41, 335, 260, 20), 11);
    placeAt(STURL, QRect(41, 357, 260, 20), 11);
    placeAt(EFAbout, QRect(20, 234, 302, 89), 11);
    placeAt(STemailTo, QRect(20, 376, 302, 20), 11);
    placeAt(STmailName, QRect(41, 395, 260, 20), 11);
    placeAt(STSystem, QRect(28, 419, 294, 20), 12);
    placeAt(STSystemName, QRect(20, 440, 302, 20), 12);
}

void AboutDlg::keepOwnColours()
{
    // Black on mint, whatever the desktop's scheme: a dark scheme would
    // otherwise give the panel a dark base under its black text.
    KitColours::keepOwn(EFAbout, {{QPalette::Base, QColor(0xCB, 0xFC, 0xEA)}, {QPalette::Text, QColor(0, 0, 0)}});
}

void AboutDlg::fitToSettings()
{
    placeForFont();
    keepOwnColours();
    ZizavBasic::FitStandardHeights();
    // An IPv6 address (up to 39 characters) does not fit beside the caption
    // in any language: it takes a line of its own, and the label the height
    // of both lines.
    const QFontMetrics addressMetrics = STLocalIP->fontMetrics();
    const QRect addressPlace = scaled(kLocalIPPlace);
    STLocalIP->setText(AddressLine(ZizavBasic::STLocalIPText + QStringLiteral(":"), App::Instance().IPAdress,
                                   addressMetrics, addressPlace.width()));
    const int lines = int(STLocalIP->text().count(u'\n')) + 1;
    const int height = std::max(addressPlace.height(), lines * addressMetrics.lineSpacing());
    STLocalIP->setGeometry(addressPlace.x(), addressPlace.bottom() + 1 - height, addressPlace.width(), height);
    PBOk->resize(PBOk->width(), ZizavBasic::PBHeight > 0 ? ZizavBasic::PBHeight : PBOk->height());
    STemailTo->setVisible(true);
    STmailName->setVisible(true);
    STemailTo->setEnabled(true);
    STmailName->setEnabled(true);
    STemailTo->move(STemailTo->x(), STURL->y() + scaled(20));
    STmailName->move(STmailName->x(), STemailTo->y() + scaled(18));
    STSystem->move(STSystem->x(), STmailName->y() + STmailName->height() + scaled(5));
    STSystemName->move(STSystemName->x(), STSystem->y() + STSystem->height() + scaled(5));
    // Both links show the same name: a reader hears each with what it is for,
    // as the caption above it tells a sighted user.
    STURL->setAccessibleName(LinkName(STURL->text(), STUpdate->text(), ZizavBasic::Langage));
    STmailName->setAccessibleName(LinkName(STmailName->text(), STemailTo->text(), ZizavBasic::Langage));
    PBOk->move(PBOk->x(), STSystemName->y() + scaled(32));
    // On a screen too small for the box it scrolls, its Ok button included.
    DialogFit::setFixedContentSize(this, QSize(scaled(kDesignWidth), PBOk->y() + PBOk->height() + scaled(20)));
}

QString AboutDlg::AddressLine(const QString &caption, const QString &address, const QFontMetrics &metrics,
                              int width)
{
    const QString line = caption + address;
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    return caption + u'\n' + address;
}

QString AboutDlg::LinkName(const QString &link, const QString &caption, int language)
{
    QString purpose = caption.trimmed();
    while (purpose.endsWith(u':'))
        purpose = purpose.chopped(1).trimmed();
    if (purpose.isEmpty())
        return link;
    // Read on after the name, the caption's first word loses its capital,
    // except in German, where a noun keeps it.
    if (language != 2)
        purpose[0] = purpose.at(0).toLower();
    return link + QStringLiteral(", ") + purpose;
}

bool AboutDlg::STURL_MouseDown(int, int)
{
    ZizavBasic::ShowAddress(ZizavBasic::TessikSiteURL);
    return false;
}

bool AboutDlg::STmailName_MouseDown(int, int)
{
    ZizavBasic::ShowAddress(ZizavBasic::TessikSiteMail);
    return false;
}

void AboutDlg::PBOk_Action()
{
    hide();
}

bool AboutDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == STURL)
            return STURL_MouseDown(at.x(), at.y());
        if (watched == STmailName)
            return STmailName_MouseDown(at.x(), at.y());
    }
    return FittedDialog::eventFilter(watched, event);
}
