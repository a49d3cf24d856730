#pragma once

#include <QString>
#include <stdexcept>

// A failure the admin tool reports to its user as one line on stderr: bad
// arguments, a refused store, an unreadable environment variable.  Database
// failures arrive as DbError and are reported the same way.
class AdminError : public std::runtime_error
{
public:
    explicit AdminError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
