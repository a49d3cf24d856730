#pragma once

#include <QString>

class Database;

// "İstek Öneri Bildirimi": a request or suggestion sent for a customer.
namespace CustomerRequest {

inline constexpr int MaxText = 4000;

// Empty when the text may be sent, else the caution: "Mesaj Boş geçilemez"
// for a text of nothing but blanks, or one that is too long.
QString check(const QString &text);

// Writes the request (TB_ISTEKSIKAYET): the current customer, the writer (the
// customer code for a customer, else the salesman code) and the text.  Throws
// std::invalid_argument with check()'s words for a text it refuses, or for a
// missing customer or writer.
void send(Database &db, const QString &cariKodu, const QString &kayitId, const QString &text);

} // namespace CustomerRequest
