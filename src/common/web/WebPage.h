#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;
class QTimer;
class QWebEngineView;

// A web page shown inside a window.  Every page of the program that shows a
// web address (catalogues, announcements, campaigns, payment pages) holds one
// of these and calls open():
//
//   auto *web = new WebPage(this);
//   web->open(address);          // again to go elsewhere, reload() to refresh
//
// The page is drawn by Qt WebEngine, started the first time a page opens
// inside the program.  When the address does not answer (refused, unknown
// host, no network, or nothing within loadTimeout()) the page says so in
// plain words, with a button to try again, instead of showing an empty or
// half-drawn page.  In system-browser mode (the program-wide default comes
// from the settings, see setDefaultMode) the address goes to the user's
// browser through WebBrowserOpen and the page only says where it went.
//
// While a page is navigating, floating-point exceptions are held, so that
// nothing the browser does raises one in the program.
class WebPage : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Embedded, SystemBrowser };

    explicit WebPage(QWidget *parent = nullptr);
    ~WebPage() override;

    // Call before the application object exists, in every program that may
    // show a page: lets WebEngine share the GUI's graphics context and, for a
    // process running as root (where Chromium refuses its sandbox), turns
    // the sandbox off unless QTWEBENGINE_DISABLE_SANDBOX says otherwise.
    static void prepareProcess();

    // Where pages created from now on open their addresses.
    static void setDefaultMode(Mode mode);
    static Mode defaultMode();
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    // How long an address may stay silent before the page gives up (ms).
    void setLoadTimeout(int milliseconds);
    int loadTimeout() const { return m_timeoutMs; }

    // Opens an address (read by webAddress()).  False, with a message in the
    // page, when the address is empty or unreadable, or when the system
    // browser does not take it; otherwise true and the outcome follows
    // through finished().
    bool open(const QString &address);
    // Opens the last address again.
    void reload();

    // The address last opened, valid or not.
    QUrl address() const { return m_url; }
    // The title of the page shown; empty while nothing is shown.
    QString title() const;
    bool isLoading() const { return m_loading; }
    // The message shown in place of the page; empty while the page itself
    // shows.
    QString message() const;

signals:
    // The page has loaded (true) or has not come (false, the message shows).
    void finished(bool ok);

private:
    QWebEngineView *view();
    void showMessage(const QString &text, bool canRetry);
    void loadSucceeded();
    void loadFailed(const QString &reason);
    void timedOut();

    Mode m_mode;
    int m_timeoutMs = 30000;
    QUrl m_url;
    bool m_loading = false;
    QStackedLayout *m_stack;
    QWidget *m_messagePanel;
    QLabel *m_messageText;
    QPushButton *m_retry;
    QWebEngineView *m_view = nullptr;
    QTimer *m_timer;
};
