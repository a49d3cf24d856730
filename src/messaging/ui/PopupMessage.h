#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The desktop alert: a small frameless window at the bottom right of the
// screen, above every other window, with the header "Uyari (<title>)" and a
// message text.  The title says what the alert is about: the number of
// orders waiting for approval, or the amount of a card payment.  It fades in (10 steps of 25 ms), stays 3000 ms, fades out
// (10 steps of 50 ms) and frees itself.  It never takes the focus, so an
// open dialog keeps it and stays modal.  A click on it closes it and runs
// the program's click handler (the main window shows the order approvals).
// Several alerts at once stand one above the other.
//
//   PopupMessage::alert(customer + " " + name, QString::number(count));
//   PopupMessage::alert(customer + " " + name, "1.250,00 TL Ödeme");
class PopupMessage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FadeInStepMs = 25;
    static constexpr int FadeInSteps = 10;
    static constexpr int StayMs = 3000;
    static constexpr int FadeOutStepMs = 50;
    static constexpr int FadeOutSteps = 10;

    enum class Phase { FadingIn, Staying, FadingOut };

    // Shows an alert; it frees itself (hold it in a QPointer to look at it).
    static PopupMessage *alert(const QString &text, const QString &title);
    // What a click on any alert does; none by default.
    static void setClickHandler(std::function<void()> handler);
    // The alerts on the screen now, oldest first.
    static QList<PopupMessage *> live();

    // "%s (%s)" with "Uyari" and the title text.
    static QString header(const QString &title);

    QString headerText() const;
    QString messageText() const;
    Phase phase() const { return m_phase; }

    // What a click does: runs the handler and closes the alert.
    void click();

signals:
    void clicked();
    // Every fading step, with the new opacity.
    void opacityChanged(qreal opacity);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PopupMessage(const QString &text, const QString &title);
    ~PopupMessage() override;
    void step();
    void setOpacity(qreal opacity);
    void place();

    Phase m_phase = Phase::FadingIn;
    int m_step = 0;
    QTimer *m_timer;
    QLabel *m_header;
    QLabel *m_text;
};
