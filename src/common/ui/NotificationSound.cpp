/*
 * Plays the sound through one lazily created QSoundEffect; without the multimedia build,
 * available() is false and play() does nothing.
 */
#include "common/ui/NotificationSound.h"

#include <QCoreApplication>
#include <QPointer>

#ifdef DERNOVA_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

QString NotificationSound::resource()
{
    return QStringLiteral(":/ses_wav");
}

bool NotificationSound::available()
{
#ifdef DERNOVA_HAVE_MULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

void NotificationSound::play()
{
#ifdef DERNOVA_HAVE_MULTIMEDIA
    // The effect needs the application as its parent and owner, so nothing is played before the
    // application exists.
    if (!QCoreApplication::instance() || !available())
        return;
    // One effect for the run, loaded once, owned by the application.
    static QPointer<QSoundEffect> effect;
    // QPointer turns null if the effect is destroyed with its parent, and a later call then
    // creates a new one.
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        // "qrc" + ":/ses_wav" gives "qrc:/ses_wav", the URL form of the resource path that
        // QSoundEffect accepts.
        effect->setSource(QUrl(QStringLiteral("qrc") + resource()));
    }
    // Stopping first makes a sound that is still playing start again from the beginning.
    effect->stop();
    effect->play();
#endif
}
