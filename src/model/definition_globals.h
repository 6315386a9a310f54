// The program-wide values that the definition file sets outside the records of the data
// model: start-up switches, colours, limits and constants, prices, options and the eight
// user-defined protection device and zuded types. They live in program_state() (which extends
// this record); the file is read into a staging copy, and only when the whole initialisation
// succeeded is it made the program's (publish_definition_globals). The country and the unit
// setting are the services' (services::land, services::GradenCF_is_C), not kept here.
#pragma once

#include "model/checked_array.h"
#include "model/short_text.h"

#include <QString>
#include <cstdint>

namespace velmo::model {

struct RecordDescriptor;
struct TypeTables;

// type, name, initial value
#define VELMO_DEFINITION_GLOBALS(X)                                                        \
    X(bool, aboutform_tonen_bijstart, false)                                               \
    X(bool, laat_hints_zien, false)                                                        \
    X(bool, tipnr_vande_dag_toestaantonen, false)                                          \
    X(std::int32_t, Kleur_resultaat_edit, 0)                                               \
    X(std::int32_t, Kleur_resultaat_edit_font, 0)                                          \
    X(std::int32_t, Kleur_edit, 0)                                                         \
    X(std::int32_t, Kleur_edit_font, 0)                                                    \
    X(std::int32_t, Kleur_resultaat_memo_default, 0)                                       \
    X(std::int32_t, Kleur_resultaat_memo_font_default, 0)                                  \
    X(std::int32_t, kleur_resultaat_panel_default, 0)                                      \
    X(std::int32_t, kleur_knoppen_panel_default, 0)                                        \
    X(std::int32_t, Kleur_basis_geg_default, 0)                                            \
    X(std::int32_t, kleur_zlk_constructie_default, 0)                                      \
    X(std::int32_t, kleur_zlk_ligging_default, 0)                                          \
    X(std::int32_t, kleur_zlk_params_default, 0)                                           \
    X(std::int32_t, Kleur_schakeling_default, 0)                                           \
    X(std::int32_t, kleur_selectiviteit_default, 0)                                        \
    X(std::int32_t, kleur_PV_default, 0)                                                   \
    X(std::int32_t, kleur_allgray_default, 0)                                              \
    X(std::int32_t, Kleur_resultaat_memo, 0)                                               \
    X(std::int32_t, Kleur_resultaat_memo_font, 0)                                          \
    X(std::int32_t, kleur_resultaat_panel, 0)                                              \
    X(std::int32_t, kleur_knoppen_panel, 0)                                                \
    X(std::int32_t, Kleur_basis_geg, 0)                                                    \
    X(std::int32_t, kleur_zlk_constructie, 0)                                              \
    X(std::int32_t, kleur_zlk_ligging, 0)                                                  \
    X(std::int32_t, kleur_zlk_params, 0)                                                   \
    X(std::int32_t, Kleur_schakeling, 0)                                                   \
    X(std::int32_t, kleur_selectiviteit, 0)                                                \
    X(std::int32_t, kleur_PV, 0)                                                           \
    X(std::int32_t, kleur_allgray, 0)                                                      \
    X(QString, currency_symbol, {})                                                        \
    X(double, licht_inschakelstroom, 0)                                                    \
    X(double, licht_inschakeltijd, 0)                                                      \
    X(double, min_grootte_oil_giethars_trafo_kVA, 0)                                       \
    X(std::int32_t, ingevulde_regels_aantal, 0)                                            \
    X(std::int32_t, stringgrid_regels_aantal, 0)                                           \
    X(std::int32_t, min_doorsnede_parallel_Cu, 0)                                          \
    X(std::int32_t, min_doorsnede_parallel_Al, 0)                                          \
    X(double, minimum_ontwerpstroom, 0)                                                    \
    X(double, maximum_ontwerpstroom, 0)                                                    \
    X(std::int32_t, velmo_parallel_max, 0)                                                 \
    X(std::int32_t, veiligheid_parallel_max, 0)                                            \
    X(double, grond_intermittend_default, 0)                                               \
    X(double, grondweerstand_d_default, 0)                                                 \
    X(double, gronddiepteafschermingnietverplicht, 0)                                      \
    X(std::int32_t, grondtemp_waarbij_uitdrogingbegint, 0)                                 \
    X(std::int32_t, dTemp_bij_80pctload, 0)                                                \
    X(std::int32_t, dTemp_isolatieversusbuitenkantmantel, 0)                               \
    X(double, korterelevensduur_perc_A, 0)                                                 \
    X(double, korterelevensduur_perc_T, 0)                                                 \
    X(std::int32_t, levensduur_max, 0)                                                     \
    X(double, elektrische_weerstand_coeff_Cu, 0.0183)                                      \
    X(double, elektrische_weerstand_coeff_Cu_tempafh, 0.00393)                             \
    X(double, elektrische_weerstand_coeff_Al, 0.0283)                                      \
    X(double, elektrische_weerstand_coeff_Al_tempafh, 0.00403)                             \
    X(std::int32_t, manteluitvoering_waarde_lageRth_tm16mm2, 0)                            \
    X(std::int32_t, manteluitvoering_waarde_lageRth_meerdan16mm2, 0)                       \
    X(std::int32_t, manteluitvoering_waarde_geenmantel_tm16mm2, 0)                         \
    X(std::int32_t, manteluitvoering_waarde_geenmantel_meerdan16mm2, 0)                    \
    X(double, terugwerking, 0)                                                             \
    X(std::int32_t, invoed_afscherming_op_faseaardedraad_bij_kortsluiting, 0)              \
    X(std::int32_t, aanloopstroom_voor_terug_werking, 0)                                   \
    X(double, kortsluitvermogen_voeding_maxinstelbaar, 0)                                  \
    X(double, Imax_bij_magnvertraagd, 0)                                                   \
    X(std::int32_t, waarde_melding_lagespanning_langevoedingsvelmos, 0)                    \
    X(double, verschil_dc_ac_automaat_karakterstiekdeel_magn_tot63A, 0)                    \
    X(double, verschil_dc_ac_automaat_karakterstiekdeel_magn_vanaf63A, 0)                  \
    X(double, verschil_dc_ac_automaat_karakterstiekdeel_therm, 0)                          \
    X(std::int32_t, ondergrens_5060Hz, 0)                                                  \
    X(std::int32_t, bovengrens_5060Hz, 0)                                                  \
    X(double, harmonische3de, 0)                                                           \
    X(double, harmonische5de, 0)                                                           \
    X(double, harmonische7de, 0)                                                           \
    X(double, harmonische9de, 0)                                                           \
    X(double, harmonische11de, 0)                                                          \
    X(double, beveiliging_temp_panel_temperatuurgradient, 0)                               \
    X(double, beveiliging_tegen_elkaar_deratingfactor, 0)                                  \
    X(double, dol_aanloopstroom_dc, 0)                                                     \
    X(double, niet_adiabatisch_faktor, 0)                                                  \
    X(double, busbar_faktor_ivm_rechthoekig_ipv_rond_en_betere_radiatie, 0)                \
    X(bool, lichtaanwezig_transformator, false)                                            \
    X(bool, lichtaanwezig_generatordiesel, false)                                          \
    X(bool, lichtaanwezig_generatorturbo, false)                                           \
    X(bool, UPS_mag_in_overload_tijdens_start, false)                                      \
    X(bool, programma_zal_velmoindegrond_of_vsd_automatisch_wijzigen_in_afgeschermd, false) \
    X(double, kwh_tarief, 0)                                                               \
    X(double, prijsmontageuur, 0)                                                          \
    X(std::int32_t, prijskorting, 0)                                                       \
    X(bool, berekenen_incl_prijsinformatie, false)                                         \
    X(QString, link_koperprijsgrafiek, {})                                                 \
    X(QString, link_aluminiumprijsgrafiek, {})                                             \
    X(double, prijs_kg_cu, 0)                                                              \
    X(double, prijs_kg_al, 0)                                                              \
    X(double, prijs_kg_P, 0)                                                               \
    X(double, kapitalisatie_velmoprijs, 0)                                                 \
    X(double, kapitalisatie_uurprijs, 0)                                                   \
    X(double, kapitalisatie_energie, 0)                                                    \
    X(bool, incl_werkschakelaar, false)                                                    \
    X(bool, incl_velmovooranderezijdefo, false)                                            \
    X(bool, incl_voedingsvelmo_analyser, false)                                            \
    X(bool, voedingsvelmominimaalzogrootalsafgaandevelmo, false)                           \
    X(bool, show_info_mains_cables_in_list, false)                                         \
    X(bool, calculate_mainspower_of_subdistributors, false)                                \
    X(bool, reserve_is_code_in_singleline, false)                                          \
    X(bool, hierarchie_tonen_na_berekening, false)                                         \
    X(double, omrekeningstool_u5_cosinus, 0)                                               \
    X(bool, omrekeningstool_u5_weergegeven, false)                                         \
    X(bool, rekenmachine_u5_weergegeven, false)                                            \
    X(bool, automatischnummerophogencellenbijkopieren, false)                              \
    X(bool, afgaande_voorbev_is_trafo_beveiliging, false)                                  \
    X(bool, voorbev_meetellen_in_kortsluitlengte_afgaand, false)                           \
    X(std::int32_t, veiligheid_limiet_waarde_standaard, 0)                                 \
    X(double, dumax_nen1010, 0)                                                            \
    X(double, dumax_eco, 0)                                                                \
    X(std::int32_t, kortsluiting_is_driefasen_ipv_fasefase, 0)                             \
    X(double, CO2_kg_per_kWh, 0)                                                           \
    X(double, lampda1_IEC60287_correctie_CU_velmo_niet_afgeschermd, 0)                     \
    X(double, lampda1_IEC60287_correctie_AL_velmo_niet_afgeschermd, 0)

// A user-defined protection device type: two time-current curves of ten points each.
struct UserProtectionType {
    PArray<QString, 0, 5> omschr{};
    PArray<PArray<double, 1, 10>, 1, 2> user_punt_stroom{};  // A
    PArray<PArray<double, 1, 10>, 1, 2> user_punt_tijd{};    // s
    std::int32_t user_soort = 0;
};

// The fields of a user-defined zuded construction that the definition file gives.
struct UserZudedType {
    PArray<ShortText<45>, 0, 5> omschr{};
    ShortText<16> kern_materiaal;
    PArray<double, 1, 31> kern_doorsnede{};
    std::int32_t doorsneden_max = 0;
    PArray<ShortText<20>, 0, 5> isolatie_materiaal{};
    std::int32_t isolatie_extra = 0;
    std::int32_t bron_warmtegeleidingscoefficient = 0;
    double warmtegeleidingscoefficient = 0;
    double warmtegeleiding_relatievedikte = 0;
    std::int32_t aarde_aanwezig = 0;
    ShortText<16> aarde_materiaal;
    PArray<double, 1, 31> aarde_doorsnede{};
    std::int32_t nul_aanwezig = 0;
    ShortText<16> nul_materiaal;
    PArray<double, 1, 31> nul_doorsnede{};
    std::int32_t enkeladerig = 0;
    std::int32_t afscherming_aanwezig = 0;
    ShortText<20> afscherming_materiaal;
    PArray<double, 1, 31> afscherming_doorsnede{};
    std::int32_t armering_aanwezig = 0;
    ShortText<20> armering_materiaal;
    PArray<double, 1, 31> armering_doorsnede{};
    PArray<ShortText<20>, 0, 5> mantelmateriaal{};
    std::int32_t functiebehoud = 0;
    std::int32_t velmomaxbedrijfstemp = 0;
    double tan_d = 0;
    PArray<double, 1, 31> buitendiameter{};
    PArray<double, 1, 31> gewicht{};
    PArray<double, 1, 31> prijs{};

