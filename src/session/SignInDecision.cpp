/*
 * Maps a sign-in result code to what the dialog does. Only 0 signs in, and 1 and 7 keep the dialog
 * open for another try. The other listed codes close it with their message, and unlisted codes
 * close it silently.
 */
#include "session/SignInDecision.h"

SignInDecision SignInDecision::forResult(int result)
{
    SignInDecision d;
    switch (result) {
    case 0:
        d.signedIn = true;
        break;
    case 1:
        d.closes = false;
        d.message = QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
        break;
    case 2:
        d.message = QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
        break;
    case 3:
        d.message = QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma "
                                   "ile görüşünüz..");
        break;
    case 6:
        d.message = QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız...");
        break;
    case 7:
        d.closes = false;
        d.message = QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
        break;
    case 8:
        d.message = QStringLiteral("Terminal Ayarları bulunamadı...");
        break;
    // Unlisted codes, such as 4 or 5, close the dialog with no message and without signing in.
    default:
        break;
    }
    return d;
}
