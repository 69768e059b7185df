#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// One HTTP GET for PageLoader, redirections not followed: the part of loading
// a page that needs the network library, which the network module brings at
// first use. PageLoader keeps every rule (addresses, redirections, size cap,
// deadline); a fetch only carries the request and the answer.
class PageFetch
{
public:
    // What came back once the request ended.
    struct Answer
    {
        // The network's error number (QNetworkReply::NetworkError), 0 for none.
        int error = 0;
        QString errorString;
        // Whether the answer carried an HTTP status, and which.
        bool hasStatus = false;
        int status = 0;
        bool hasLocation = false;
        QByteArray location;
        QByteArray contentType;
        // Where the answer came from.
        QUrl url;
    };
    struct Handlers
    {
        // The length the server announced, once its headers came; -1 when none.
        std::function<void(qint64 length)> announced;
        // Every part of the body as it comes.
        std::function<void(const QByteArray &part)> received;
        // The rest of the body, then the answer.
        std::function<void(const QByteArray &rest, const Answer &answer)> finished;
    };

    virtual ~PageFetch() = default;
    // Starts the request, ending the one in progress; no handler runs from
    // inside Get(), and the ended request reports nothing more.
    virtual void Get(const QUrl &url, Handlers handlers) = 0;
    // Ends the request in progress; it reports nothing more.
    virtual void Abort() = 0;
    virtual bool Busy() const = 0;
};
