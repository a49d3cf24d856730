#pragma once

#include "data/RowSet.h"

#include <QString>

// What a poll of the approval queue does once the queue is read: nothing
// while the user looks at the queue in the foreground; otherwise, with
// orders waiting, the last one becomes current, and the sound and the
// desktop alert ("cari_kodu cari_isim" of the last order, with the count)
// follow the ticked boxes.
struct ApprovalAlert
{
    bool goToLast = false;
    bool sound = false;
    bool message = false;
    QString text;  // the alert's text
    QString count; // the alert's count

    static ApprovalAlert decide(const RowSet &queue, bool queueInFront, bool soundOn, bool messageOn);
};
