/*
 * Validates a customer's request text and stores it with the customer and writer codes in
 * TB_ISTEKSIKAYET. check() supplies the caution text, and send() turns it into an exception before
 * anything is written.
 */
#include "orders/CustomerRequest.h"

#include "common/Format.h"
#include "data/Database.h"

#include <stdexcept>

namespace CustomerRequest {

// Blanks-only text is refused first. The length limit counts QString characters against MaxText.
QString check(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Mesaj Boş geçilemez");
    if (text.size() > MaxText)
        return QStringLiteral("Mesaj en fazla ") + Format::number(MaxText, QString())
            + QStringLiteral(" karakter olabilir.");
    return {};
}

void send(Database &db, const QString &cariKodu, const QString &kayitId, const QString &text)
{
    // The text is checked before the codes, so bad text reports check()'s words even when a code
    // is also missing.
    const QString problem = check(text);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    if (cariKodu.trimmed().isEmpty() || kayitId.trimmed().isEmpty())
        throw std::invalid_argument("İstek için bir cari ve kaydeden gerekir.");
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TB_ISTEKSIKAYET (CARI_KOD, KAYITID, MESSAGE) VALUES (:cari, :kayit, :mesaj)"),
            {{QStringLiteral("cari"), cariKodu}, {QStringLiteral("kayit"), kayitId}, {QStringLiteral("mesaj"), text}});
    tx.commit();
}

} // namespace CustomerRequest
