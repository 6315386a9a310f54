#include "engineering/resistance_corrections.h"

#include "engineering/installation_standards.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst2.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "services/string_helpers.h"

#include <array>

namespace velmo::engineering {

namespace {

struct Band {
    double up_to;  // mm²; small margins above the nominal sizes absorb rounding of stored sizes
    double copper;
    double aluminium;
    double flexible;
};

constexpr std::array bands{
    Band{0.5001, 0.98361, 1, 1.066},     Band{0.75, 1.0041, 1, 1.066},
    Band{1.001, 0.98907, 1, 1.066},      Band{1.5001, 0.9918, 1, 1.09},
    Band{2.5001, 1.0123, 1, 1.09},       Band{4.001, 1.00765, 1, 1.082},
    Band{6.001, 1.00984, 1, 1.082},      Band{10.001, 1, 1.088, 1.044},
    Band{16.001, 1.00546, 1.08, 1.058},  Band{25.001, 0.99317, 1.06, 1.066},
    Band{35.001, 1.00219, 1.073, 1.06},  Band{50.001, 1.05738, 1.133, 1.055},
    Band{70.001, 1.02514, 1.096, 1.04},  Band{95.001, 1.00191, 1.074, 1.069},
    Band{120.001, 1.00328, 1.073, 1.056}, Band{150.001, 1.01639, 1.092, 1.057},
    Band{185.001, 1.00183, 1.072, 1.072}, Band{240.001, 0.98885, 1.06, 1.05},
    Band{300.001, 0.98525, 1.06, 1.051}, Band{400.001, 1.02732, 1.1, 1.062},
    Band{500.001, 1, 1.069, 1.049},      Band{630.001, 0.97426, 1.044, 0.988},
    Band{800.001, 0.96612, 1.037, 0.966}, Band{1000.001, 0.96175, 1.028, 0.962},
    Band{1200.001, 0.99016, 1.047, 0.99}, Band{1600.001, 0.98798, 1.052, 0.988},
};
// Sections above the last band (the 2000 mm² conductor).
constexpr Band above_last{0, 0.98361, 1.053, 0.984};

// The factors are the standard's maximum resistance divided by ρ/S with these resistivities,
// so the corrected resistivity is the factor times them: the standard's value whatever
// resistivity the settings hold. The settings keep their meaning where the standard gives no
// value (the correction off, aluminium below 10 mm², other materials).
constexpr double calibration_copper = 0.0183;
constexpr double calibration_aluminium = 0.0283;
// Aluminium conductors start at 10 mm² in the standard.
constexpr double smallest_aluminium_band = 6.001;

// Whether the material of conductor kind 0 (phase), 1 (earth) or 2 (neutral) of the zuded's
// type is `material` (upper case), whatever case it is written in. A user construction may give its earth or neutral another material than its
// phases: the standard's value of one material must not land on a conductor of another.
bool conductor_material_is(const model::lijst2 &zuded, int conductor_kind, const char *material)
{
    const model::velmotype &type = velmotype_of(zuded);
    const QString &text = conductor_kind == 1 ? type.aarde_materiaal.text()
                          : conductor_kind == 2 ? type.nul_materiaal.text()
                                                : type.kern_materiaal.text();
    return services::strupr_is(text, QLatin1String(material));
}

bool conductor_is_copper(const model::lijst2 &zuded, int conductor_kind)
{
    return conductor_material_is(zuded, conductor_kind, "CU") || conductor_material_is(zuded, conductor_kind, "CU GRAFEEN");
}

// The same for a zuded whose type is known to have copper (`is_koper`) or aluminium
// (`is_aluminium`) phases: those are the phase conductor's material already, so only an earth or
// neutral needs its own text compared.
bool conductor_is_copper_of_copper_type(const model::lijst2 &zuded, int conductor_kind)
{
    return conductor_kind == 0 || conductor_is_copper(zuded, conductor_kind);
}

bool conductor_is_aluminium_of_aluminium_type(const model::lijst2 &zuded, int conductor_kind)
{
    return conductor_kind == 0 || conductor_material_is(zuded, conductor_kind, "AL");
}

const Band &band_of(double section)
{
    for (const Band &band : bands) {
        if (section <= band.up_to)
            return band;
    }
    return above_last;
}

} // namespace

double iec60228_factor_copper(double section_mm2) { return band_of(section_mm2).copper; }
double iec60228_factor_aluminium(double section_mm2) { return band_of(section_mm2).aluminium; }
double iec60228_factor_flexible(double section_mm2) { return band_of(section_mm2).flexible; }

namespace {

// `koper()` is is_koper of the zuded's type row, asked only where a correction depends on it.
template <class Koper>
double iec60228(const model::lijst2 &zuded, Koper koper, double section_mm2, int conductor_kind, double &resistivity)
{
    if (!model::program_state().weerstandcorrigerenvooriec60228 || conductor_kind > 2 || zuded.is_awg != 0)
        return resistivity;
    if (koper()) {
        if (conductor_is_copper_of_copper_type(zuded, conductor_kind))
            resistivity = calibration_copper * iec60228_factor_copper(section_mm2);
    } else if (is_aluminium(zuded) && section_mm2 > smallest_aluminium_band
               && conductor_is_aluminium_of_aluminium_type(zuded, conductor_kind)) {
        resistivity = calibration_aluminium * iec60228_factor_aluminium(section_mm2);
    }
    return resistivity;
}

template <class Koper>
double flexible(const model::lijst2 &zuded, Koper koper, double section_mm2, int conductor_kind, double &resistivity)
{
    if (model::program_state().weerstandcorrigerenvooriec60228 && is_flexibelclass56(zuded.flexibel)
        && koper() && conductor_kind != 3 && zuded.is_awg == 0
        && conductor_is_copper_of_copper_type(zuded, conductor_kind))
        resistivity = calibration_copper * iec60228_factor_flexible(section_mm2);
    return resistivity;
}

template <class Koper>
double vertind(const model::lijst2 &zuded, Koper koper, double &resistivity)
{
    if (zuded.vertind == 1 && koper() && !eenvande_Enormen_b(zuded))
        resistivity *= tinned_copper_factor;
    return resistivity;
}

auto koper_of(const model::lijst2 &zuded)
{
    return [&zuded] { return is_koper(zuded.velmotype_volgnr); };
}

auto known(bool koper)
{
    return [koper] { return koper; };
}

} // namespace

double doe_weerstandcorrigerenvoor_IEC60228(const model::lijst2 &zuded, double section_mm2,
                                            int conductor_kind, double &resistivity)
{
    return iec60228(zuded, koper_of(zuded), section_mm2, conductor_kind, resistivity);
}

double doe_weerstandcorrigerenvoor_flexible(const model::lijst2 &zuded, double section_mm2,
                                            int conductor_kind, double &resistivity)
{
    return flexible(zuded, koper_of(zuded), section_mm2, conductor_kind, resistivity);
}

double doe_weerstandcorrigerenvoor_vertind(const model::lijst2 &zuded, double, int, double &resistivity)
{
    return vertind(zuded, koper_of(zuded), resistivity);
}

double doe_weerstandcorrigerenvoor_IEC60228(const model::lijst2 &zuded, bool koper, double section_mm2,
                                            int conductor_kind, double &resistivity)
{
    return iec60228(zuded, known(koper), section_mm2, conductor_kind, resistivity);
}

double doe_weerstandcorrigerenvoor_flexible(const model::lijst2 &zuded, bool koper, double section_mm2,
                                            int conductor_kind, double &resistivity)
{
    return flexible(zuded, known(koper), section_mm2, conductor_kind, resistivity);
}

double doe_weerstandcorrigerenvoor_vertind(const model::lijst2 &zuded, bool koper, double, int,
                                           double &resistivity)
{
    return vertind(zuded, known(koper), resistivity);
}

} // namespace velmo::engineering
