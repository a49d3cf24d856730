#pragma once

#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// While it lives, answers every question with "Evet" and closes every
// message, keeping their texts (questions with a leading "?"); any other
// modal window goes to `other`.
class Answerer : public QObject
{
public:
    explicit Answerer(std::function<void(QWidget *)> other = {})
        : m_other(std::move(other))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *question = qobject_cast<TfrmSorgu *>(modal)) {
                seen << QLatin1Char('?') + question->message();
                question->findChild<QPushButton *>(QStringLiteral("btnYes"))->click();
            } else if (auto *message = qobject_cast<TfrmUyari *>(modal)) {
                seen << message->message();
                message->close();
            } else if (modal && modal->objectName() != QLatin1String("TFrmSiparisDetay") && m_other) {
                m_other(modal);
            }
        });
        m_timer.start(5);
    }

    QStringList seen;

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_other;
};
