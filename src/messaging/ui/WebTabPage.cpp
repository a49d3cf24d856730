/*
 * Shows a web page under a refresh button and decides when to ask for the address. pageShown loads
 * on every showing, or with FirstShowing only while nothing has been loaded yet. refresh reloads
 * what is open, or loads the address if nothing has been opened.
 */
#include "messaging/ui/WebTabPage.h"

#include "common/web/WebPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

WebTabPage::WebTabPage(const QString &browserName, Loading loading, std::function<QString()> address, QWidget *parent)
    : QWidget(parent)
    , m_loading(loading)
    , m_address(std::move(address))
{
    m_web = new WebPage(this);
    m_web->setObjectName(browserName);
    m_refresh = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    m_refresh->setObjectName(QStringLiteral("btnYenile"));
    connect(m_refresh, &QPushButton::clicked, this, &WebTabPage::refresh);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_web, 1);
}

void WebTabPage::pageShown()
{
    // m_loads counts both loads and reloads, so with FirstShowing an earlier press of the button
    // also makes later showings keep the page.
    if (m_loading == Loading::FirstShowing && m_loads > 0)
        return;
    load();
}

void WebTabPage::refresh()
{
    // Before anything was shown there is nothing to reload: open the address.
    if (m_loads == 0 || m_web->address().isEmpty()) {
        load();
        return;
    }
    ++m_loads;
    m_web->reload();
}

void WebTabPage::load()
{
    ++m_loads;
    // Without an address function an empty address is opened.
    m_web->open(m_address ? m_address() : QString());
}
