#include "network/QtPageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QtPageFetch::QtPageFetch()
    : m_manager(std::make_unique<QNetworkAccessManager>())
{
}

QtPageFetch::~QtPageFetch()
{
    drop();
}

void QtPageFetch::Get(const QUrl &url, Handlers handlers)
{
    drop();
    QNetworkRequest request(url);
    // Redirections are followed by the page loader, not by Qt: each is looked
    // at and counted, and a chain ends after its limit with the loader's own
    // message. Qt's own following was seen to ask for each step again and
    // again from servers that close the connection, and to end a loop as an
    // unknown error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The newest version is what the site says now, not what a cache kept.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "text/html, */*;q=0.1");

    QNetworkReply *reply = m_manager->get(request);
    m_reply = reply;
    m_scope = std::make_unique<QObject>();
    QObject *scope = m_scope.get();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, scope, [reply, announced = handlers.announced] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        announced(length.isValid() ? length.toLongLong() : -1);
    });
    QObject::connect(reply, &QIODevice::readyRead, scope,
                     [reply, received = handlers.received] { received(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, scope, [this, reply, finished = handlers.finished] {
        Answer answer;
        answer.error = reply->error();
        answer.errorString = reply->errorString();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answer.hasStatus = status.isValid();
        answer.status = status.toInt();
        answer.hasLocation = reply->hasRawHeader("Location");
        answer.location = reply->rawHeader("Location");
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.url = reply->url();
        const QByteArray rest = reply->readAll();
        // The request is over before the handler runs, which may start the next.
        drop();
        finished(rest, answer);
    });
}

void QtPageFetch::Abort()
{
    drop();
}

bool QtPageFetch::Busy() const
{
    return !m_reply.isNull();
}

void QtPageFetch::drop()
{
    // Aborting raises finished() at once: nothing of this request may reach
    // the handlers any more, so their connections go first.
    m_scope.reset();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}
