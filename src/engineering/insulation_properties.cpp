#include "engineering/insulation_properties.h"
#include "services/string_helpers.h"

#include <QStringList>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace velmo::engineering {

namespace {

struct InsulationRow {
    const char *name;
    double lambda;
    int t_max;
    int t_sc;
    double tan_d;
};

// Main table: λ W/(m·K), Tmax and Tsc °C, tan δ. Several names of a family are separate rows.
constexpr InsulationRow insulation_rows[] = {
    {"CPE", 0.35, 90, 300, 0.005},
    {"CPR", 0.35, 90, 250, 0.02}, {"CPS", 0.35, 90, 250, 0.02},
    {"COPOLYMER", 0.15, 70, 160, 0.09},
    {"EPR", 0.35, 90, 250, 0.02},
    {"EPR 105", 0.35, 105, 280, 0.02}, {"EPR 110", 0.35, 110, 280, 0.02},
    {"EPR 120", 0.35, 120, 280, 0.02}, {"EPR 125", 0.35, 125, 280, 0.02},
    {"EPR 140", 0.35, 140, 280, 0.02}, {"EPR 145", 0.35, 145, 280, 0.02},
    {"EPDM", 0.23, 90, 250, 0.02}, {"EPDM 120", 0.23, 120, 250, 0.02},
    {"EPM", 0.27, 120, 170, 0.02},
    {"ETFE", 0.238, 120, 250, 0.02},
    {"EVA", 0.23, 60, 160, 0.01}, {"EVA 90", 0.23, 90, 160, 0.01}, {"EVA 120", 0.23, 90, 160, 0.01},
    {"FRPE", 0.35, 90, 250, 0.0005},
    {"FEP", 0.195, 200, 250, 0.02},
    {"HEPR", 0.35, 120, 250, 0.01},
    {"HEPR 90", 0.35, 90, 250, 0.01}, {"HEPR 105", 0.35, 105, 250, 0.01},
    {"HEPR 120", 0.35, 120, 250, 0.01},
    {"HDPE", 0.48, 90, 130, 0.005},
    {"HNBR", 0.19, 40, 120, 0.01},
    {"HPTE", 0.22, 105, 250, 0.0005},
    {"LDPE", 0.33, 70, 110, 0.005},
    {"MICA", 0.71, 200, 250, 0.0003},
    {"NEOPRENE", 0.19, 60, 200, 0.01}, {"NEOPREEN", 0.19, 60, 200, 0.01},
    {"NITRILE", 0.19, 40, 120, 0.01}, {"NBR", 0.19, 40, 120, 0.01},
    {"NYLON", 0.25, 260, 300, 0.02},
    {"PVC", 0.15, 70, 160, 0.09},
    {"PVC 40", 0.15, 40, 160, 0.09}, {"PVC 60", 0.15, 60, 160, 0.09},
    {"PVC 70", 0.15, 70, 160, 0.09}, {"PVC 80", 0.15, 80, 160, 0.09},
    {"PVC 90", 0.15, 90, 160, 0.09}, {"PVC 105", 0.15, 105, 160, 0.09},
    {"PEX", 0.35, 90, 250, 0.005},
    {"POLYOLEFIN-P", 0.22, 70, 150, 0.05},
    {"POLYOLEFIN-X", 0.35, 90, 250, 0.09},
    {"POLYOLEFIN 105", 0.35, 105, 280, 0.09}, {"POLYOLEFIN 110", 0.35, 110, 280, 0.09},
    {"POLYOLEFIN 120", 0.35, 120, 280, 0.09}, {"POLYOLEFIN 125", 0.35, 125, 280, 0.09},
    {"POLYOLEFIN 140", 0.35, 140, 280, 0.09}, {"POLYOLEFIN 145", 0.35, 145, 280, 0.09},
    {"POLYOLEFIN 155", 0.35, 155, 280, 0.09},
    {"PE", 0.35, 70, 130, 0.005},
    {"PEH", 0.48, 90, 250, 0.005},
    {"PEL", 0.33, 70, 120, 0.005},
    {"PP", 0.22, 105, 150, 0.005},
    {"PET", 0.24, 90, 250, 0.0005},
    {"PUR", 0.29, 70, 90, 0.05},
    {"PVDF", 0.11, 130, 200, 0.02}, {"PVF2", 0.11, 130, 200, 0.02},
    {"PAPIER LOOD", 0.2, 65, 170, 0.005}, {"PAPER LEAD", 0.2, 65, 170, 0.005},
    {"PAPIER BLEI", 0.2, 65, 170, 0.005},
    {"PCP", 0.19, 85, 230, 0.01},
    {"PTFE", 0.25, 260, 300, 0.02},
    {"POLYAMID", 0.25, 100, 280, 0.02}, {"POLYAMIDE", 0.25, 100, 280, 0.02},
    {"PEBAX", 0.23, 85, 150, 0.0005},
    {"RUBBER", 0.14, 60, 90, 0.02},
    {"RUBBER 40", 0.14, 40, 90, 0.02},
    {"RUBBER 60", 0.14, 60, 150, 0.02}, {"RUBBER 70", 0.14, 70, 150, 0.02},
    {"RUBBER 75", 0.14, 70, 150, 0.02}, {"RUBBER 80", 0.14, 80, 150, 0.02},
    {"RUBBER 90", 0.2, 90, 250, 0.02}, {"RUBBER 110", 0.2, 110, 250, 0.02},
    {"RADOX", 0.35, 90, 250, 0.04}, {"RADOX 125", 0.35, 90, 250, 0.04},
    {"RADOX 155", 0.35, 110, 250, 0.04},
    {"RADOX KJ", 0.35, 180, 250, 0.04},
    {"SHF1", 0.167, 70, 160, 0.09},
    {"SHF2", 0.35, 90, 250, 0.09},
    {"SILICON", 0.23, 90, 205, 0.01},
    {"SILICON 110", 0.23, 110, 205, 0.01}, {"SILICON 120", 0.23, 120, 205, 0.01},
    {"SILICON 150", 0.23, 150, 230, 0.01}, {"SILICON 180", 0.23, 180, 230, 0.01},
    {"SILICON 200", 0.23, 200, 230, 0.01},
    {"TPE", 0.17, 70, 160, 0.0005},
    {"TPE-V", 0.35, 120, 130, 0.0005}, {"TPV", 0.35, 120, 130, 0.0005},
    {"TPE-A", 0.22, 80, 160, 0.0005}, {"TPA", 0.22, 80, 160, 0.0005},
    {"TPE-E", 0.22, 80, 160, 0.0005},
    {"TPE-O", 0.23, 85, 150, 0.0005}, {"TPO", 0.23, 85, 150, 0.0005},
    {"VPE", 0.35, 90, 250, 0.04},
    {"VPE 70", 0.35, 90, 250, 0.0005}, {"VPE 80", 0.35, 90, 250, 0.0005},
    {"VPE 105", 0.35, 90, 250, 0.0005}, {"VPE 120", 0.35, 90, 250, 0.0005},
    {"VESTAMID", 0.23, 85, 150, 0.0005},
    {"WATER", 0.61, 90, 100, 0.05},
    {"XLPE", 0.35, 90, 250, 0.04}, {"XLPE-TR", 0.35, 90, 250, 0.04},
    {"XLPE 70", 0.35, 70, 250, 0.04}, {"XLPE 80", 0.35, 80, 250, 0.04},
    {"XLPE 105", 0.35, 105, 250, 0.04}, {"XLPE 120", 0.35, 120, 250, 0.04},
    {"XLPO", 0.35, 120, 200, 0.04},
    {"XLPO 90", 0.35, 90, 200, 0.04}, {"XLPO 105", 0.35, 105, 200, 0.04},
    {"XLPO 120", 0.35, 120, 200, 0.04},
    {"XLEVA", 0.35, 110, 250, 0.04},
    {"XLPVC", 0.15, 90, 160, 0.09},
    {"BUSBAR 95", 0.5, 95, 250, 0.05}, {"RAILKOKER 95", 0.5, 95, 250, 0.05},
    {"STROMSCHIENEN 95", 0.5, 95, 250, 0.05}, {"CANAL PREFAB 95", 0.5, 95, 250, 0.05},
    {"BUSBAR 105", 0.5, 105, 250, 0.05}, {"RAILKOKER 105", 0.5, 105, 250, 0.05},
    {"STROMSCHIENEN 105", 0.5, 105, 250, 0.05}, {"CANAL PREFAB 105", 0.5, 105, 250, 0.05},
    {"BUSBAR 135", 0.5, 135, 250, 0.05}, {"RAILKOKER 135", 0.5, 135, 250, 0.05},
    {"STROMSCHIENEN 135", 0.5, 135, 250, 0.05}, {"CANAL PREFAB 135", 0.5, 135, 250, 0.05},
    {"BUSBAR RESIN", 0.3, 90, 150, 0.05}, {"RAILKOKER GEGOTEN", 0.3, 90, 150, 0.05},
    {"STROMSCHIENEN GIEß", 0.3, 90, 150, 0.05}, {"CANAL PREFAB RESIN", 0.3, 90, 150, 0.05},
    {"BUSBAR X-RESIN", 0.8, 90, 150, 0.05}, {"RAILKOKER X-GEGOTEN", 0.8, 90, 150, 0.05},
    {"STROMSCHIENEN X-GIEß", 0.8, 90, 150, 0.05}, {"CANAL PREFAB X-RESIN", 0.8, 90, 150, 0.05},
};

struct FixedFactorRow {
    const char *name;
    double d1;
    double d2;
    int t_max;
    int t_sc;
    double tan_d;
};

constexpr FixedFactorRow fixed_factor_rows[] = {
    {"CYROGENE", 1, 1, 200, 250, 0.05},
    {"NN", 1, 1, 90, 250, 0.05},
    {"AIR", 2.22, 2.22, 200, 250, 0.05},
    {"CAIR", 3.6, 3.6, 180, 250, 0.05},
    {"STAINLESS STEEL", 1, 1, 200, 250, 0.05},
    {"PLATED STEEL", 1, 1, 200, 250, 0.05},
};

// g(T, λ, θ, C) of the rating factors: the conductor loss that a temperature rise T − θ
// can carry through the thermal resistance 1/λ + C, with the resistance rising by α.
double heat_term(int t, double lambda, int ambient, double c, double alpha)
{
    const double rise = double(t - ambient);
    const double value = rise / (1 / lambda + c) / (alpha * rise + 1);
    return value > 0 ? std::sqrt(value) : 0;
}

template <class Row, std::size_t N>
std::vector<QString> upper_case_names(const Row (&rows)[N])
{
    std::vector<QString> names;
    names.reserve(N);
    for (const Row &row : rows)
        names.push_back(services::strupr(QString::fromUtf8(row.name)));
    return names;
}

constexpr double air_resistance = 41.40066737875814;
constexpr double ground_resistance = 67.1154452774217;

} // namespace

