/*
 * Builds the scrolling line on the search page and drives it from the window's tmrYuruyenYazi.
 * Each tick stops the timer and takes the repeat count and scroll speed from the server settings.
 * It then asks ScrollingText for the next text through ap_GetYuruyenYazi and restarts the timer
 * with that text's duration. The last shown text is kept, so a line created later starts with it.
 */
#include "app/ui/ScrollingLineWiring.h"

#include "app/MainTimers.h"
#include "app/ui/TfrmListeMain.h"
#include "config/TProperties.h"
#include "messaging/BannerProcedures.h"
#include "messaging/ui/MarqueeStatus.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QHBoxLayout>
#include <QTimer>

namespace {
constexpr int LineHeight = 30;
} // namespace

ScrollingLineWiring::ScrollingLineWiring(TfrmListeMain &window, Database &db, TProgramUser &user)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
{
}

QWidget *ScrollingLineWiring::line() const
{
    return m_ledHaber;
}

MarqueeStatus *ScrollingLineWiring::marquee() const
{
    return m_marquee;
}

void ScrollingLineWiring::install()
{
    // UniqueConnection makes repeated install calls connect the tick only once.
    connect(m_window.timers().tmrYuruyenYazi, &QTimer::timeout, this, &ScrollingLineWiring::tick,
            Qt::UniqueConnection);
}

void ScrollingLineWiring::attachSearchPage(SearchPage *page)
{
    // Only the first non-null page receives a line; later calls return here.
    if (!page || m_ledHaber)
        return;
    m_ledHaber = new QWidget;
    m_ledHaber->setObjectName(QStringLiteral("ledHaber"));
    m_ledHaber->setFixedHeight(LineHeight);
    m_ledHaber->hide();
    m_marquee = new MarqueeStatus(m_ledHaber);
    auto *layout = new QHBoxLayout(m_ledHaber);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_marquee);
    page->addBand(m_ledHaber);
    // If a tick already ran before the page existed, its stored text goes up at once instead of
    // being fetched again.
    if (m_shown) {
        show(*m_shown);
        return;
    }
    // The first text at once rather than after the timer's first interval.
    QTimer *timer = m_window.timers().tmrYuruyenYazi;
    QTimer::singleShot(0, this, [this, timer] {
        // Checked when the queued call runs: if the timer is stopped or a text has been shown by
        // then, the extra tick is skipped.
        if (timer->isActive() && !m_shown)
            tick();
    });
}

void ScrollingLineWiring::tick()
{
    QTimer *timer = m_window.timers().tmrYuruyenYazi;
    // The timer is stopped first and restarted at the end on both success and failure. The next
    // interval, possibly changed below, counts from the end of this tick.
    timer->stop();
    const TProperties *p = m_window.properties();
    m_texts.setRepeat(p ? p->server().YYaziTekrar : 1);
    if (m_marquee)
        m_marquee->setScrollDelay(ScrollingText::scrollDelayMs(p ? p->server().YaziHizi : 0));
    try {
        const QString plaKodu = m_user.isSalesman() ? m_user.PlasiyerKodu : QString();
        const QString cariKod = m_user.isSalesman() ? QString() : m_user.CariKodu;
        const auto text = m_texts.tick([&] { return Procedures::ap_GetYuruyenYazi(m_db, plaKodu, cariKod); });
        if (text) {
            show(*text);
            timer->setInterval(text->durationMs);
        }
    } catch (...) {
        // The line keeps what it shows; the next tick tries again.
    }
    timer->start();
}

void ScrollingLineWiring::show(const ScrollingText::Show &text)
{
    m_shown = text;
    if (!m_marquee)
        return;
    m_marquee->stop();
    m_marquee->setCaption(text.text);
    m_marquee->start();
}
