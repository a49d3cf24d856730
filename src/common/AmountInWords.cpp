/*
 * Turns an amount into upper-case Turkish words in two stages. tutarMetni first writes the double
 * as plain digit text with a decimal comma. TutarYaziyla then reads that text back: it pads the
 * lira part to 18 digits, writes each of the six three-digit groups through groupWords with its
 * group word, highest group first, and writes the two kuruş digits as a tens word followed by a
 * ones word. The tables are indexed by single digit values, so every character read must be a
 * digit.
 */
#include "common/AmountInWords.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::array<QString, 10> kOnes = {
    QString(), QStringLiteral("BİR"), QStringLiteral("İKİ"), QStringLiteral("ÜÇ"),
    QStringLiteral("DÖRT"), QStringLiteral("BEŞ"), QStringLiteral("ALTI"),
    QStringLiteral("YEDİ"), QStringLiteral("SEKİZ"), QStringLiteral("DOKUZ")};

const std::array<QString, 10> kTens = {
    QString(), QStringLiteral("ON"), QStringLiteral("YİRMİ"), QStringLiteral("OTUZ"),
    QStringLiteral("KIRK"), QStringLiteral("ELLİ"), QStringLiteral("ALTMIŞ"),
    QStringLiteral("YETMİŞ"), QStringLiteral("SEKSEN"), QStringLiteral("DOKSAN")};

// Group words of the six groups of three digits, highest first.
const std::array<QString, 6> kGroups = {
    QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
    QStringLiteral("MİLYON"), QStringLiteral("BİN"), QString()};

constexpr std::size_t kThousandsGroup = 4;
constexpr int kLiraDigits = 18;
constexpr int kSignificantDigits = 15;

// Assumes the character is an ASCII digit; callers only pass text built from tutarMetni's digits
// and '0' padding.
int digitAt(const QString &digits, qsizetype i)
{
    return digits.at(i).unicode() - '0';
}

// Writes one group as hundreds, tens and ones; "120" with "BİN" gives "YÜZYİRMİBİN". A group of
// "000" gives no words and no group word, so empty groups vanish from the result.
QString groupWords(const QString &threeDigits, const QString &groupWord)
{
    QString words;
    const int hundreds = digitAt(threeDigits, 0);
    const int tens = digitAt(threeDigits, 1);
    const int ones = digitAt(threeDigits, 2);
    // A single hundred is "YÜZ", never "BİRYÜZ"; from two hundreds on, the digit word comes first
    // ("İKİYÜZ").
    if (hundreds == 1)
        words += QStringLiteral("YÜZ");
    else if (hundreds > 1)
        words += kOnes[std::size_t(hundreds)] + QStringLiteral("YÜZ");
    words += kTens[std::size_t(tens)];
    words += kOnes[std::size_t(ones)];
    if (!words.isEmpty())
        words += groupWord;
    return words;
}

} // namespace

QString tutarMetni(double amount)
{
    if (!std::isfinite(amount))
        return QString();
    // Digits before the point take their share of the significant digits; what
    // is left goes after it.  Trailing zeros of the fraction are dropped.
    const qsizetype wholeDigits =
        QString::number(std::floor(std::fabs(amount)), 'f', 0).size();
    // Example: 1001.1 has 4 whole digits, so it is written with 11 decimals, then trimmed to
    // "1001,1"; a whole part of 15 or more digits gets no decimals.
    const int decimals = std::max(0, kSignificantDigits - int(wholeDigits));
    QString text = QString::number(amount, 'f', decimals);
    // Zeros are only stripped after a point, or "1000" would lose its own zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value or negative zero rounds to "-0", which is written as plain zero.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString TutarYaziyla(int kind, double amount)
{
    if (kind < 0 || kind > 2)
        return QString();
    // A negative amount is written as its value without the sign: the words have
    // no way to say "minus", and the callers print the sign elsewhere if at all.
    QString text = tutarMetni(std::fabs(amount));
    if (text.isEmpty())
        return QString();
    // A whole amount gets ",00" so the kuruş part below always exists.
    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",00");

    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString lira = text.left(comma).trimmed();
    // 18 digits are the six groups of three; a longer lira part would need a seventh group word.
    if (lira.size() > kLiraDigits)
        return QString();
    const QString liraDigits = lira.rightJustified(kLiraDigits, QLatin1Char('0'));
    // The first two decimals as written, without rounding; "1,5" gives "5", padded on the right to
    // "50" kuruş.
    const QString kurus = text.mid(comma + 1, 2).leftJustified(2, QLatin1Char('0'));

    QString liraWords;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        QString words = groupWords(liraDigits.mid(qsizetype(g) * 3, 3), kGroups[g]);
        // Group 4 is the thousands group: "001" there reads "BİNBİR..." and not "BİRBİN..."; other
        // groups keep "BİR" ("BİRMİLYON").
        if (g == kThousandsGroup && words == QStringLiteral("BİRBİN"))
            words = QStringLiteral("BİN");
        liraWords += words;
    }
    // Kuruş "10" gives "ON" and an empty ones word; "00" gives no words at all.
    const QString kurusWords = kTens[std::size_t(digitAt(kurus, 0))]
        + kOnes[std::size_t(digitAt(kurus, 1))];

    // Kind 2 is the only value that reaches the default branch, because kinds outside 0-2 were
    // rejected at the start.
    switch (kind) {
    case 0:
        return liraWords + QStringLiteral(".TL / ") + kurusWords + QStringLiteral(".KR ");
    case 1:
        return liraWords + QStringLiteral(".TL ");
    default:
        return kurusWords + QStringLiteral(".KR ");
    }
}