std::optional<InsulationProperties> insulation_properties(const QString &insulation)
{
    // The rows' names in upper case, made once: a New looks up every zuded type's insulation.
    static const std::vector<QString> insulation_names = upper_case_names(insulation_rows);
    static const std::vector<QString> fixed_factor_names = upper_case_names(fixed_factor_rows);
    const QString name = services::strupr(insulation);
    for (std::size_t i = 0; i < insulation_names.size(); ++i) {
        if (name == insulation_names[i]) {
            const InsulationRow &row = insulation_rows[i];
            return InsulationProperties{row.lambda, row.t_max, row.t_sc, row.tan_d, false, 0, 0};
        }
    }
    for (std::size_t i = 0; i < fixed_factor_names.size(); ++i) {
        if (name == fixed_factor_names[i]) {
            const FixedFactorRow &row = fixed_factor_rows[i];
            return InsulationProperties{0, row.t_max, row.t_sc, row.tan_d, true, row.d1, row.d2};
        }
    }
    return std::nullopt;
}

RatingFactors rating_factors_vs_xlpe(double lambda, int t_max, double alpha)
{
    if (!(lambda > 0))
        return {};
    const double ref_air = heat_term(90, 0.35, 30, air_resistance, alpha);
    const double ref_ground = heat_term(90, 0.35, 20, ground_resistance, alpha);
    RatingFactors f;
    if (ref_air > 0)
        f.d1 = heat_term(t_max, lambda, 30, air_resistance, alpha) / ref_air;
    if (ref_ground > 0)
        f.d2 = heat_term(t_max, lambda, 20, ground_resistance, alpha) / ref_ground;
    return f;
}

