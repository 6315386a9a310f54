#include "zuded/results_load_device.h"

#include "engineering/electrical_formulas.h"
#include "engineering/protection_texts.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/number_text.h"
#include "engineering/load_entry.h"
#include "zuded/result_placeholders.h"
#include "zuded/result_sentences.h"

namespace velmo::zuded {

using services::double_to_label;

void toon_reset_groep(AfgaandDisplay &display)
{
    const model::DataModel &m = model::data_model();
    ZudedWindowResults &u1 = display.velmou1;
    if (model::is_motor(m.schakeling_afgaand)) {
        u1.cosinus.text = streepje;
        u1.nom_stroom.text = streepje;
    }
    for (ControlWaarde *reset :
         {&u1.kortsluiting_spanningsdaling, &u1.dikte, &u1.netto_prijs, &u1.montage_tijd, &u1.co2_kwh, &u1.keuze,
          &u1.zekering_voorbev, &u1.parallel_buiten_bereik, &u1.zekering, &u1.zekering_r2, &u1.extravelmo_du_prim[0],
          &u1.extravelmo_du_prim[1], &u1.extravelmo_du_prim[2], &u1.extravelmo_icu, &u1.veiligheid_in_schema,
          &u1.vermogen_in_schema})
        reset->text = streepje;
    u1.icu.text = QString();
    u1.bargraaf.width = 1;

    for (const char *name :
         {"E_aanraakspanning", "E_afschakeltijd", "E_max_aardingsweerstand", "E_voltage_on_neutral",
          "E_resultaat_stroom_in", "E_resultaat_stroom_ia", "E_resultaat_stroom_iz", "E_resultaat_stroom_Ik_min",
          "E_resultaat_stroom_ik_max", "E_resultaat_du_velmo", "E_resultaat_du_velmo_aanloop",
          "E_resultaat_du_velmo_kortsluiting", "E_legfactor_grondweerstand", "E_legfactor_gronddiepte",
          "E_legfactor_omgevingstemp", "E_legfactor_velmosnaastelkaar", "E_min_powersupply", "E_min_transformer_nodig",
          "E_min_generator_nodig", "E_min_generatorturbo_nodig", "E_aanloop_spanningsdaling_voedingspunt",
          "E_kortsluiting_spanningsdaling_voedingspunt", "E_In", "E_du", "E_W_loss", "E_kwh_loss", "E_CO2footprint",
          "E_f_loss", "E_f_loss_years", "E_resultaat_netto_prijs", "E_resultaat_montage_tijd",
          "E_resultaat_prijs_plus_montage", "E_velmogewicht", "E_velmogewicht_incl_isolatie", "E_trekkracht", "E_R",
          "E_C", "E_L", "E_RC", "E_ZC50", "E_ZL50", "E_I50", "E_ZC1000", "E_ZL1000", "E_I1000", "E_ZC1000000",
          "E_ZL1000000", "E_I1000000", "E_MCC_inbouwhoogte", "E_MCC_energy_loss", "E_shortcircuitcurrent_rail",
          "E_kracht_tgv_kortsluitstroom", "E_HS", "E_HS_result_nominal_current", "E_HS_result_starting_current",
          "E_HS_voltage_drop_nominal", "E_HS_voltage_drop_at_starting", "E_U_drop_netvermogen", "E_U_drop_smoorspoel"})
        display.text(Venster::velmou12, QLatin1String(name), streepje);
    for (const char *name : {"L_R", "L_XL", "L_rc", "E_adertemp"})
        display.text(Venster::velmou12, QLatin1String(name), QString());
}

void toon_belasting_groep(const AfgaandRun &run, AfgaandDisplay &display)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    ZudedWindowResults &u1 = display.velmou1;
    const auto u12 = [&](const char *name, const QString &text) { display.text(Venster::velmou12, QLatin1String(name), text); };

    const double p = run.belasting_kw;
    const QString kw_text = services::duizendteken_toevoegen_double(p, double_to_label(p, false, false, 0, 0), 0);
    // An entered value stays as it was typed in its box; a derived one shows as a result.
    u1.kw.text = engineering::kw_entered(s) ? services::input_number_text(p) : kw_text;
    u1.vermogen_in_schema.text = double_to_label(p, false, false, 0, 0) + QStringLiteral(" kW");
    if (k.overdimensionering != 0) {
        const QString lead = result_text(QStringLiteral("overdimensionering"));
        if (!lead.isEmpty())
            u1.overdimensionering.text = lead + QString::number(k.overdimensionering) + QStringLiteral("%)");
    } else {
        u1.overdimensionering.text = QString();
    }
    u1.cosinus.text = engineering::cosphi_entered(b, s) ? services::input_number_text(b.cosphi, 1)
                                                        : services::double_to_label_opgegeven_nauwkeurig(b.cosphi, 3, 1);
    u1.nom_stroom.text = engineering::current_entered(s)
                             ? services::input_number_text(b.nom_stroom)
                             : services::duizendteken_toevoegen_double(b.nom_stroom,
                                                                       services::double_to_label_extra_nauwkeurig(b.nom_stroom, 0, 0), 0);
    display.velmou14.vermogen.text = kw_text + QStringLiteral(" kW");
    m.grafische_info.circuit = s.circuit;
    m.grafische_info.stroom = b.nom_stroom;

    u12("E_kW", double_to_label(engineering::bereken_kW_uit_I_en_U(b, 5589), true, false, 0, 1));
    u12("E_kVA", double_to_label(engineering::bereken_kVA_uit_I_en_U(b, 6687) / 1000, true, false, 0, 1));
    // A converter in the switchboard draws its input current at its own power factor.
    const double stroom = model::is_vsd_achterfo(s) && s.freqomv.fo_arbeidsfactor > 0
                              ? b.nom_stroom * b.cosphi / s.freqomv.fo_arbeidsfactor
                              : b.nom_stroom;
    u12("E_Stroom", double_to_label(stroom, true, false, 0, 1));
    if (!b.acdc_is_ac)
        u12("E_cosinus", streepje);
    else
        u12("E_cosinus", services::double_to_label_opgegeven_nauwkeurig(
                             model::is_vsd(s) ? s.freqomv.fo_arbeidsfactor : b.cosphi, 3, 1));
}

void toon_beveiliging_groep(const AfgaandRun &, AfgaandDisplay &display, bool serie)
{
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = serie ? m.schakeling_afgaand_r2 : m.schakeling_afgaand;
    ZudedWindowResults &u1 = display.velmou1;
    (serie ? u1.zekering_r2 : u1.zekering).text = engineering::zekering_naar_string_incl_dubbel(s, 1);
    const QString in_schema = engineering::zekering_naar_string_incl_dubbel(s, 0) + QStringLiteral(" A");
    (serie ? u1.veiligheid_in_schema_r2 : u1.veiligheid_in_schema).text = in_schema;
    if (!serie)
        display.trafo_zekering_afgaand.text = model::program_state().trafomodule_verbonden_afgaand ? in_schema : QString();
}

} // namespace velmo::zuded
