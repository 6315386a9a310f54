#include "engineering/conductor_resistivity.h"

#include "engineering/engine_message.h"
#include "engineering/zuded_type_row.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/string_helpers.h"

#include <array>

namespace velmo::engineering {

namespace {

// Which setting a material follows: copper or aluminium values, or fixed numbers.
enum class Follows { Fixed, Copper, Aluminium, CopperRhoOnly };

struct MaterialRow {
    const char *name;
    Follows follows;
    double rho20;
    double alpha;
};

constexpr std::array material_rows{
    MaterialRow{"CU", Follows::Copper, 0, 0},
    MaterialRow{"NN", Follows::Copper, 0, 0},
    MaterialRow{"CUAL", Follows::Copper, 0, 0},
    MaterialRow{"AL", Follows::Aluminium, 0, 0},
    MaterialRow{"CU GRAFEEN", Follows::CopperRhoOnly, 0, 0.00345},
    MaterialRow{"CU GRAPHENE", Follows::CopperRhoOnly, 0, 0.00345},
    MaterialRow{"CU NORM", Follows::Fixed, 0.0175, 0.00393},
    MaterialRow{"AL NORM", Follows::Fixed, 0.0265, 0.0043},
    MaterialRow{"CU-IACS", Follows::Fixed, 0.015292, 0.00393},
    MaterialRow{"AG", Follows::Fixed, 0.0159, 0.0041},
    MaterialRow{"AU", Follows::Fixed, 0.022, 0.0036},
    MaterialRow{"FE", Follows::Fixed, 0.097, 0.0065},
    MaterialRow{"IJZER", Follows::Fixed, 0.097, 0.0065},
    MaterialRow{"IRON", Follows::Fixed, 0.097, 0.0065},
    MaterialRow{"EISEN", Follows::Fixed, 0.097, 0.0065},
    MaterialRow{"NI", Follows::Fixed, 0.0135, 0.0069},
    MaterialRow{"SN", Follows::Fixed, 0.013, 0.0047},
    MaterialRow{"ZN", Follows::Fixed, 0.0628, 0.0042},
    MaterialRow{"ROESTVRIJ STAAL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"STAINLESS STEEL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"ST", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"ROSTFREIER STAHL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"VERZINKT STAAL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"PLATED STEEL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"VERZINKT STAHL", Follows::Fixed, 0.069, 0.0047},
    MaterialRow{"GIETIJZER", Follows::Fixed, 0.15, 0.0047},
    MaterialRow{"CAST IRON", Follows::Fixed, 0.15, 0.0047},
    MaterialRow{"GUSSEISEN", Follows::Fixed, 0.15, 0.0047},
    MaterialRow{"WATER", Follows::Fixed, 1e9, 0.00047},
};

} // namespace

std::optional<Resistivity> resistivity_of_material(const QString &material,
                                                   const CopperAluminiumResistivity &settings)
{
    const QString name = services::strupr(material);
    for (const MaterialRow &row : material_rows) {
        if (name != QLatin1String(row.name))
            continue;
        switch (row.follows) {
        case Follows::Copper: return Resistivity{settings.cu, settings.cu_alpha};
        case Follows::Aluminium: return Resistivity{settings.al, settings.al_alpha};
        case Follows::CopperRhoOnly: return Resistivity{settings.cu, row.alpha};
        case Follows::Fixed: return Resistivity{row.rho20, row.alpha};
        }
    }
    return std::nullopt;
}

bool bepaal_soortelijke_weerstand(int, const QString &material, double &resistivity, double &alpha,
                                  const CopperAluminiumResistivity &settings)
{
    resistivity = 0;
    if (const auto found = resistivity_of_material(material, settings)) {
        resistivity = found->rho20;
        alpha = found->alpha;
    }
    if (resistivity >= 0.0001)
        return true;
    const QString name = services::strupr(material);
    meld(kind_error, QString(),
        engineering::bericht_teksten(QStringLiteral("engineering.program_error.core_material"), {name}));
    return false;
}

CopperAluminiumResistivity huidige_soortelijke_weerstanden()
{
    const model::ProgramState &s = model::program_state();
    return {s.elektrische_weerstand_coeff_Cu, s.elektrische_weerstand_coeff_Cu_tempafh, s.elektrische_weerstand_coeff_Al,
            s.elektrische_weerstand_coeff_Al_tempafh};
}

bool bepaal_soortelijke_weerstand(int row, const QString &material, double &resistivity, double &alpha)
{
    return bepaal_soortelijke_weerstand(row, material, resistivity, alpha, huidige_soortelijke_weerstanden());
}

void alle_velmotypen_soortelijke_elektrische_weerstand_aanpassen(double copper, double aluminium)
{
    const int rows = qMin(model::velmotypen_aantal, model::max_velmotypen);
    for (int row = 1; row <= rows; ++row) {
        model::velmotype &type = model::velmotypen()[row];
        const double value = services::strupr(type.kern_materiaal.text()) == QLatin1String("CU") ? copper : aluminium;
        type.soortelijke_weerstand_fase = value;
        type.soortelijke_weerstand_nul = value;
        type.soortelijke_weerstand_aarde = value;
        type.soortelijke_weerstand_afscherming =
            services::strupr(type.afscherming_materiaal.text()) == QLatin1String("AL") ? aluminium : value;
    }
}

bool is_busbar(const model::lijst2 &zuded) { return velmotype_of(zuded).toepassing == 78; }

} // namespace velmo::engineering
