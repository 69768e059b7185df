/*
 * Serves HTTP on an ephemeral loopback port. Each connection's socket is parented to the site, and
 * its bytes build up in m_pending until a blank line ends the request head. The path then goes
 * into requests and the requested signal, and the page found for it is answered, ignored, held or
 * hung up on according to its behaviour.
 */
#include "LoopbackSite.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

namespace {

// A head that grows past 64 KiB without a blank line aborts the connection.
constexpr qsizetype kMaxRequestHead = 64 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LoopbackSite::LoopbackSite()
    : m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, which root() then reports.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("LoopbackSite: cannot listen on 127.0.0.1");
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackSite::onConnection);
}

LoopbackSite::~LoopbackSite() = default;

QString LoopbackSite::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

QString LoopbackSite::url(const QString &path) const
{
    return root() + path;
}

void LoopbackSite::setPage(const QString &path, const Page &page)
{
    m_pages.insert(path, page);
}

LoopbackSite::Page LoopbackSite::htmlPage(const QByteArray &titleElementText, const QByteArray &body, int status)
{
    Page page;
    page.status = status;
    page.body = "<html><head><title>" + titleElementText + "</title></head><body>" + body + "</body></html>";
    return page;
}

LoopbackSite::Page LoopbackSite::redirect(const QByteArray &location, int status)
{
    Page page;
    page.status = status;
    page.headers.append({"Location", location});
    return page;
}

void LoopbackSite::release()
{
    // The held list is taken and emptied first; QPointer turns a socket that was destroyed
    // meanwhile into null, which the loop skips.
    const auto held = std::exchange(m_held, {});
    for (const auto &[socket, page] : held) {
        if (socket)
            answer(socket, page);
    }
}

// Listens briefly to learn a port the system handed out, then closes it.
quint16 LoopbackSite::deadPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("LoopbackSite: cannot listen on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LoopbackSite::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops the socket's partial request when the socket goes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

void LoopbackSite::onData(QTcpSocket *socket)
{
    QByteArray &head = m_pending[socket];
    head += socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxRequestHead)
            socket->abort();
        return;
    }
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // "GET /notes HTTP/1.1" split on spaces gives "/notes"; a request line without a second field
    // gives an empty path.
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    // Bytes after the blank line, such as a request body, are dropped with the rest of the head.
    head.clear();
    requests.append(path);
    emit requested(path);

    // Paths missing from the table get a generated 404 page.
    const Page page = m_pages.value(path, htmlPage("404 Not Found", "<h1>Not Found</h1>", 404));
    switch (page.behaviour) {
    case Behaviour::Answer: answer(socket, page); break;
    case Behaviour::Silent: break;
    case Behaviour::Hold: m_held.append({QPointer<QTcpSocket>(socket), page}); break;
    case Behaviour::HangUp: socket->disconnectFromHost(); break;
    }
}

void LoopbackSite::answer(QTcpSocket *socket, const Page &page)
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reason(page.status) + "\r\n";
    reply += "Content-Type: " + page.contentType + "\r\n";
    // Without Content-Length, only the closed connection tells the client where the body ends.
    if (page.sendLength)
        reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    for (const auto &[name, value] : page.headers)
        reply += name + ": " + value + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += page.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
