#include "common/TextConvert.h"

void KarakterDegistir(QString &text, QChar from, QChar to)
{
    text.replace(from, to);
}

QString TurkceKarakterCevir(const QString &text)
{
    // The characters the ERP's text columns hold for the six letters.  Ş maps
    // to the small þ and ş to the capital Þ: the filters against those columns
    // depend on exactly this table, so it is kept as it is.
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x015E: c = QChar(0x00FE); break; // Ş -> þ
        case 0x015F: c = QChar(0x00DE); break; // ş -> Þ
        case 0x0130: c = QChar(0x00DD); break; // İ -> Ý
        case 0x0131: c = QChar(0x00FD); break; // ı -> ý
        case 0x011E: c = QChar(0x00D0); break; // Ğ -> Ð
        case 0x011F: c = QChar(0x00F0); break; // ğ -> ð
        default: break;
        }
    }
    return out;
}

QString turkishUpper(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    // The runs between the two special letters take the ordinary capitals.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != u'i' && c != u'\u0131')
            continue;
        out += text.mid(start, i - start).toUpper();
        out += c == u'i' ? QChar(0x0130) : QChar(u'I');
        start = i + 1;
    }
    out += text.mid(start).toUpper();
    return out;
}
