#pragma once

#include <QObject>
#include <QSet>

#include <functional>

// Calls the modal-begin hook when the first modal window of the program is
// shown and the modal-end hook when the last one goes, whoever opened it (the
// message and question dialogs of every area included), so that no dialog has
// to announce itself.  Watches the whole application while installed.
class ModalDimmer : public QObject
{
    Q_OBJECT

public:
    ModalDimmer(std::function<void()> modalBegin, std::function<void()> modalEnd,
                QObject *parent = nullptr);
    ~ModalDimmer() override;

    // Starts watching (installs itself as an application event filter).
    void install();
    // Stops watching; a dimming still shown ends.
    void uninstall();
    bool isInstalled() const { return m_installed; }

    int openModalWindows() const { return int(m_open.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void opened(QObject *window);
    void closed(QObject *window);

    std::function<void()> m_begin;
    std::function<void()> m_end;
    QSet<QObject *> m_open;
    bool m_installed = false;
};
