// One row of the zuded type table `velmotypen`: rows 1 to 8 are the user-defined zuded
// constructions, the rows from 9 the types of the zuded list file. Per-language texts are
// indexed by the language number; per-size columns by the position 1 to 31 in the active
// conductor size series.
#pragma once

#include "model/checked_array.h"
#include "model/lijst2.h"
#include "model/short_text.h"

#include <QString>
#include <cstdint>

namespace velmo::model {

struct velmotype {
    std::int32_t serienr = 0;                                  // serial number of the type
    PArray<ShortText<45>, 0, 6> omschr{};                      // short description per language
    PArray<ShortText<250>, 0, 6> omschr_lang{};                // long description per language
    std::int32_t favoriet = 0;                                 // favourite marker
    QString laatstewijziging;                                  // date of the last change
    std::int32_t isnietuser = 0;                               // 0 marks a user construction
    std::int32_t doorsneden_max = 0;                           // number of cross-sections offered
    std::int32_t spanningstype = 0;                            // voltage class
    std::int32_t toepassing = 0;                               // application code; 78 busbar
    ShortText<16> kern_materiaal;                              // conductor material
    PArray<double, 1, 31> kern_doorsnede{};                    // conductor cross-sections (user rows)
    PArray<ShortText<20>, 0, 5> isolatie_materiaal{};          // insulation material per language
    std::int32_t isolatie_extra = 0;                           // extra insulation code
    double isolatie_wgc = 0;                                   // thermal conductivity of the insulation, W/(m·K)
    double tan_d = 0;                                          // dielectric loss factor
    std::int32_t bron_warmtegeleidingscoefficient = 0;         // source of the thermal conductivity value
    double warmtegeleidingscoefficient = 0;                    // thermal conductivity (user rows)
    double warmtegeleiding_relatievedikte = 0;                 // relative thickness for it (user rows)
    std::int32_t afscherming_aanwezig = 0;                     // screen code: 0, 1, 2, 20, 30, 40, 50, 99
    ShortText<20> afscherming_materiaal;                       // screen material
    PArray<double, 1, 31> afscherming_doorsnede{};             // screen cross-section per size (user rows)
    PArray<double, 1, 31> mm2awg_afscherming_pertype_doorsnede{};  // screen cross-section per size of the type
    std::int32_t armering_aanwezig = 0;                        // armour code: 0, 1, 99
    ShortText<20> armering_materiaal;                          // armour material
    PArray<double, 1, 31> armering_doorsnede{};                // armour cross-section per size (user rows)
    PArray<double, 1, 31> mm2awg_armering_pertype_doorsnede{};     // armour cross-section per size of the type
    std::int32_t aarde_aanwezig = 0;                           // protective-earth code: 0, 1, 2, 3, 4, 99
    ShortText<16> aarde_materiaal;                             // earth conductor material
    PArray<double, 1, 31> aarde_doorsnede{};                   // earth cross-section per size (user rows)
    std::int32_t nul_aanwezig = 0;                             // neutral code: 0, 1, 2, 99
    ShortText<16> nul_materiaal;                               // neutral conductor material
    PArray<double, 1, 31> nul_doorsnede{};                     // neutral cross-section per size (user rows)
    std::int32_t enkeladerig = 0;                              // single-core code
    std::int32_t flexibel = 0;                                 // flexibility code: 0, 2, 21, 5, 6, 99
    PArray<ShortText<20>, 0, 5> mantelmateriaal{};             // sheath material per language
    std::int32_t functiebehoud = 0;                            // circuit-integrity (fire survival) code
    std::int32_t vertind = 0;                                  // tinned conductors
    std::int32_t milliken = 0;                                 // Milliken conductor
    std::int32_t uren_maxbedrijfstemp_20000h = 0;              // temperature for 20,000 operating hours
    PArray<double, 1, 31> buitendiameter{};                    // outer diameter per size, mm (user rows)
    PArray<double, 1, 31> gewicht{};                           // weight per size, kg/m (user rows)
    PArray<double, 1, 31> prijs{};                             // price per size (user rows)
    ShortText<20> land;                                        // country of the type, upper case
    QString picture_name1;                                     // first picture file
    QString picture_name2;                                     // second picture file
    double faktor_thermische_belasting_isolatie_lucht = 0;     // rating factor of the insulation in air
    double faktor_thermische_belasting_isolatie_grond = 0;     // rating factor of the insulation in the ground
    double faktor_thermische_belasting_kern = 0;               // rating factor of the conductor material
    double soortelijke_weerstand_fase = 0;                     // Ω·mm²/m at 20 °C
    double soortelijke_weerstand_versus_temp_fase = 0;         // 1/K
    double soortelijke_weerstand_aarde = 0;
    double soortelijke_weerstand_versus_temp_aarde = 0;
    double soortelijke_weerstand_nul = 0;
    double soortelijke_weerstand_versus_temp_nul = 0;
    double soortelijke_weerstand_afscherming = 0;
    double soortelijke_weerstand_versus_temp_afscherming = 0;
    double soortelijke_weerstand_armering = 0;
    double soortelijke_weerstand_versus_temp_armering = 0;
    std::int32_t velmomaxbedrijfstemp = 0;                     // maximum operating temperature, °C
    std::int32_t velmomaxbedrijfstemp_afwijkend = 0;           // deviating maximum; 0 and 99 none
    std::int32_t velmomaxkortsltemp = 0;                       // maximum short-circuit temperature, °C
    lijst270 manteleigenschappen{};                            // sheath design, colour, ribbed surface
    QString DoPnr;                                             // number of the declaration of performance

    // Compiled once, in velmotypen.cpp, not in every unit that copies a row. These constructors
    // fill nothing with zeros first: every member needs its initialiser.
    velmotype();
    velmotype(const velmotype&);
    velmotype(velmotype&&) noexcept;
    velmotype& operator=(const velmotype&);
    velmotype& operator=(velmotype&&) noexcept;
    ~velmotype();
};

} // namespace velmo::model
