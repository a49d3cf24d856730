#pragma once

#include <QAnyStringView>
#include <QString>
#include <QUtf8StringView>

// Short texts repeat down a column (dates, codes, kinds, brands): the last
// few of each column are kept and handed out again, so that equal cells
// share one string instead of allocating one each.
class RecentTexts
{
public:
    QString take(const char *utf8, int size)
    {
        if (size > MaxShared)
            return QString::fromUtf8(utf8, size);
        const QUtf8StringView text(utf8, size);
        for (const QString &known : m_known) {
            if (!known.isNull() && known.size() <= size && QAnyStringView::equal(known, text))
                return known;
        }
        QString made = QString::fromUtf8(utf8, size);
        m_known[m_next] = made;
        m_next = (m_next + 1) % Slots;
        return made;
    }

private:
    static constexpr int MaxShared = 32;
    static constexpr int Slots = 4;
    QString m_known[Slots];
    int m_next = 0;
};
