/*
 * An event filter on the whole application watches for show events. When a TfrmUyari or TfrmSorgu
 * is shown, it sends one line with the dialog's text to the sink and queues a reject for that
 * dialog. Other objects and events pass through untouched.
 */
#include "app/ui/MessageEcho.h"

#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

// The kind of a message dialog, told by the picture it shows; -1 for none.
int shownKind(const TfrmUyari *dialog)
{
    // The first visible picture of the three decides the kind: 0, 1 or 2.
    const char *pictures[] = {"imgOlumlu", "imgDikkat", "imgUyari"};
    for (int kind = 0; kind < 3; ++kind) {
        const auto *picture = dialog->findChild<QLabel *>(QLatin1String(pictures[kind]));
        if (picture && !picture->isHidden())
            return kind;
    }
    return -1;
}

} // namespace

MessageEcho::MessageEcho(std::function<void(const QString &)> sink, QObject *parent)
    : QObject(parent)
    , m_sink(std::move(sink))
{
    qApp->installEventFilter(this);
}

MessageEcho::~MessageEcho()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool MessageEcho::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    QDialog *dialog = nullptr;
    if (auto *message = qobject_cast<TfrmUyari *>(watched)) {
        m_sink(QStringLiteral("MesajGoster(%1): %2").arg(shownKind(message)).arg(message->message()));
        dialog = message;
    } else if (auto *question = qobject_cast<TfrmSorgu *>(watched)) {
        m_sink(QStringLiteral("SoruSor: %1").arg(question->message()));
        dialog = question;
    }
    if (dialog)
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    // Returning false lets the show go on as usual.
    return false;
}
