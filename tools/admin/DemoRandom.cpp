/*
 * Implements the draws of DemoRandom on top of the 64-bit Mersenne Twister, using only fixed
 * integer arithmetic so that results depend on the seed alone.
 */
#include "DemoRandom.h"

#include <algorithm>

quint64 DemoRandom::mix(quint64 value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// The stream is mixed before it is combined with the seed, so neighbouring stream numbers still
// give unrelated engine seeds.
DemoRandom::DemoRandom(quint64 seed, quint64 stream)
    : m_engine(mix(seed ^ mix(stream)))
{
}

quint64 DemoRandom::below(quint64 n)
{
    Q_ASSERT(n > 0);
    // Values under `threshold` would make the low residues more likely.
    const quint64 threshold = (0 - n) % n;
    for (;;) {
        const quint64 x = m_engine();
        if (x >= threshold)
            return x % n;
    }
}

qint64 DemoRandom::between(qint64 lo, qint64 hi)
{
    Q_ASSERT(lo <= hi);
    return lo + qint64(below(quint64(hi - lo) + 1));
}

bool DemoRandom::chance(quint64 numerator, quint64 denominator)
{
    return below(denominator) < numerator;
}

std::vector<int> DemoRandom::distinctIndexes(int wanted, qsizetype count)
{
    std::vector<int> chosen;
    chosen.reserve(size_t(qMax(wanted, 0)));
    while (int(chosen.size()) < wanted) {
        const int p = index(count);
        if (std::find(chosen.begin(), chosen.end(), p) == chosen.end())
            chosen.push_back(p);
    }
    return chosen;
}
