#include "model/velmotype_lookup.h"

#include "model/lijst2.h"
#include "model/type_obsolete_list.h"
#include "model/type_origin.h"
#include "model/type_rows.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/velmotypen_lijst.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::model {

void velmotype_volgnr_naar_serienr(const model::Origin &, lijst2 &zuded)
{
    if (VelmotypeTable::contains(zuded.velmotype_volgnr))
        zuded.velmotype_serienr = velmotypen()[zuded.velmotype_volgnr].serienr;
}

void check_velmotype_serienr_exist(int module, int context, lijst2 &zuded)
{
    if (row_of_serial(velmotypen(), velmotypen_aantal, zuded.velmotype_serienr) != 0) {
        velmotype_serienr_naar_volgnr(module, context, QString(), zuded, false);
        return;
    }
    const std::int32_t old_serial = zuded.velmotype_serienr;
    zuded.velmotype_serienr = zuded.velmotype_serienr_default;
    velmotype_serienr_naar_volgnr(module, context, QString(), zuded, false);
    const velmotype &general = velmotypen()[zuded.velmotype_volgnr];
    zuded.temp_core_maxbedrijfstemp = general.velmomaxbedrijfstemp;
    const int language = services::taal;
    const QString g = general.omschr.contains(language) ? general.omschr[language].text() : QString();
    const QString o = QString::number(old_serial);
    const QString origin = type_origin({module, context, QString()});

    TypeObsoleteList &obsolete = velmotypen_obsolete();
    const int entry = obsolete.entry_of(old_serial);
    if (check_obsolete_getoond_geweest(obsolete, old_serial)) {
        if (entry != 0)
            zuded.velmotype_serienr = old_serial;
        return;
    }
    services::Boodschap message;
    message.kind = services::soort_waarschuwing;
    message.context = origin;
    if (entry != 0) {
        const QString d = QLatin1Char('"')
            + (language >= 0 && language <= 6 ? obsolete.omschr[entry][std::size_t(language)] : QString())
            + QLatin1Char('"');
        const QString s = obsolete_suggestie_tekst(obsolete, entry, language);
        message.set_texts(QStringLiteral("model.zuded_type.series_not_found_named"), {o, d, g, s});
        services::boodschap(message);
        zuded.velmotype_serienr = old_serial;
        return;
    }
    message.set_texts(QStringLiteral("model.zuded_type.series_not_found"), {o, g});
    services::boodschap(message);
}

void reset_velmotypen_obsolete_getoond_geweest() { velmotypen_obsolete().getoond_geweest_aantal = 0; }

bool check_velmotypen_obsolete_getoond_geweest(std::int32_t serial)
{
    return check_obsolete_getoond_geweest(velmotypen_obsolete(), serial);
}

} // namespace velmo::model
