// One row of the protection device type table `veiligheidtypen`: rows 1 to 8 the user-defined
// characteristics, the rows from 9 the types of the protection device list file. Per-language
// texts are indexed by the language number.
#pragma once

#include "model/checked_array.h"

#include <QString>
#include <cstdint>

namespace velmo::model {

struct veiligheidtype {
    std::int32_t serienr = 0;                        // serial number of the type
    PArray<QString, 0, 6> omschr{};                  // short description per language (40 characters from the list)
    PArray<QString, 0, 6> omschr_lang{};             // long description per language
    std::int32_t favoriet = 0;                       // favourite marker
    QString laatstewijziging;                        // date of the last change
    std::int32_t soort = 0;                          // kind of device (see the kind predicates)
    std::int32_t HSpanning = 0;                      // high-voltage value, 0 to 50
    std::int32_t automaat_is_DC_geschikt = 0;        // 1 = suitable for DC
    std::int32_t automaat_is_n50Hz_geschikt = 0;     // 1 = suitable for frequencies other than 50 Hz
    std::int32_t vaste_waarde = 0;                   // fixed magnetic trip value (range of Im), 0 to 50,000
    std::int32_t magnvertraagd = 0;                  // magnetic release delayed
    std::int32_t max_kortsluittijd_zichtbaar = 0;    // show the maximum short-circuit time
    double inverse_k_waarde = 0;                     // K of an inverse-time characteristic
    double Tr_timeshift = 0;                         // time shift of the trip curve
    std::int32_t limiterend = 0;                     // current-limiting device
    std::int32_t thermisch = 0;                      // 1 = thermal release adjustable
    std::int32_t thermisch_tolerantie = 0;           // tolerance of the thermal release
    double magnetisch = 0;                           // × In; magnetic release; 98 = adjustable
    std::int32_t magnetisch_tolerantie = 0;          // tolerance of the magnetic release
    std::int32_t instantaneous = 0;                  // instantaneous release: 0 none, 1 or more adjustable
    std::int32_t instantaneous_tolerantie = 0;       // tolerance of the instantaneous release
    std::int32_t elektronisch = 0;                   // electronic release
    std::int32_t aardlek = 0;                        // 1 = with earth-leakage release
    std::int32_t InN50prcnt = 0;                     // neutral rated at 50 %
    std::int32_t automaten_extendedrange = 0;        // extended rating range
    std::int32_t Tripclass = 0;                      // trip class
    double Tripclass_magn = 0;                       // × In; magnetic multiple of a trip-class device
    std::int32_t inversetimetype = 0;                // inverse-time curve type; 99 = from the device record
    std::int32_t calibratietemp_veiligheid = 0;      // °C; calibration temperature
    std::int32_t calibratietemp_veiligheid_isgecompenseerd = 0;  // 1 = temperature compensated
    QString picture_name1;                           // first picture file
    QString picture_name2;                           // second picture file
    QString filename_l;                              // left characteristic file (protection device folder)
    QString filename_r;                              // right characteristic file
    QString filename_l_tempdir;                      // path of the readable copy of the left file
    QString filename_r_tempdir;                      // path of the readable copy of the right file
    std::int32_t arceren = 0;                        // hatched display of the type

    // Compiled once, in veiligheidtypen.cpp, not in every unit that copies a row. These constructors
    // fill nothing with zeros first: every member needs its initialiser.
    veiligheidtype();
    veiligheidtype(const veiligheidtype&);
    veiligheidtype(veiligheidtype&&) noexcept;
    veiligheidtype& operator=(const veiligheidtype&);
    veiligheidtype& operator=(veiligheidtype&&) noexcept;
    ~veiligheidtype();
};

// The user characteristics of rows 1 to 8: two curves of 10 points each, and their kind.
struct veiligheid_user_karakteristieken {
    PArray<PArray<PArray<double, 1, 10>, 1, 2>, 1, 8> user_punt_stroom{};  // multiples of the device rating
    PArray<PArray<PArray<double, 1, 10>, 1, 2>, 1, 8> user_punt_tijd{};    // s
    PArray<std::int32_t, 1, 8> user_soort{};  // 0 behaves as a fuse
};

} // namespace velmo::model
