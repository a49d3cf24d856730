#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the modal window as soon as the event loop of its exec() runs.
// Each turn of the loop looks once; after `turns` turns without a modal window
// it gives up, and the test's own checks then fail.
inline void whenModal(std::function<void(QWidget *)> act, int turns = 1000)
{
    QTimer::singleShot(0, qApp, [act = std::move(act), turns]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            act(modal);
            return;
        }
        if (turns > 1)
            whenModal(std::move(act), turns - 1);
    });
}

// Runs `act` on the modal window named `name` once it is up (other modal
// windows before it are left to their own answerers); gives up after `turns`
// turns of the event loop without it.
inline void whenModalNamed(const QString &name, std::function<void(QWidget *)> act, int turns = 20000)
{
    QTimer::singleShot(0, qApp, [name, act = std::move(act), turns]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            act(modal);
            return;
        }
        if (turns > 1)
            whenModalNamed(name, std::move(act), turns - 1);
    });
}
