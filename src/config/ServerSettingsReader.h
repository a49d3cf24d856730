#pragma once

#include "config/ServerSettings.h"

#include <QStringList>

class Database;

// Reads the settings row of tb_ayarlar into ServerSettings, column by column in
// the order of columnNames():
//  - text columns: the text; null leaves the field's default (empty);
//  - bit columns (SMALLINT 0/1): any non-zero number is true;
//  - text yes/no columns: true only for exactly "E" ("e", "H", "" are false);
//  - YAZIHIZI: its low 16 bits;
//  - BANNER_TEKRAR: raised to 100 when smaller, and copied to all three
//    rotations (BannerLeftTekrar, BannerRightTekrar, FootherTekrar);
//  - YASLANDIRMA fills Yaslandirma, YASLANDIRMACIKSIN replaces it later on;
//  - VTSUNUCU_PASSWORD is decoded with MetinCoz;
//  - RENK1..3: null is "no colour"; a number is a colour value (red in the
//    lowest byte, only the low 24 bits count);
//  - POS_IMAGE: the picture bytes, empty when null.
//
// The ERP connection columns (isSecretColumn) reach only the sessions of
// salesmen and staff (user types 1 and 2).  For every other user type they are
// not even selected from the store, and their fields stay empty.
//
// PROGRAMMUSTERI_ISPASSIVE, PROGRAMPLASIYER_ISPASSIVE, PROGRAMPASSIVE_MESSAGE,
// SUBE_KODU, DEPO_KODU and SUBE_ADI are read by their own steps, not here.
class ServerSettingsReader
{
public:
    // The columns read, in their order.
    static const QStringList &columnNames();
    // The columns holding the ERP connection (server, login, password,
    // company database).  This is the one list of them.
    static const QStringList &secretColumns();
    static bool isSecretColumn(const QString &column);
    // Whether a session of this user type receives the secret columns.
    static bool receivesSecrets(int userType);

    // Resets `settings` to its defaults and fills it from the first row of
    // tb_ayarlar.  Returns false when the table has no row (the defaults stay).
    // A missing column or a value that cannot be converted throws
    // ServerSettingsError at that column; the fields before it keep the values
    // read.  Other store errors are DbError.
    static bool read(Database &db, int userType, ServerSettings &settings);
};
