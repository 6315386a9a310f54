// Sub-trunks of the main DC trunk: the coupling of a branch, the hand-over of the supply and
// Close back to the main DC trunk, with the AC trunk's questions and notices.
#include "trunk/dc_trunk.h"

#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/places.h"
#include "platform/message_run.h"
#include "services/catalogue.h"
#include "trunk/sub_trunk_steps.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_totals.h"

#include <utility>

namespace velmo::trunk {

KoppelUitkomst bepaal_dc_sub_circuit_uit_item(int rij, int item)
{
    return sub_circuit_kiezen(model::data_model().trunk_DC, dc_stamvelmo_volgnr(), rij, dc_sub_circuit_uit_item(item),
                              aanhaken_dc_sub_stamvelmo);
}

KoppelUitkomst aanhaken_dc_sub_stamvelmo(int a, int b, int c, bool kopie_vragen)
{
    // A DC trunk is never its own sub-trunk.
    if (!koppeling_beginnen(a, b, c, true)) {
        return KoppelUitkomst{.gelukt = false};
    }
    model::DataModel &m = model::data_model();
    m.trunk_DC[a].sub_kw[c] = sub_vermogen_zonder_last;
    // The main trunk is calculated first, as the notice says; its supply is what is handed on.
    if (std::as_const(m.basis_geg_trunk_DC)[a].Unet > 0) {
        const platform::MessageRun run;
        zet_dc_substamvelmo_vermogens(a);
        bereken_dc_segmenten_en_takken(a);
    }
    return sub_trunk_openen(m.trunk_DC, dc_stamvelmo_volgnr(), a, b, c, kopie_vragen,
                            check_makenkopie_dc_stamvelmo_bevor_openen, overnemen_dc_fromtrunk_to_trunk);
}

void overnemen_dc_fromtrunk_to_trunk(int a, int b, int c, bool velmos_kopieren)
{
    // Fed at branch c, not at the main trunk's supply: the segments in front weaken the fault.
    sub_voeding_overnemen(dc_sub_trunk_records(model::data_model()), a, b, c, velmos_kopieren);
}

bool check_makenkopie_dc_stamvelmo_bevor_openen(int nr)
{
    if (!is_sub_trunk_nr(nr))
        return false;
    return kopie_maken_voor_openen(model::data_model().trunk_DC, model::Place::trunk_DC, model::Place::branch_DC, nr);
}

int zoek_dc_aftakkingnr_bij_substamvelmo(int sub)
{
    return aftakking_bij_sub(std::as_const(model::data_model().trunk_DC)[0], sub);
}

StamvelmoUiterlijk dc_stamvelmo_uiterlijk()
{
    const int v = dc_stamvelmo_volgnr();
    const int tak = is_sub_trunk_nr(v) ? zoek_dc_aftakkingnr_bij_substamvelmo(v) : 0;
    return stamvelmo_uiterlijk_voor(is_sub_trunk_nr(v), v, tak,
                                    tak >= 1 ? std::as_const(model::data_model().trunk_DC)[0].sub_omschr[tak] : QString());
}

Sluiten sluiten_dc_stamvelmo()
{
    const int v = dc_stamvelmo_volgnr();
    if (!is_sub_trunk_nr(v))
        return Sluiten::venster_sluiten;
    return sub_trunk_sluiten(dc_stamvelmo_volgnr(), zoek_dc_aftakkingnr_bij_substamvelmo(v));
}

} // namespace velmo::trunk
