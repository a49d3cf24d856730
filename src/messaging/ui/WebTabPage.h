#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class WebPage;

// A page of the main window that shows one web address from the settings,
// with "Sayfayı Yenile" above it.  The address is asked for when the page
// is shown: with EveryShowing it loads anew each time, with FirstShowing
// only the first time (later showings keep what is there; the button still
// reloads).
class WebTabPage : public QWidget
{
    Q_OBJECT
public:
    enum class Loading { EveryShowing, FirstShowing };

    // browserName: object name of the web page (e.g. "WebDuyurular").
    WebTabPage(const QString &browserName, Loading loading, std::function<QString()> address,
               QWidget *parent = nullptr);

    // The page has come to the front.
    void pageShown();
    // "Sayfayı Yenile".
    void refresh();

    WebPage *web() const { return m_web; }
    QPushButton *refreshButton() const { return m_refresh; }
    // How many times the page asked for its address.
    int loads() const { return m_loads; }

private:
    void load();

    Loading m_loading;
    std::function<QString()> m_address;
    WebPage *m_web;
    QPushButton *m_refresh;
    int m_loads = 0;
};