std::optional<double> conductor_rating_factor(const QString &material)
{
    // Square roots of 0.0183 divided by the material's resistivity, over the 1.0544 of copper.
    struct Row {
        std::initializer_list<const char *> names;
        double factor;
    };
    static const Row rows[] = {
        {{"CU", "NN"}, 1},
        {{"CU GRAFEEN"}, 1.012},
        {{"AL"}, 0.78},
        {{"AU", "AG"}, std::sqrt(0.8318181818181818) / 1.0544},
        {{"FE", "IJZER", "IRON", "EISEN", "GIETIJZER", "CAST IRON", "GUSSEISEN"},
         std::sqrt(0.18865979381443299) / 1.0544},
        {{"NI"}, std::sqrt(0.26180257510729615) / 1.0544},
        {{"SN"}, std::sqrt(1.4076923076923078) / 1.0544},
        {{"ZN"}, std::sqrt(0.2928) / 1.0544},
        {{"PB"}, std::sqrt(0.08632075471698113) / 1.0544},
        {{"ROESTVRIJ STAAL", "STAINLESS STEEL", "ST", "ROSTFREIER STAHL", "VERZINKT STAAL",
          "PLATED STEEL", "VERZINKT STAHL"},
         std::sqrt(0.10166666666666667) / 1.0544},
        {{"WATER"}, std::sqrt(0.5545454545454546) / 1.0544},
        {{"ZEEWATER"}, std::sqrt(0.0010166666666666666) / 1.0544},
    };
    const QString name = services::strupr(material);
    for (const Row &row : rows) {
        for (const char *candidate : row.names) {
            if (name == QLatin1String(candidate))
                return row.factor;
        }
    }
    return std::nullopt;
}

} // namespace velmo::engineering
