#pragma once

#include <QtGlobal>
#include <random>
#include <vector>

// The random source of the demo data.  The engine is std::mt19937_64, whose
// output the C++ standard fixes exactly; every draw on top of it is our own
// integer arithmetic, so one seed gives the same data with any compiler or
// standard library (std::uniform_int_distribution does not promise that).
class DemoRandom
{
public:
    // `stream` separates independent sequences of one seed, so that the size of
    // one table does not change the rows of another.
    DemoRandom(quint64 seed, quint64 stream);

    quint64 next() { return m_engine(); }
    // A value in [0, n); n must be positive.  Unbiased (rejection sampling).
    quint64 below(quint64 n);
    // A value in [lo, hi], both included.
    qint64 between(qint64 lo, qint64 hi);
    // True with probability numerator / denominator.
    bool chance(quint64 numerator, quint64 denominator);
    // An index into a list of `count` entries.
    int index(qsizetype count) { return int(below(quint64(count))); }
    // `wanted` different indexes into a list of `count` entries, in the order
    // drawn (wanted must not exceed count).
    std::vector<int> distinctIndexes(int wanted, qsizetype count);

    // The SplitMix64 finaliser: spreads a seed over all 64 bits.
    static quint64 mix(quint64 value);

private:
    std::mt19937_64 m_engine;
};
