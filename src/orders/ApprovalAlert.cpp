/*
 * Turns a read approval queue and three flags into the alert to raise; the last row supplies its
 * text, and count is the row count of the whole queue as text.
 */
#include "orders/ApprovalAlert.h"

ApprovalAlert ApprovalAlert::decide(const RowSet &queue, bool queueInFront, bool soundOn, bool messageOn)
{
    ApprovalAlert alert;
    if (queueInFront || queue.isEmpty())
        return alert;
    const int last = queue.rowCount() - 1;
    alert.goToLast = true;
    alert.sound = soundOn;
    alert.message = messageOn;
    if (messageOn) {
        alert.text = queue.value(last, QStringLiteral("cari_kodu")).toString() + QLatin1Char(' ')
            + queue.value(last, QStringLiteral("cari_isim")).toString();
        alert.count = QString::number(queue.rowCount());
    }
    return alert;
}
