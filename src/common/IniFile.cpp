/*
 * Reads and writes single values of ini files by loading the whole file into an IniText, finding
 * the section and key with locate, and, for a write, editing that line list in place and writing
 * all of it back through a QSaveFile. Relative file names resolve against settingsFolder(). A
 * failed read goes through one process-wide handler, which setIniReadErrorHandler replaces. No
 * state is kept between calls, so each read or write sees the file as it is at that moment.
 */
#include "common/IniFile.h"

#include "common/Digest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {

// A function-local static, so the handler exists on first use whichever of the two callers comes
// first.
std::function<void()> &readErrorHandler()
{
    static std::function<void()> handler;
    return handler;
}

void reportReadError(const QString &path)
{
    if (const auto &handler = readErrorHandler())
        handler();
    else
        qWarning("Ini dosyadan okunamadı: %s", qUtf8Printable(path));
}

QString iniPath(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    return QDir(settingsFolder()).filePath(fileName);
}

// The lines of an ini file and the line ending it uses.
struct IniText {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

enum class Load { Missing, Loaded, Failed };

Load loadIni(const QString &path, IniText &ini)
{
    const QFileInfo info(path);
    // A broken symbolic link does not count as missing: it goes on to open, which fails, so it is
    // reported as a read error instead of giving the default.
    if (!info.exists() && !info.isSymLink())
        return Load::Missing;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return Load::Failed;
    QByteArray raw = file.readAll();
    if (file.error() != QFileDevice::NoError || raw.contains('\0'))
        return Load::Failed;

    // The UTF-8 byte order mark is dropped here, and IniYaz never writes one back.
    if (raw.startsWith("\xEF\xBB\xBF"))
        raw.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        text = fromWindows1254(raw);

    // One CRLF anywhere makes the whole file be written back with CRLF; lone CR line ends are read
    // as LF.
    if (text.contains(QLatin1String("\r\n")))
        ini.lineEnd = QStringLiteral("\r\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ini.lines = text.split(QLatin1Char('\n'));
    // "a\n" splits into "a" and "", so without this each write would add one more blank line; an
    // empty file ends up with no lines at all.
    if (!ini.lines.isEmpty() && ini.lines.constLast().isEmpty())
        ini.lines.removeLast(); // the final line break
    return Load::Loaded;
}

bool isComment(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The section name of a "[Name]" line, or nothing.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    // Text after the first ']' is ignored: "[ Genel ] x" gives "Genel".
    return t.mid(1, close - 1).trimmed();
}

// Key and value of a "key=value" line, or nothing.
std::optional<std::pair<QString, QString>> entryOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // Zero rejects a line with an empty key such as "=x", and a negative value rejects a line
    // without '='.
    if (eq <= 0)
        return std::nullopt;
    return std::make_pair(t.left(eq).trimmed(), t.mid(eq + 1).trimmed());
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Position {
    qsizetype section = -1; // line of the first matching "[Section]"
    qsizetype end = -1;     // first line after that section
    qsizetype key = -1;     // line of the key within it
    QString value;
};

// Only the first section with a matching name is searched; the scan stops at the next section
// header, which becomes end, or at the file end.
Position locate(const IniText &ini, const QString &section, const QString &key)
{
    Position pos;
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const QString &line = ini.lines.at(i);
        if (const auto name = sectionOf(line)) {
            if (pos.section >= 0) {
                pos.end = i;
                return pos;
            }
            if (sameName(*name, section))
                pos.section = i;
            continue;
        }
        // Lines before the section and every line after the first matching key are skipped, so a
        // repeated key keeps the first value.
        if (pos.section < 0 || pos.key >= 0)
            continue;
        if (const auto entry = entryOf(line); entry && sameName(entry->first, key)) {
            pos.key = i;
            pos.value = entry->second;
        }
    }
    if (pos.section >= 0)
        pos.end = ini.lines.size();
    return pos;
}

bool fitsOnOneLine(const QString &s)
{
    return !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r'));
}

bool validNames(const QString &section, const QString &key, const QString &value)
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    // Emptiness is checked on the trimmed names, but line breaks are checked on the text exactly
    // as given.
    return !s.isEmpty() && !k.isEmpty() && fitsOnOneLine(section) && fitsOnOneLine(key)
        && fitsOnOneLine(value) && !s.contains(QLatin1Char(']'))
        && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char('['))
        && !isComment(k);
}

} // namespace

