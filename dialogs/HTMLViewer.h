#pragma once

#include <QTextBrowser>

class PageLoader;

// A web view for short pages such as release notes: the page comes from our
// own loader (http and https only, size cap, deadline) and is shown as rich
// text. Nothing else is ever fetched: images, style sheets and every other
// resource a page names stay empty, local files included, and links are not
// followed. Scripts are never run.
class HTMLViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HTMLViewer(QWidget *parent = nullptr);

    // Empties the view and loads the page; the events tell how it went.
    void LoadURL(const QString &address);
    // Ends the load in progress and empties the view; the view stays usable.
    void Close();

    PageLoader *Loader() const { return m_loader; }

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    void DocumentComplete(const QString &address);
    void Error(int code, const QString &message);
    void TitleChanged(const QString &title);

private:
    void showPage(const QString &address, const QString &html);

    PageLoader *m_loader = nullptr;
};
