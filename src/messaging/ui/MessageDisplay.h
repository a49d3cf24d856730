#pragma once

#include "messaging/MessageSource.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class Database;
class QTimer;
class QWidget;
class TfrmBildirim;

// Shows the messages of the three sources in their own windows and writes
// their display records when the windows close.
//
// The start message waits until its window is closed; a database error is
// shown as "Hata : " + the error.  A timer source switches its timer off for
// its tick and on again once the tick is over: when there is nothing, after
// an error (which is not shown), or when its window has closed and the
// record is written.  So one source never stacks two windows, while the
// other source may still show its own on top.  Each window keeps its own
// message until its record is written.
class MessageDisplay : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<Messages::User()> user;
        std::function<QString()> company; // caption of the window
        std::function<QString()> title;   // title line of a text message
        // Message dialog (text, kind 1 attention).
        std::function<void(const QString &, int)> message;
        // Whether a timer may run again (false once the program is ending).
        std::function<bool()> running;
    };

    MessageDisplay(Database &db, Hooks hooks, QWidget *windowParent, QObject *parent = nullptr);

    // The start message (start sequence); returns once its window is closed.
    void showStartMessage();
    // tmrReklam: the periodic source; tmrReklam2: the repeated one.
    void attachTimers(QTimer *periodic, QTimer *repeated);
    // One tick of a timer source.
    void tick(Messages::Source source, QTimer *timer);

    QList<TfrmBildirim *> openWindows() const;

signals:
    // A message window is about to show.
    void windowOpened(TfrmBildirim *window);
    // Its window has closed and its record (if any) is written.
    void messageClosed(const Messages::Message &message);

private:
    TfrmBildirim *makeWindow(const Messages::Message &message);
    void closed(const Messages::Message &message, const Messages::User &user, QTimer *timer);

    Database &m_db;
    Hooks m_hooks;
    QPointer<QWidget> m_windowParent;
    QList<QPointer<TfrmBildirim>> m_windows;
};
