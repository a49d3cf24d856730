#pragma once

#include <QString>

// Short texts repeat down a column (dates, codes, kinds, brands): the last
// few of each column are kept and handed out again, so that equal cells
// share one string instead of allocating one each.  A column whose texts do
// not repeat (document numbers) soon stops being compared.
class RecentTexts
{
public:
    QString take(const char *utf8, int size)
    {
        if (size > MaxShared || m_misses > GiveUpAfter)
            return QString::fromUtf8(utf8, size);
        for (const QString &known : m_known) {
            if (sameAscii(known, utf8, size)) {
                m_misses = 0;
                return known;
            }
        }
        QString made = QString::fromUtf8(utf8, size);
        m_known[m_next] = made;
        m_next = (m_next + 1) % Slots;
        ++m_misses;
        return made;
    }

private:
    // Only texts of plain ASCII are matched: their UTF-8 bytes and UTF-16
    // units are one to one.  Any other text is simply made anew.
    static bool sameAscii(const QString &known, const char *utf8, int size)
    {
        if (known.isNull() || known.size() != size)
            return false;
        const QChar *units = known.constData();
        for (int i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if (byte >= 0x80 || units[i].unicode() != byte)
                return false;
        }
        return true;
    }

    static constexpr int MaxShared = 32;
    static constexpr int Slots = 4;
    // Misses in a row after which the column is taken to hold distinct texts.
    static constexpr int GiveUpAfter = 256;
    QString m_known[Slots];
    int m_next = 0;
    int m_misses = 0;
};
