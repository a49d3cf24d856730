/*
 * A widget that stacks a message panel and a lazily created QWebEngineView and switches between
 * them. open() normalises the address, then either hands it to the system browser or starts an
 * embedded load with a single-shot timer. m_loading is true only while one embedded navigation is
 * pending; whichever of the view's load signal or the timer comes first ends it, and the other is
 * then ignored. loadSucceeded, loadFailed and timedOut each clear the flag, choose which stack
 * page shows and emit finished.
 */
#include "common/web/WebPage.h"

#include "common/ui/WebBrowserOpen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cfenv>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Read only by the constructor, so setDefaultMode changes pages built afterwards, not existing
// ones.
WebPage::Mode g_defaultMode = WebPage::Mode::Embedded;

// Holds every floating-point exception for as long as it lives and puts the
// program's own state back afterwards.
class HeldFloatingPointExceptions
{
public:
    // feholdexcept saves the whole environment, clears the flags and switches to non-stop mode.
    // fesetenv in the destructor puts the saved environment back, dropping any flags raised
    // meanwhile.
    HeldFloatingPointExceptions() { std::feholdexcept(&m_saved); }
    ~HeldFloatingPointExceptions() { std::fesetenv(&m_saved); }
    HeldFloatingPointExceptions(const HeldFloatingPointExceptions &) = delete;
    HeldFloatingPointExceptions &operator=(const HeldFloatingPointExceptions &) = delete;

private:
    std::fenv_t m_saved;
};

QString shown(const QUrl &url)
{
    // A data: address is the page itself; its first characters say enough.
    const QString text = url.toDisplayString();
    // Long addresses are cut to 117 characters plus "...", 120 in all; a 300-character data:
    // address shows its first 117.
    return text.size() > 120 ? text.left(117) + QStringLiteral("...") : text;
}

} // namespace

WebPage::WebPage(QWidget *parent)
    : QWidget(parent)
    , m_mode(g_defaultMode)
    , m_timer(new QTimer(this))
{
    m_messagePanel = new QWidget(this);
    m_messagePanel->setObjectName(QStringLiteral("pnlWebMesaj"));
    m_messageText = new QLabel(m_messagePanel);
    m_messageText->setObjectName(QStringLiteral("lblWebMesaj"));
    m_messageText->setAlignment(Qt::AlignCenter);
    m_messageText->setWordWrap(true);
    m_messageText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_retry = new QPushButton(QStringLiteral("Yeniden Dene"), m_messagePanel);
    m_retry->setObjectName(QStringLiteral("btnWebYenidenDene"));
    auto *messageLayout = new QVBoxLayout(m_messagePanel);
    messageLayout->addStretch(1);
    messageLayout->addWidget(m_messageText);
    messageLayout->addWidget(m_retry, 0, Qt::AlignHCenter);
    messageLayout->addStretch(2);
    connect(m_retry, &QPushButton::clicked, this, &WebPage::reload);

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_messagePanel);
    // Starts on the empty message panel with no retry button; no view exists yet.
    showMessage(QString(), false);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WebPage::timedOut);
}

WebPage::~WebPage() = default;

void WebPage::prepareProcess()
{
    // WebEngine needs this attribute set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    // Set only when running as root and the variable is absent, so an explicit value is kept.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

void WebPage::setDefaultMode(Mode mode)
{
    g_defaultMode = mode;
}

WebPage::Mode WebPage::defaultMode()
{
    return g_defaultMode;
}

void WebPage::setMode(Mode mode)
{
    m_mode = mode;
}

void WebPage::setLoadTimeout(int milliseconds)
{
    // Zero or negative values become 1 ms, so the timer always gets a positive interval.
    m_timeoutMs = qMax(1, milliseconds);
}

QWebEngineView *WebPage::view()
{
    // The view is created on the first embedded open only, so system-browser pages never start
    // WebEngine, and the signal below is connected exactly once.
    if (m_view)
        return m_view;
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("webView"));
    m_stack->addWidget(m_view);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        // The stops of replaced or timed-out navigations tell nothing new;
        // Chromium's own error page is never shown as a page that came.
        if (!m_loading)
            return;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            if (info.isErrorPage())
                loadFailed(info.errorString());
            else
                loadSucceeded();
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // A server that answers with an error status has answered: its
            // page is shown as it came.
            if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
                loadSucceeded();
            else
                loadFailed(info.errorString());
            break;
        default:
            break;
        }
    });
    return m_view;
}

