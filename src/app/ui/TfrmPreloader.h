#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

// The busy window: a small frameless window, always on top, centred on the
// main window, saying "Lütfen Bekleyin...".  Created hidden at start; long
// operations show it (painted at once) and hide it when done.  While it exists
// it serves BusyIndicator and BusyScope.
class TfrmPreloader : public QFrame
{
    Q_OBJECT

public:
    static const QString Caption;

    // `anchor` is the window to centre on (the main window); the busy window is
    // owned by it when given.
    explicit TfrmPreloader(QWidget *anchor = nullptr);
    ~TfrmPreloader() override;

    // Centres on the anchor, shows, raises and paints at once.
    void showBusy();
    void hideBusy();

private:
    void centre();

    QPointer<QWidget> m_anchor;
    QLabel *m_label;
};
