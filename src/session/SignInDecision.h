#pragma once

#include <QString>

// What the sign-in dialog does with one result of the sign-in check.
struct SignInDecision
{
    bool signedIn = false; // result 0 only
    bool closes = true;    // false: the user stays in the dialog and may try again
    QString message;       // shown with the attention icon; empty: none

    static SignInDecision forResult(int result);
};
