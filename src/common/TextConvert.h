#pragma once

#include <QString>

// Replaces every occurrence of `from` by `to` in place.
void KarakterDegistir(QString &text, QChar from, QChar to);

// Maps Ş ş İ ı Ğ ğ to the characters the ERP stores them as (þ Þ Ý ý Ð ð).
QString TurkceKarakterCevir(const QString &text);

// Upper case as a Turkish reader expects it: "i" becomes "İ" and "ı" becomes
// "I"; every other letter takes its ordinary capital.  Every upper-case input
// of the program goes through it.
QString turkishUpper(const QString &text);
