#pragma once

#include <QObject>

class Database;
class TfrmListeMain;
struct TProgramUser;

// The tool button btnIstekSikayet ("İstek Öneri"): the request window
// TfrmIstekSikayet for the current customer.
class RequestWiring : public QObject
{
    Q_OBJECT
public:
    RequestWiring(TfrmListeMain &window, Database &db, TProgramUser &user);

    // Connects the tool button.  Once; later calls do nothing.
    void install();
    // The request window, while somebody is signed in with a customer.
    void openRequest();

private:
    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    bool m_installed = false;
};
