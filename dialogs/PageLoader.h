#pragma once

#include "dialogs/PageFetch.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <memory>
#include <optional>

class QTimer;

// Fetches one web page at a time for the update dialog's web view. Only http
// and https are spoken, also after a redirection, and never from https down
// to http; at most MaxRedirects redirections are followed. A page larger than
// the size cap or slower than the deadline ends in an error. A page the server
// answers with an error status (404 and the like) is still a page: it
// completes, as in a browser, so its title tells.
//
// Every event comes from the event loop, never from inside Load(), and a
// load that was stopped or replaced reports nothing more.
class PageLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaxBytes = 1024 * 1024;
    static constexpr int DefaultDeadlineMs = 60000;
    static constexpr int MaxRedirects = 5;
    // A title is a line of text, not a document: longer ones are cut.
    static constexpr int MaxTitleLength = 256;
    // A message of a failed load is one line of a message box.
    static constexpr int MaxMessageLength = 200;

    // Error numbers of our own refusals, below zero so that they never meet
    // the network's own numbers (QNetworkReply::NetworkError), which failures keep.
    // NoNetworkModule: the program's network module is missing, so no page can come.
    enum RefusalCode {
        SchemeRefused = -1,
        RedirectRefused = -2,
        PageTooLarge = -3,
        DeadlinePassed = -4,
        NoNetworkModule = -5
    };

    explicit PageLoader(QObject *parent = nullptr);
    ~PageLoader() override;

    // Starts loading the address, ending any load in progress first.
    void Load(const QString &address);
    // Ends the load in progress; it reports nothing more.
    void Stop();
    // The load in progress goes on without its deadline: its caller has
    // taken the waiting over (it asks the user whether to go on). The next
    // load has its deadline again.
    void StopDeadline();
    bool IsLoading() const;

    qint64 MaxBytes() const { return m_maxBytes; }
    void SetMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    int DeadlineMs() const { return m_deadlineMs; }
    void SetDeadlineMs(int milliseconds) { m_deadlineMs = milliseconds; }

    // The text of the page's <title> element, entities decoded, white space
    // run together and trimmed, at most MaxTitleLength characters; nothing
    // when the page has no title element.
    static std::optional<QString> TitleOf(QStringView html);
    // Character references (&amp;, &#65;, &#x41; and the common named ones);
    // a reference that names no character becomes U+FFFD, an unknown name stays.
    static QString DecodeEntities(QStringView text);
    // The page's bytes as text: the charset of the Content-Type header, else
    // the page's own <meta> declaration, else UTF-8.
    static QString DecodePage(const QByteArray &data, const QByteArray &contentType);
    static bool IsWebAddress(const QUrl &url);
    // The text cut to at most maxLength characters, without an ellipsis: a
    // character is never split, and a cut text never ends in a blank. A text
    // that fits is kept as it is.
    static QString CutText(QStringView text, qsizetype maxLength);
    // The pattern with its markers %1 to %9 filled in one pass: the first
    // ones by the outside texts (addresses, titles, what the network said),
    // the next ones by the program's own texts; a marker beyond both stays as
    // written. The outside texts lose their direction controls, so that they
    // cannot turn the words around them, and are cut as CutText cuts, so that
    // the whole keeps within maxLength characters: a text shorter than its
    // fair share of the room stays whole and leaves the rest to the longer
    // ones. The pattern and the program's own texts are never cut, so a
    // message always keeps its own words, its end included.
    static QString FillIn(QStringView pattern, const QStringList &outside, const QStringList &own,
                          qsizetype maxLength);

signals:
    // Raised before DocumentComplete, for a page that has a title element.
    void TitleChanged(const QString &title);
    // The page arrived whole; address is where it was finally found.
    void DocumentComplete(const QString &address, const QString &html);
    void Error(int code, const QString &message);

private:
    void onReadyRead(const QByteArray &part);
    void onMetaData(qint64 length);
    void request(const QUrl &url);
    void followRedirect(const QByteArray &location);
    void onFinished(const QByteArray &rest, const PageFetch::Answer &answer);
    void fail(int code, const QString &message);
    void failLater(int code, const QString &message);
    void failTooLarge();
    void release();
    void dropReply();

    // Made at the first load, when the network module comes.
    std::unique_ptr<PageFetch> m_fetch;
    QTimer *m_deadline = nullptr;
    QString m_address;
    // Where the page is being fetched from now, after the redirections so far.
    QUrl m_current;
    QByteArray m_data;
    int m_redirects = 0;
    qint64 m_maxBytes = DefaultMaxBytes;
    int m_deadlineMs = DefaultDeadlineMs;
    // Tells a queued refusal whether its load is still the current one.
    quint64 m_generation = 0;
};