QString settingsFolder()
{
    const QString configured = qEnvironmentVariable("DERNOVA_CONFIG_DIR");
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        const QFileInfo info(appDir);
        if (!appDir.isEmpty() && info.isDir() && info.isWritable())
            return appDir;
    }
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(userDir);
    return userDir;
}

QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue)
{
    const QString path = iniPath(fileName);
    IniText ini;
    switch (loadIni(path, ini)) {
    case Load::Missing:
        return defaultValue;
    case Load::Failed:
        reportReadError(path);
        // A read error gives an empty text, not the default.
        return QString();
    case Load::Loaded:
        break;
    }
    const Position pos = locate(ini, section.trimmed(), key.trimmed());
    return pos.key >= 0 ? pos.value : defaultValue;
}

bool IniYaz(const QString &fileName, const QString &section, const QString &key,
            const QString &value)
{
    if (!validNames(section, key, value))
        return false;
    const QString path = iniPath(fileName);
    IniText ini;
    // A missing file goes on with no lines, so a new file with LF line ends is created.
    if (loadIni(path, ini) == Load::Failed)
        return false;

    const QString s = section.trimmed();
    const QString k = key.trimmed();
    const QString v = value.trimmed();
    const Position pos = locate(ini, s, k);
    if (pos.key >= 0) {
        // Keep the key as the file spells it.
        const QString existing = ini.lines.at(pos.key);
        const qsizetype eq = existing.indexOf(QLatin1Char('='));
        // Indentation and the old value are dropped. The key line always holds '=', because
        // entryOf matched it.
        ini.lines[pos.key] = existing.left(eq).trimmed() + QLatin1Char('=') + v;
    } else if (pos.section >= 0) {
        qsizetype at = pos.end;
        // The new key goes before the section's trailing blank lines. With "[S]", "a=1", "",
        // "[T]", end is 3 and at steps back to 2, giving "[S]", "a=1", "b=2", "", "[T]".
        while (at > pos.section + 1 && ini.lines.at(at - 1).trimmed().isEmpty())
            --at;
        ini.lines.insert(at, k + QLatin1Char('=') + v);
    } else {
        // A new section is separated by one blank line unless the file is empty or already ends
        // with a blank line.
        if (!ini.lines.isEmpty() && !ini.lines.constLast().trimmed().isEmpty())
            ini.lines.append(QString());
        ini.lines.append(QLatin1Char('[') + s + QLatin1Char(']'));
        ini.lines.append(k + QLatin1Char('=') + v);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The last line always gets a line end, and the text is UTF-8 whatever encoding it was read
    // in.
    const QByteArray out = (ini.lines.join(ini.lineEnd) + ini.lineEnd).toUtf8();
    if (file.write(out) != out.size())
        return false;
    // Returning before commit leaves the old file untouched, because the QSaveFile discards its
    // temporary file.
    return file.commit();
}

bool iniBool(const QString &value)
{
    const QString t = value.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    // Whole numbers are tried first, so "-1" is true; "0.5" falls through to the double branch,
    // where a non-finite result counts as false.
    const qlonglong whole = t.toLongLong(&isNumber);
    if (isNumber)
        return whole != 0;
    const double number = t.toDouble(&isNumber);
    return isNumber && std::isfinite(number) && number != 0.0;
}

void setIniReadErrorHandler(std::function<void()> handler)
{
    readErrorHandler() = std::move(handler);
}
