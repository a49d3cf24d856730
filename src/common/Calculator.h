#pragma once

#include <QString>

// The desk calculator's arithmetic: digits build the entry, an operation
// works out what was pending and waits for the next number ("2 + 3 × 4 ="
// gives 20, as on a desk calculator), "=" repeats nothing.  The display is in
// the Turkish form (decimal comma), at most 12 significant digits.
class Calculator
{
public:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    inline static const QString DivisionByZero = QStringLiteral("Sıfıra bölünemez");
    static constexpr int MaxDigits = 15;

    void digit(int d);
    void comma();
    void operation(Op op);
    void equals();
    // "%": the entry as a percentage of the pending value (200 + 10 % -> 20),
    // or of 1 without one.
    void percent();
    void toggleSign();
    void backspace();
    void clearEntry();
    void clear();

    QString display() const;
    bool hasError() const { return m_error; }

private:
    double entryValue() const;
    void apply();
    void startEntry();

    QString m_entry = QStringLiteral("0"); // typed digits, '.' as the point
    double m_value = 0;                    // the result shown when not typing
    double m_pending = 0;
    Op m_op = Op::None;
    bool m_typing = true;
    bool m_error = false;
};
