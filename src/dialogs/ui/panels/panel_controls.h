#pragma once
// The controls of each circuit panel that a host may leave out, one enumerator per control,
// named as in the panel's description; the panel maps each to its control (`control`), so that
// a control renamed in a description no longer compiles where a host names it.
#include <vector>

namespace velmo::dialogs {

enum class BaseDataControl {
    L_soortbelasting, CbB_belastingtype, B_doe_edit_DCinstellingen, L_vermogen1, CbB_kw, L_vermogen2,
    B_Tool_motorrendement, L_stroomIb1, E_nom_stroom, L_stroomIb2, L_cosinus1, E_cosinus, B_cosinus_standaardmotor,
    CbB_secundaire_trafo_spanning, B_switch_ACDC, B_switch_phases, L_rpm1, CbB_rpm, L_rpm2,
    B_motor_is_uit_standaard_reeks, L_IE, CbB_IE, L_rendement_plus1, SPIN_rendement_plus, L_rendement_plus3,
    L_asymmetrie1, E_asymmetrie, L_asymmetrie2, L_aanrakingsveilig_tijd, L_is_eindgroep, CbB_is_eindgroep,
    P_wijze_van_aanloop, RG_voorachterFO, P_voorachterFO,
};
enum class ConstructionControl {
    B_type_velmo_vorig, L_afscherming_vast, B_afscherming_info, L_beschermingsader, CbB_aarde, L_aarde_vast, L_nulader,
    CbB_nul, L_nul_vast, IMG_een_aderig, B_wizard_enkeladerig, L_mm2, L_brand_en_rookklasse2, L_brand_en_rookklasse3,
    CB_isolatie_extra, CB_is_fb, CB_millikencompensatie,
    // The rest of the panel, for hosts that show only part of it (the edit-row dialog, the PV wizard).
    L_velmotype, CbB_type_velmo, IMG_is_favoriet_velmo, B_type_velmo, B_type_velmo_wizard, L_afscherming,
    CbB_afscherming, L_een_aderig, CbB_een_aderig, L_awg, CbB_AWG, L_brand_en_rookklasse1, CbB_brand_en_rookklasse,
    L_max_core_temp1, CbB_max_core_temp, L_max_core_temp2, CB_flexibel, CB_mantelparameters,
};
enum class LayingControl {
    L_ligging1, CbB_velmo_legwijze_r2, L_ligging2, L_velmo_configuratie1, L_velmo_configuratie2,
    CbB_velmo_configuratie_r2, CB_dubbele_legwijze, B_dubbele_legwijze, L_velmo_lengte1, CbB_velmo_lengte,
    L_velmo_lengte2, B_naast_elkaar_wizard, IMG_platvlakgelegd, CB_eenaderig_bundelsopafstand,
    IMG_eenaderig_bundelsopafstand, CB_EX, CB_eris_windzonstof, L_mantelkleur, CbB_mantelkleur, L_velmoofBedrading,
    B_wizard_toepassing, L_PVinfo, B_wizardPV,
};
enum class ParametersControl {
    L_stroomvoerendeaders, CbB_stroomvoerendeaders, L_harmonische1, CbB_harmonischen, L_harmonische2,
    L_aarde_buitenlangs_velmo, CbB_aarde_buitenlangs_velmo, B_naar_max_afstand, CB_doeGeen_dumax_motor_start,
    CB_kontinuebelasting_enmaximaal, CB_isboegschroef, CB_schip_intermittend, CB_correctieRth_bij_lagetemp,
    CB_supergeleidend, CB_spanningsverlies_bij_stroom_iz, P_parameterslevensduur1, P_parameterslevensduur2,
};
enum class ProtectionControl {
    B_electronictrip, B_type_veiligheid_wizard, B_type_veiligheid_vorig, L_veiligheid, E_zekeringsterkte,
    L_zekeringsterkte2, L_veiligheid_plus, SPIN_veiligheid_plus, L_veiligheid_parallel_ingesteld_door_gebruiker,
    SPIN_veiligheid_parallel_ingesteld_door_gebruiker, L_thermisch_instelbaar, CbB_thermisch_instelbaar,
    L_magnInstelbaar1, CbB_fuse_magnetisch, L_magnInstelbaar2, CbB_fuse_magnetisch_r2, L_instantaneous,
    CbB_instantaneous, CbB_instantaneous_r2, L_aarddet, CbB_met_aardlek, L_veiligheid_ik1, E_veiligheid_Icu,
    L_veiligheid_ik2, CB_limiterend, CB_veiligheid_in_serie, CB_parallel_gezamenlijk_beveiligd,
    CB_automaat_is_DC_geschikt, CB_automaat_is_n50Hz_geschikt, CB_kleinerezekeringtoegestaan, CB_filiatie,
    P_afscheiding_veiligheid_r2, L_type_veiligheid_r2, CbB_type_veiligheid_r2, B_type_veiligheid_r2,
    L_zekeringsterkte_r2, E_zekeringsterkte_r2, SPIN_veiligheid_plus_r2,
    SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2,
    // left out by the PV wizard, which offers the device's DC suitability only
    L_typebeveiliging, CbB_type_veiligheid, IMG_is_favoriet_veiligheid, B_type_veiligheid, L_temp_panel1, CbB_temp_panel,
    L_temp_panel2, CB_automaten_tegen_elkaar, CB_berekenenopbasisIbipvI2, CB_prcnt80_is_nvt,
};

// The panel controls a host leaves out, hidden once when each panel is bound.
struct UnshownControls {
    std::vector<BaseDataControl> base{};
    std::vector<ConstructionControl> construction{};
    std::vector<LayingControl> laying{};
    std::vector<ParametersControl> parameters{};
    std::vector<ProtectionControl> protection{};
};

} // namespace velmo::dialogs
