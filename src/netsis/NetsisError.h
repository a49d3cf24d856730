#pragma once

#include <QString>

#include <exception>

// A failure of the ERP component: the text says what failed, in the words
// the callers show after "Netsis Uyari Mesajı: ".
class NetsisError : public std::exception
{
public:
    explicit NetsisError(QString message)
        : m_message(std::move(message))
        , m_bytes(m_message.toUtf8())
    {
    }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_message;
    QByteArray m_bytes;
};
