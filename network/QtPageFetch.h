#pragma once

#include "dialogs/PageFetch.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// A page fetch through Qt's network access.
class QtPageFetch : public PageFetch
{
public:
    QtPageFetch();
    ~QtPageFetch() override;

    void Get(const QUrl &url, Handlers handlers) override;
    void Abort() override;
    bool Busy() const override;

private:
    // Lets the request go: nothing of it reaches the handlers any more.
    void drop();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    // The context of the handlers' connections to the request in progress.
    std::unique_ptr<QObject> m_scope;
};
