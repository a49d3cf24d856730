#pragma once

// What the benchmark programs share: their output, the admin tool that makes
// their stores, and the figures they print.  DERNOVA_ADMIN_PATH is set by each
// program's build.

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace BenchTools {

inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

#ifdef DERNOVA_ADMIN_PATH
// Runs dernova-admin with the arguments, its output passed through.
inline bool runAdmin(const QStringList &args)
{
    out() << "  dernova-admin " << args.join(u' ') << Qt::endl;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral(DERNOVA_ADMIN_PATH), args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
#endif

// The nearest-rank percentile (p in 0..1); 0 for no values.
inline double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype rank = qsizetype(std::ceil(p * double(values.size())));
    return values.at(std::clamp<qsizetype>(rank - 1, 0, values.size() - 1));
}

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace BenchTools
