#pragma once
// The result hints and result-dependent control states of the single-zuded window, one
// setter per control. A setter given `calculated` true builds its hint from the calculated
// records in the current language; false shows the not-yet-calculated state.

namespace velmo::zuded {

class Tvelmou1_form;

// Load power and current hints (velmou1_hints_load.cpp)
void zet_CbB_kw(Tvelmou1_form &form, bool calculated);
void zet_E_nom_stroom(Tvelmou1_form &form, bool calculated);
void zet_asymmetrie_hint(Tvelmou1_form &form, bool calculated);
void zet_harmonischen_hint(Tvelmou1_form &form, bool calculated);

// Motor starting controls (velmou1_hints_motor.cpp)
void zet_CbBs_motor_hint(Tvelmou1_form &form, bool calculated);
void zet_CbB_wijze_van_aanlopen_hint(Tvelmou1_form &form, bool calculated);
void zet_Img_wijze_van_aanloop123(Tvelmou1_form &form);
// The starting-method menu beside picture 1, 2 or 3 of the starting method, the current method
// checked; another picture number only sets the check marks.
void instellen_Img_wijze_van_aanloop(Tvelmou1_form &form, int picture);

// Protection device result hints (velmou1_hints_device.cpp)
void zet_CbB_type_veiligheid_hint(Tvelmou1_form &form, bool calculated);
void zet_E_veiligheid_Icu(Tvelmou1_form &form, bool calculated);

// Protection device options and touch safety (velmou1_hints_device_options.cpp)
void zet_CbB_aanraakveilig(Tvelmou1_form &form, bool calculated);
void zet_CbB_is_eindgroep(Tvelmou1_form &form);
void zet_CB_DC_hint(Tvelmou1_form &form, bool calculated);
void zet_CB_n50Hz_hint(Tvelmou1_form &form, bool calculated);
void zet_CbB_limiterend(Tvelmou1_form &form);

// Supply, step-up, UPS and undo hints (velmou1_hints_supply.cpp)
void zet_L_instellen_voedingskracht(Tvelmou1_form &form);
void zet_B_instellen_voedingskracht(Tvelmou1_form &form, bool calculated);
void zet_B_undo_hints_u1(Tvelmou1_form &form);
void zet_B_extravelmo(Tvelmou1_form &form, bool calculated);
void zet_hint_setup(Tvelmou1_form &form, bool calculated);
void zet_hint_ups(Tvelmou1_form &form);

// Zuded type and cross-section controls (velmou1_hints_zuded_type.cpp)
void zet_CbB_afscherming(Tvelmou1_form &form, bool calculated);
void zet_CB_fb(Tvelmou1_form &form);
void zet_CB_mantelparameters(Tvelmou1_form &form);
void zet_CbB_type_velmo_hint(Tvelmou1_form &form, bool calculated);
void zet_CbB_E_doorsnede_hint(Tvelmou1_form &form, bool calculated);
void zet_E_dikte_hint(Tvelmou1_form &form, bool calculated);

// Zuded temperature, length and voltage-drop controls (velmou1_hints_temperature.cpp)
void zet_CbB_velmo_lengte(Tvelmou1_form &form, bool show_maximum);
void zet_P_bargraaf(Tvelmou1_form &form, bool calculated);
void zet_CbB_max_core_temp(Tvelmou1_form &form, bool calculated);
void zet_CbB_omg_temp(Tvelmou1_form &form);
void zet_CbB_maxspanningsverlies(Tvelmou1_form &form, bool calculated);

// Zuded options controls (velmou1_hints_options.cpp)
void zet_isboegschroef_hint(Tvelmou1_form &form, bool calculated);
void zet_schip_intermittend_hint(Tvelmou1_form &form, bool calculated);
void zet_korterelevensduur_hint(Tvelmou1_form &form);
void zet_montageuren_hint(Tvelmou1_form &form, bool calculated);

// Laying and environment controls (velmou1_hints_laying.cpp)
void zet_CbB_velmo_naast_elkaar(Tvelmou1_form &form, bool calculated);
void zet_CB_aantalbanen_ernaastonder_hint(Tvelmou1_form &form);
void zet_CB_vertikaalgelegd_hint(Tvelmou1_form &form);
void zet_CB_eris_windzonstof_hint(Tvelmou1_form &form);
void zet_naast_elkaar_hint(Tvelmou1_form &form, bool calculated);
void zet_CB_naast_elkaar_ivmparallmeetellen(Tvelmou1_form &form);

// Soil and cabinet temperature controls (velmou1_hints_soil.cpp)
void zet_CbB_temp_panel_hint(Tvelmou1_form &form, bool calculated);
void zet_CB_corrigerenvoorhogebedrijfstemp_hint(Tvelmou1_form &form, bool calculated);
void zet_CbB_grondweerstand_hint(Tvelmou1_form &form, bool calculated);

} // namespace velmo::zuded
