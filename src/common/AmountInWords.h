#pragma once

#include <QString>

// Amount in upper-case Turkish words.  Kind 0: lira and kuruş, kind 1: lira only,
// kind 2: kuruş only, e.g. 1001.10 with kind 0 gives "BİNBİR.TL / ON.KR ".
// Kuruş are the first two decimals as written, not rounded (12.345 gives 34).
// A negative amount is written as its absolute value.  Zero lira (or kuruş)
// writes no words before ".TL " (".KR ").  Any other kind, an amount of 10^18
// lira or more, and a value that is not a finite number give an empty text.
QString TutarYaziyla(int kind, double amount);

// The amount as the amount-in-words writer reads it: like the general floating-
// point format of the Turkish locale, at most 15 significant digits, decimal
// comma, no thousands separators and never an exponent ("1001,1", "12,345",
// "1000").  The whole lira are always written in full.
QString tutarMetni(double amount);
