// Keeping a device record's type reference valid, and the kind predicates: what sort of
// device the record's type row is and which of its releases can be set. Every predicate
// reads the row `veiligheidtype_volgnr`, which must lie in 1..2000.
#pragma once

#include "model/origin.h"
#include "model/veiligheidtypen.h"

#include <QString>
#include <cstdint>

namespace velmo::model {

struct lijst1;
struct lijst5;

// Finds the row of `veiligheidtype_serienr`. Without a match (reported when `report` is set)
// the serial number becomes the record's default and the row the default type's row. The
// record takes the settings its type fixes (apply_device_type_settings).
void veiligheidtype_serienr_naar_volgnr(int module, int nr, const QString &text, lijst5 &device, bool report);
// The same in `table` with `aantal` rows in use (the table a New is reading).
void veiligheidtype_serienr_naar_volgnr(const VeiligheidtypeTable &table, int aantal, int module, int nr,
                                        const QString &text, lijst5 &device, bool report);
void veiligheidtype_volgnr_naar_serienr(int module, int nr, const QString &text, lijst5 &device);
// Makes a loaded record name an existing type: an unknown serial number is kept while the row
// becomes the general type's, with a warning once per serial number.
void check_veiligheidtype_serienr_exist(int module, int nr, lijst5 &device);
// True when the row lies in 1..2000; otherwise reports with the error numbers, puts the row
// on the general circuit breaker (serial 201) and gives false.
bool check_veiligheidtype_volgnr(int module, int nr, const QString &text, lijst5 &device, int error_number,
                                 int second_error_number);
// True for the heading kind 66; with `report` the user is told it is no selectable type.
bool check_op_nietbestaandtype66(int soort, bool report);

void reset_veiligheidtypen_obsolete_getoond_geweest();
bool check_veiligheidtypen_obsolete_getoond_geweest(std::int32_t serial);

bool is_zekering(const lijst5 &device);
bool is_zekering_gewoon(const lijst5 &device);
bool is_zekering_trafo(const lijst5 &device);
bool is_zekering_uitgebreid(const lijst5 &device);
bool is_zekering_uitgebreid_meerdere_fabrikaten(const lijst5 &device);
bool is_automaat(const lijst5 &device);
bool is_schakelaar_of_aansluitklem(const lijst5 &device);
bool is_schakelaar(const lijst5 &device);
bool is_aansluitklem(const lijst5 &device);
bool automaat_is_therm_instelbaar(int module, int nr, const QString &text, double unused, const lijst5 &device,
                                  bool with_record);
// Whether the record's thermal setting `th_bev` counts for this device: only where there is a
// setting (a settable type, an inverse-time relay, a device ahead of a frequency converter whose
// own overload protection is set to the motor, a motor starter's overload relay, a PV array's
// circuit sized on the current its panels can drive at most). A fuse or a
// fixed-trip breaker of any other circuit works on its rating and its own I2, whatever an older
// record or a default holds.
bool thermal_setting_counts(const lijst5 &device);
// Whether the device works on a thermal setting of its record: the record sets one (`th_bev` of
// at least 1) and the device has one (`thermal_setting_counts`). What a print or a row shows as
// the device's thermal setting.
bool thermal_setting_in_use(const lijst5 &device);
bool automaat_is_magn_instelbaar(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_heeft_magn_vaste_waarde(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_is_instantaneous_instelbaar(const model::Origin &origin, const lijst5 &device);
bool automaat_is_met_aardlek(int module, int nr, const QString &text, const lijst5 &device, bool with_record);
bool automaat_is_met_electronictrip(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_is_user_kar(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_is_DT_niet_magnetisch(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_is_tripclass(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_is_invers(int module, int nr, const QString &text, const lijst5 &device);
bool automaat_invers_heeft_K(const model::Origin &origin, const lijst5 &device);
// The device's type has a time shift of its trip curve, fixed or to set (the device data
// dialog's field): fuses and miniature breakers have none.
bool automaat_heeft_tijdverschuiving(const lijst5 &device);
bool automaat_is_dIdt(const lijst5 &device);
bool automaat_Ik_wordt_berekend_op_stroom_ipv_size(int module, int nr, const QString &text, const lijst5 &device);
// The curve comes from the type's characteristic data files.
bool beveiliging_haalt_gegevens_uitbestand(const lijst5 &device);

// A DC circuit protected by a dI/dt device makes the record's device DC-suitable.
void check_DCgeschikt_als_automaat_is_DCgeschikt(const lijst1 &base, lijst5 &device);

} // namespace velmo::model
