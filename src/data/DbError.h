#pragma once

#include <QString>
#include <stdexcept>

// An error raised by the data layer.  `kind` tells the error capture whether the
// connection was lost (the program reconnects or ends), a statement ran past the
// command time-out, the store's file itself failed (SQLite: damaged, unreadable
// or missing; a real error to show, not a lost connection), or anything else
// went wrong.
class DbError : public std::runtime_error
{
public:
    enum class Kind { Connection, Timeout, Constraint, Statement, StoreFile };

    DbError(Kind kind, const QString &message, const QString &nativeCode = QString());

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    QString nativeCode() const { return m_nativeCode; }
    bool isConnectionLost() const { return m_kind == Kind::Connection; }

private:
    Kind m_kind;
    QString m_message;
    QString m_nativeCode;
};
