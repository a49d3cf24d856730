#pragma once

#include <QString>

#include <functional>

// Decides whether the main window may close.  Nobody signed in (also when the
// start sequence ended the program): close without a question.  With the
// basket question on and lines in the whole basket: ask about the basket, and a
// "no" shows the basket page and keeps the program running.  Otherwise ask the
// plain exit question.
class CloseDecision
{
public:
    struct Hooks
    {
        // Lines in the whole basket ("Tüm Sepet").  Missing, or throwing, counts
        // as an empty basket.
        std::function<int()> basketLineCount;
        // Asks a yes/no question; true for yes.  Missing counts as yes.
        std::function<bool(const QString &)> ask;
        // Brings the basket page to the front.
        std::function<void()> showBasket;
    };

    static const QString BasketQuestion;
    static const QString ExitQuestion;

    explicit CloseDecision(Hooks hooks = {});

    Hooks &hooks() { return m_hooks; }

    bool canClose(bool signedIn, bool basketQuestionOn) const;

private:
    int basketLines() const;
    bool ask(const QString &question) const;

    Hooks m_hooks;
};
