#pragma once

#include <QString>

// The program's short notification sound (the resource "ses_wav"), played
// without waiting for it.  Where there is no audio output, or the program
// was built without Qt Multimedia, playing does nothing.
//
//   NotificationSound::play();
class NotificationSound
{
public:
    // Starts the sound; a sound still playing starts over.
    static void play();
    // The resource path of the sound (":/ses_wav").
    static QString resource();
    // Whether play() can be heard here: built with sound and an audio
    // output present.
    static bool available();
};
