/*
 * Decides whether an error means a lost database connection. It checks the DbError kind when there
 * is one, and otherwise looks for fixed texts in the message.
 */
#include "errors/HataKontrol.h"

const QStringList &connectionErrorTexts()
{
    // Built once on the first call and shared by every later call.
    static const QStringList texts{
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
        QStringLiteral("cannot perform this operation on a closed dataset"),
        QStringLiteral("[DBNETLIB][Connection"),
        QStringLiteral("Bağlantı başarısız oldu"),
        QStringLiteral("Socket Error # 10053"),
        QStringLiteral("Socket Error # 10054"),
    };
    return texts;
}

bool HataKontrol(const QString &message)
{
    for (const QString &text : connectionErrorTexts()) {
        if (message.contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool HataKontrol(const ErrorInfo &error)
{
    // An empty dbErrorKind never equals Connection, so errors that are not DbErrors fall through
    // to the text search.
    if (error.dbErrorKind == DbError::Kind::Connection)
        return true;
    return HataKontrol(error.message);
}

bool HataKontrol(const std::exception &error)
{
    return HataKontrol(errorInfoFrom(error));
}
