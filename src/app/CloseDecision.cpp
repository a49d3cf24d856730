/*
 * Decides on closing through hooks that count the basket lines, ask questions and show the basket.
 */
#include "app/CloseDecision.h"

const QString CloseDecision::BasketQuestion = QStringLiteral(
    "Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
const QString CloseDecision::ExitQuestion = QStringLiteral("Programdan çıkılacak eminmisiniz?.");

CloseDecision::CloseDecision(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

bool CloseDecision::canClose(bool signedIn, bool basketQuestionOn) const
{
    if (!signedIn)
        return true;
    // A yes closes without the exit question; a no shows the basket and blocks the close.
    if (basketQuestionOn && basketLines() >= 1) {
        if (ask(BasketQuestion))
            return true;
        if (m_hooks.showBasket)
            m_hooks.showBasket();
        return false;
    }
    return ask(ExitQuestion);
}

int CloseDecision::basketLines() const
{
    if (!m_hooks.basketLineCount)
        return 0;
    try {
        return m_hooks.basketLineCount();
    } catch (...) {
        // Whatever went wrong while reading the basket, it counts as empty.
        return 0;
    }
}

bool CloseDecision::ask(const QString &question) const
{
    return !m_hooks.ask || m_hooks.ask(question);
}
