#include "model/voltage_text.h"

#include "model/lijst1.h"
#include "services/language.h"

namespace velmo::model {

QString spanning_samenstellen_voor_foutmelding(const lijst1 &basis, const QString &nl, const QString &en,
                                               const QString &de)
{
    QString tekst;
    switch (services::taal) {
    case 0: tekst = nl + QStringLiteral(": "); break;
    case 1: tekst = en + QStringLiteral(": "); break;
    case 2: tekst = de + QStringLiteral(": "); break;
    default: break;
    }
    if (basis.fasen_is_3)
        tekst += QStringLiteral("3x");
    else if (basis.acdc_is_ac)
        tekst += QStringLiteral("1x");
    return tekst + QString::number(basis.Unet) + QStringLiteral("V") +
           (basis.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC"));
}

} // namespace velmo::model
