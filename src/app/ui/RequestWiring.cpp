/*
 * Connects the btnIstekSikayet tool action, when the window has one, to a modal request window for
 * the current customer code. Nothing opens before sign-in or while the user has no customer code.
 */
#include "app/ui/RequestWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "orders/ui/TfrmIstekSikayet.h"
#include "session/TProgramUser.h"

#include <QAction>

RequestWiring::RequestWiring(TfrmListeMain &window, Database &db, TProgramUser &user)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
{
}

void RequestWiring::install()
{
    if (m_installed)
        return;
    m_installed = true;
    if (QAction *button = m_window.toolAction(QStringLiteral("btnIstekSikayet")))
        connect(button, &QAction::triggered, this, &RequestWiring::openRequest);
}

void RequestWiring::openRequest()
{
    if (!appState().SignedIn || m_user.CariKodu.isEmpty())
        return;
    // A signed-in customer writes under his own code, anyone else under the
    // salesman code.
    const QString kayitId = m_user.isSalesman() ? m_user.PlasiyerKodu : m_user.CariKodu;
    // The dialog lives on the stack, so exec() blocks until it closes and the dialog is destroyed
    // when the method returns.
    TfrmIstekSikayet dialog(m_db, m_user.CariKodu, kayitId, {}, &m_window);
    dialog.exec();
}
