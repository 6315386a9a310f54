#include "transformer/station_reset.h"

#include "transformer/station_display.h"

#include <QString>

namespace velmo::transformer {

void reset_ms_resultaat(StationDisplay &display)
{
    const QString ik = display.text_of(QStringLiteral("E_MS_Ik"));
    display.text(QStringLiteral("E_MS_keuze"), QString());
    for (const char *name : {"E_doorsnede_MSvelmo", "E_MS_zekeringsterkte"})
        display.text(QLatin1String(name), QStringLiteral(" ?"));
    for (const char *name : {"E_MS_stroom_totaal", "E_MS_Ip"})
        display.text(QLatin1String(name), ik);
    display.text(QStringLiteral("E_MS_fusekriterium"), QStringLiteral(" "));
    for (const char *name : {"L_doorsnede_MSvelmo", "L_doorsnede_MSvelmo_external"})
        display.text(QLatin1String(name), QStringLiteral("---"));
    for (const char *name : {"L_MS_du_over_velmo", "E_NGR_vuistregellaadstroom", "E_NGR_velmoXc"})
        display.text(QLatin1String(name), QString());
    display.text(QStringLiteral("E_MS_spanningsverlies"), QStringLiteral("-"));
}

void reset_trafo_resultaat(StationDisplay &display)
{
    const QString m = QStringLiteral(" ?");
    for (const char *name :
         {"L_kva_trafo", "L_MS_automaat", "L_MS_automaat_external", "E_keuze", "E_zekeringsterkte", "L_Itrafovelmo",
          "L_lengte_trafovelmo", "L_du_over_velmo", "E_doorsnede_trafovelmo", "L_doorsnede_trafovelmo",
          "L_ms_kortsluitstroombusbar", "E_Itrafovelmo", "E_Irailsystem", "E_Imax_trafo_sec", "E_Ik", "E_Ip",
          "L_trafoautomaatsecundair", "L_trafomodule_hoofdschakelaar_LS"})
        display.text(QLatin1String(name), m);
    for (const char *name : {"L_Imax_trafo_prim1", "L_Imax_trafo_prim2", "L_Imax_trafo_prim3", "L_Imax_trafo_prim4",
                             "L_Imax_trafo_sec1", "L_trafomodule_LS_busbar_I"})
        display.text(QLatin1String(name), m + QStringLiteral(" A"));
    display.text(QStringLiteral("L_trafomodule_LS_busbar_Ik"), m + QStringLiteral(" kA"));
    display.level(QStringLiteral("E_bargraaf"), 0);
    display.text(QStringLiteral("L_HVK_min_doorsnede_PE"), QStringLiteral("PE mm², ≥ "));
}

} // namespace velmo::transformer
