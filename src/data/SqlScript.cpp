/*
 * Splits a script into statements at semicolons, scanning one character at a time. Line comments
 * are dropped, a block comment becomes one space, and quoted texts and dollar-quoted bodies are
 * copied whole so semicolons inside them do not split. In a statement that starts with CREATE and
 * holds the word TRIGGER, semicolons stay in the text until one follows the word END. Each
 * statement is trimmed and empty ones are skipped.
 */
#include "data/SqlScript.h"

#include <QRegularExpression>

namespace SqlScript {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// True when `word` starts at i as a whole word (case-insensitive).
bool wordAt(const QString &s, qsizetype i, QLatin1String word)
{
    // A word character just before i means the match is inside a longer word, such as XTRIGGER.
    if (i > 0 && isWordChar(s.at(i - 1)))
        return false;
    if (s.size() - i < word.size())
        return false;
    if (QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = i + word.size();
    return end >= s.size() || !isWordChar(s.at(end));
}

} // namespace

QStringList split(const QString &script)
{
    QStringList out;
    QString current;
    bool inTrigger = false;
    const qsizetype n = script.size();
    qsizetype i = 0;
    auto flush = [&] {
        const QString t = current.trimmed();
        if (!t.isEmpty())
            out << t;
        current.clear();
        inTrigger = false;
    };
    while (i < n) {
        const QChar c = script.at(i);
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            // Stops at the newline without consuming it, so the newline is copied on the next
            // pass.
            while (i < n && script.at(i) != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            // An unterminated block comment swallows the rest of the script.
            i = end < 0 ? n : end + 2;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    // A doubled quote is an escaped quote inside the text, so 'it''s' stays one
                    // string.
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // For an unterminated quote j reaches n, and the text up to the end is copied.
            current += QStringView(script).mid(i, qMin(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == u'$') {
            // \G anchors the match at i; a tag such as $$ or $body$ is copied with everything up
            // to the same tag again, or to the end of the script if it does not recur; a $ that
            // starts no tag is copied as an ordinary character.
            static const QRegularExpression tag(QStringLiteral("\\G\\$[A-Za-z_]*\\$"));
            const auto m = tag.match(script, i);
            if (m.hasMatch()) {
                const QString t = m.captured();
                const qsizetype end = script.indexOf(t, i + t.size());
                const qsizetype stop = end < 0 ? n : end + t.size();
                current += QStringView(script).mid(i, stop - i);
                i = stop;
                continue;
            }
        }
        if (!inTrigger && wordAt(script, i, QLatin1String("TRIGGER")) && current.trimmed().startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive))
            inTrigger = true;
        if (c == u';') {
            if (inTrigger) {
                // A trigger body ends with "END;".
                const QString t = current.trimmed();
                // END must be a whole word, so "BACKEND;" does not end the trigger; in "CREATE
                // TRIGGER t ... BEGIN x; END;" the first semicolon is kept and the second ends the
                // statement.
                if (t.endsWith(QLatin1String("END"), Qt::CaseInsensitive)
                    && (t.size() == 3 || !isWordChar(t.at(t.size() - 4)))) {
                    flush();
                } else {
                    current += c;
                }
            } else {
                flush();
            }
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    // A last statement without a closing semicolon is still returned.
    flush();
    return out;
}

} // namespace SqlScript
