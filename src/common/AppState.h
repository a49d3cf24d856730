#pragma once

// Process-wide state of the program frame.  The sign-in sets and clears
// SignedIn and MustChangePassword; any start step that ends the session clears
// SignedIn again.  ProgramActive follows the foreground state of the program and
// is read by the pollers that stay quiet while the user looks at their page.
struct AppState
{
    bool SignedIn = false;
    bool MustChangePassword = false;
    bool ProgramActive = false;
};

// The one state object of the process.
AppState &appState();