bool WebPage::open(const QString &address)
{
    // Stopping the timer and clearing m_loading first makes any signal still due from the previous
    // navigation be ignored.
    m_timer->stop();
    m_loading = false;
    m_url = webAddress(address);
    if (!m_url.isValid()) {
        // An unreadable address is kept as typed, so address() reports it and reload() tries it
        // again.
        m_url = QUrl(address.trimmed());
        showMessage(address.trimmed().isEmpty() ? QStringLiteral("Gösterilecek sayfa adresi tanımlı değil.")
                                                : QStringLiteral("Sayfa adresi okunamadı:\n%1").arg(address.trimmed()),
                    false);
        emit finished(false);
        return false;
    }
    // In system-browser mode no view is created, and the retry button shows only when the browser
    // refused.
    if (m_mode == Mode::SystemBrowser) {
        const bool opened = WebBrowserOpen(m_url.toString());
        showMessage(opened ? QStringLiteral("Sayfa tarayıcıda açıldı:\n%1").arg(shown(m_url))
                           : QStringLiteral("Sayfa tarayıcıda açılamadı:\n%1").arg(shown(m_url)),
                    !opened);
        emit finished(opened);
        return opened;
    }
    QWebEngineView *web = view();
    showMessage(QStringLiteral("Sayfa yükleniyor...\n%1").arg(shown(m_url)), false);
    // Raised before load() so that a signal from this navigation, whenever it arrives, passes the
    // check in the view's handler.
    m_loading = true;
    m_timer->start(m_timeoutMs);
    {
        const HeldFloatingPointExceptions held;
        // Floating-point exceptions are held only for the call to load(); the saved state returns
        // when held leaves the block.
        web->load(m_url);
    }
    return true;
}

void WebPage::reload()
{
    // Does nothing when nothing, or only blanks, was opened, since m_url is then empty.
    if (!m_url.isEmpty())
        open(m_url.toString());
}

QString WebPage::title() const
{
    // Empty while the message panel shows, even if the view still holds an earlier page.
    return m_view && m_stack->currentWidget() == m_view ? m_view->title() : QString();
}

QString WebPage::message() const
{
    return m_stack->currentWidget() == m_messagePanel ? m_messageText->text() : QString();
}

void WebPage::showMessage(const QString &text, bool canRetry)
{
    m_messageText->setText(text);
    m_retry->setVisible(canRetry);
    m_stack->setCurrentWidget(m_messagePanel);
}

void WebPage::loadSucceeded()
{
    m_timer->stop();
    m_loading = false;
    // Only now does the stack switch to the view; the loading message stayed up until this point.
    m_stack->setCurrentWidget(m_view);
    emit finished(true);
}

void WebPage::loadFailed(const QString &reason)
{
    m_timer->stop();
    m_loading = false;
    QString text = QStringLiteral("Sayfa açılamadı:\n%1\n\nAdres yanıt vermiyor ya da ağ bağlantısı yok.").arg(shown(m_url));
    // WebEngine's reason is added in brackets only when it gives one.
    if (!reason.isEmpty())
        text += QStringLiteral("\n(%1)").arg(reason);
    showMessage(text, true);
    emit finished(false);
}

void WebPage::timedOut()
{
    if (!m_loading)
        return;
    // Cleared before stop() so that any aborted-load signal the stop causes is ignored rather than
    // reported as a second failure.
    m_loading = false;
    if (m_view) {
        const HeldFloatingPointExceptions held;
        m_view->stop();
    }
    showMessage(QStringLiteral("Sayfa açılamadı:\n%1\n\nAdres %2 saniye içinde yanıt vermedi.")
                    .arg(shown(m_url))
                    .arg((m_timeoutMs + 999) / 1000),
                true);
    emit finished(false);
}
