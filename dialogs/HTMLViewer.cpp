#include "dialogs/HTMLViewer.h"

#include "dialogs/PageLoader.h"
#include "platform/TextDragBlocker.h"

#include <QImage>

HTMLViewer::HTMLViewer(QWidget *parent)
    : QTextBrowser(parent)
    , m_loader(new PageLoader(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    TextDragBlocker::install(this);
    connect(m_loader, &PageLoader::TitleChanged, this, &HTMLViewer::TitleChanged);
    connect(m_loader, &PageLoader::Error, this, &HTMLViewer::Error);
    connect(m_loader, &PageLoader::DocumentComplete, this, &HTMLViewer::showPage);
}

void HTMLViewer::LoadURL(const QString &address)
{
    clear();
    m_loader->Load(address);
}

void HTMLViewer::Close()
{
    m_loader->Stop();
    clear();
}

void HTMLViewer::showPage(const QString &address, const QString &html)
{
    setHtml(html);
    emit DocumentComplete(address);
}

QVariant HTMLViewer::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(name);
    // An empty answer would not do: the text document then reads local files
    // itself, and an empty image makes it load the image by its name. So every
    // resource gets a harmless stand-in: a transparent pixel, an empty style
    // sheet, no bytes.
    if (type == QTextDocument::ImageResource) {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        return pixel;
    }
    if (type == QTextDocument::StyleSheetResource)
        return QString();
    return QByteArray();
}
