#pragma once

#include "common/TextConvert.h"

#include <QLineEdit>

// Makes a text box an upper-case input: what the user types is shown and kept
// in Turkish upper case (turkishUpper), the cursor staying where it was.
inline void setUpperCaseInput(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = turkishUpper(text);
        if (upper == text)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}
