#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small web site on 127.0.0.1 for tests: answers GET requests from a table
// of pages, records the paths asked for, and can also keep silent, hold an
// answer back until told, or hang up without answering. Nothing leaves the
// machine. Paths not in the table get a 404 page titled "404 Not Found".
class LoopbackSite : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour { Answer, Silent, Hold, HangUp };

    struct Page {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a length the end of the connection ends the page.
        bool sendLength = true;
        Behaviour behaviour = Behaviour::Answer;
    };

    LoopbackSite();
    ~LoopbackSite() override;

    // "http://127.0.0.1:<port>", no trailing "/".
    QString root() const;
    QString url(const QString &path) const;

    void setPage(const QString &path, const Page &page);
    // A page with the given title element text (written as is) and body.
    static Page htmlPage(const QByteArray &titleElementText, const QByteArray &body = "<p>Release notes</p>",
                         int status = 200);
    static Page redirect(const QByteArray &location, int status = 302);

    // Sends every held answer.
    void release();

    // A port on 127.0.0.1 where nothing listens.
    static quint16 deadPort();

    QStringList requests;

signals:
    void requested(const QString &path);

private:
    void onConnection();
    void onData(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Page &page);

    QTcpServer *m_server = nullptr;
    QHash<QString, Page> m_pages;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<QPair<QPointer<QTcpSocket>, Page>> m_held;
};
