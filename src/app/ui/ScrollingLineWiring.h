#pragma once

#include "messaging/ScrollingText.h"

#include <QObject>
#include <QPointer>

#include <optional>

class Database;
class MarqueeStatus;
class QWidget;
class SearchPage;
class TfrmListeMain;
struct TProgramUser;

// Brings the scrolling line ledHaber (30 pixels, across the search page,
// below the banners) to the main window: every tick of tmrYuruyenYazi shows
// the next text of ap_GetYuruyenYazi in the marquee for its own duration,
// the list fetched again every YAZI_TEKRAR cycles, scrolled at the speed of
// YAZIHIZI.  Customers ask with their customer code, salesmen and staff with
// their salesman code.  The settings read shows the line and starts the
// timer; errors leave the line as it is until the next tick.
class ScrollingLineWiring : public QObject
{
    Q_OBJECT
public:
    ScrollingLineWiring(TfrmListeMain &window, Database &db, TProgramUser &user);

    // The timer's handler; before the start sequence.
    void install();
    // The line on top of the search page (after the banners), before the
    // page joins the window.  Shows its first text at once when the timer
    // runs.
    void attachSearchPage(SearchPage *page);

    // A tick of tmrYuruyenYazi.
    void tick();

    QWidget *line() const;
    MarqueeStatus *marquee() const;

private:
    void show(const ScrollingText::Show &text);

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    QPointer<QWidget> m_ledHaber;
    QPointer<MarqueeStatus> m_marquee;
    ScrollingText m_texts;
    std::optional<ScrollingText::Show> m_shown;
};
