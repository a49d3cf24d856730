#pragma once

#include "common/ui/TfrmCalculator.h"

#include <QObject>
#include <QPointer>

class TfrmListeMain;
struct TProgramUser;

// The help entries of the main tool bar: "ROR Ovaduvo" (btnHelp, the about
// window), "Kısayol Tuşları" (RzToolButton1, the key list; salesmen and
// staff see theirs too), "Uzaktan Yardım" (btnRemoteDesktop, the remote
// support program of the program folder) and the action ackCalculator
// "Hesap Makinası" (Ctrl+H): one calculator window that stays on top, freed
// when closed.
class HelpWiring : public QObject
{
    Q_OBJECT
public:
    HelpWiring(TfrmListeMain &window, const TProgramUser &user);

    void install();

    void showAbout();
    void showKeys();
    void startRemoteSupport();
    void showCalculator();
    TfrmCalculator *calculator() const { return m_calculator; }

private:
    TfrmListeMain &m_window;
    const TProgramUser &m_user;
    QPointer<TfrmCalculator> m_calculator;
};
