#pragma once

#include <QObject>

#include <functional>

// For scripted runs: every message dialog and question dialog of the program
// writes its text to a sink when it is shown and closes by itself right away
// (a question is answered "Hayır").  Watches the whole application.
class MessageEcho : public QObject
{
    Q_OBJECT

public:
    // `sink` gets one line per dialog: "MesajGoster(<kind>): <text>" or
    // "SoruSor: <text>".
    explicit MessageEcho(std::function<void(const QString &)> sink, QObject *parent = nullptr);
    ~MessageEcho() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> m_sink;
};