    // Compiled once, in definition_globals.cpp, not in every unit that copies the record. These
    // constructors fill nothing with zeros first: every member needs its initialiser.
    UserZudedType();
    UserZudedType(const UserZudedType&);
    UserZudedType(UserZudedType&&) noexcept;
    UserZudedType& operator=(const UserZudedType&);
    UserZudedType& operator=(UserZudedType&&) noexcept;
    ~UserZudedType();
};

inline constexpr int user_type_count = 8;

struct DefinitionGlobals {
#define VELMO_DECLARE_GLOBAL(type, name, initial) type name = initial;
    VELMO_DEFINITION_GLOBALS(VELMO_DECLARE_GLOBAL)
#undef VELMO_DECLARE_GLOBAL
    PArray<UserProtectionType, 1, user_type_count> user_veiligheidtypen{};
    PArray<UserZudedType, 1, user_type_count> user_velmotypen{};

    // Compiled once, in definition_globals.cpp, not in every unit that copies the record. These
    // constructors fill nothing with zeros first: every member needs its initialiser.
    DefinitionGlobals();
    DefinitionGlobals(const DefinitionGlobals&);
    DefinitionGlobals(DefinitionGlobals&&) noexcept;
    DefinitionGlobals& operator=(const DefinitionGlobals&);
    DefinitionGlobals& operator=(DefinitionGlobals&&) noexcept;
    ~DefinitionGlobals();
};

template <class R>
const RecordDescriptor& describe();
template <> const RecordDescriptor& describe<DefinitionGlobals>();
template <> const RecordDescriptor& describe<UserProtectionType>();
template <> const RecordDescriptor& describe<UserZudedType>();

// The values in force (the definition-file part of program_state()); set by
// publish_definition_globals after a successful initialisation.
const DefinitionGlobals& definition_globals();

// Makes `values` the program's.
void publish_definition_globals(const DefinitionGlobals& values);

// Puts the eight user zuded types and user protection characteristics of `values` into rows 1
// to 8 of `tables`.
void apply_user_types(const DefinitionGlobals& values, TypeTables& tables);

}  // namespace velmo::model
