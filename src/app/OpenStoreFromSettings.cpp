/*
 * Turns the settings' connection values into an open dbSirket connection and reports the outcome
 * as a flag and a text instead of an exception.
 */
#include "app/OpenStoreFromSettings.h"

#include "config/SettingsError.h"
#include "config/TProperties.h"
#include "data/DbError.h"
#include "data/TDataListeModul.h"

StoreOpenResult openStoreFromSettings(const TProperties &properties, TDataListeModul &dataModule,
                                      const QString &applicationName)
{
    StoreOpenResult result;
    try {
        const ConnectionSettings settings = properties.connectionSettings(applicationName);
        dataModule.connectSirket(settings);
        // Set only after connectSirket returns, so any throw leaves opened false.
        result.opened = true;
        result.text = settings.describe();
    } catch (const SettingsError &e) {
        result.text = e.message();
    } catch (const DbError &e) {
        result.text = e.message();
    } catch (const std::exception &e) {
        result.text = QString::fromLocal8Bit(e.what());
    }
    return result;
}
