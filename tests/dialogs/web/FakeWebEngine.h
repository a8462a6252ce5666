#pragma once

#include <vxwidgets/dialogs/web/IVeskWebEngine.h>

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace Test {

class FakeWebEngineFactory;

/// An engine that shows nothing and does what its test tells it: it notes the addresses it is sent to, and the test
/// plays the page's side through the client.
class FakeWebEngine : public IVeskWebEngine
{
public:
    FakeWebEngine(QWidget* inHost, IVeskWebEngineClient* inClient, FakeWebEngineFactory* inFactory);
    ~FakeWebEngine() override;

    QWidget* widget() override { return mWidget; }
    void navigate(const QUrl& inUrl) override { navigations << inUrl.toString(); }
    void readDocumentHtml(std::function<void(const QString&)> inDone) override
    {
        QTimer::singleShot(0, mWidget, [this, inDone] { inDone(html); });
    }

    /// A page that the user or a script opened: asks the client, and loads it as the engine would when allowed.
    bool follow(const QString& inUrl, bool inMainFrame = true);
    void finish(bool inSucceeded, const QString& inSource);

    IVeskWebEngineClient* client;
    QString html = QStringLiteral("<html><head></head><body></body></html>");
    QStringList navigations;

private:
    QPointer<QWidget> mWidget;
    FakeWebEngineFactory* mFactory;
};

/// Makes fake engines from the event loop, or holds the creation until complete() when asked to.
class FakeWebEngineFactory : public IVeskWebEngineFactory
{
public:
    VXErrorStatus createEngine(QWidget* inHost, const QString& inProfileFolder, IVeskWebEngineClient* inClient,
                               Done inDone) override
    {
        ++created;
        profileFolder = inProfileFolder;
        auto make = [this, host = QPointer<QWidget>(inHost), inClient, inDone] {
            if (failWith != kVXSuccess)
                inDone(failWith, nullptr);
            else
                inDone(kVXSuccess, std::make_unique<FakeWebEngine>(host, inClient, this));
        };
        if (holdCreation)
            mHeld.push_back(make);
        else
            QTimer::singleShot(0, make);
        return kVXSuccess;
    }

    /// Finishes the creations that were held.
    void complete()
    {
        for (const auto& make : std::exchange(mHeld, {}))
            make();
    }

    bool holdCreation = false;
    VXErrorStatus failWith = kVXSuccess;
    int created = 0;
    QString profileFolder;
    FakeWebEngine* engine = nullptr;

private:
    std::vector<std::function<void()>> mHeld;
};

inline FakeWebEngine::FakeWebEngine(QWidget* inHost, IVeskWebEngineClient* inClient, FakeWebEngineFactory* inFactory)
    : client(inClient)
    , mWidget(new QWidget(inHost))
    , mFactory(inFactory)
{
    mWidget->setObjectName(QStringLiteral("fakeEngineWidget"));
    mFactory->engine = this;
}

inline FakeWebEngine::~FakeWebEngine()
{
    if (mFactory->engine == this)
        mFactory->engine = nullptr;
    delete mWidget.data();
}

inline bool FakeWebEngine::follow(const QString& inUrl, bool inMainFrame)
{
    const bool allowed = client->navigationRequested(QUrl(inUrl), inMainFrame);
    if (allowed && inMainFrame)
        navigations << inUrl;
    return allowed;
}

inline void FakeWebEngine::finish(bool inSucceeded, const QString& inSource)
{
    client->navigationFinished(inSucceeded, QUrl(inSource));
}

} // namespace Test
