#include "engineering/conductor_sections.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/zuded_type_row.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/conductor_tables.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "services/string_helpers.h"

namespace velmo::engineering {

namespace {

using model::CrossSectionSet;
using model::CrossSectionTable;

// What differs between the protective earth and the neutral.
struct ConductorRole {
    int choice_error;
    MessageTexts choice_texts;
    int fixed_error;
    MessageTexts fixed_texts;
    CrossSectionTable CrossSectionSet::*half;
    CrossSectionTable CrossSectionSet::*thinnest_cu;
    CrossSectionTable CrossSectionSet::*thinnest_al;
    CrossSectionTable CrossSectionSet::*by3;
    model::PArray<double, 1, 31> model::velmotype::*per_type;
};

const ConductorRole &earth_role()
{
    static const ConductorRole role{
        36777,
        engineering::bericht_teksten(QStringLiteral("engineering.program_error.earth_conductor_not_defined")),
        37378,
        engineering::bericht_teksten(QStringLiteral("engineering.program_error.earth_fixed_section_not_set")),
        &CrossSectionSet::aarde_half_doorsnede,
        &CrossSectionSet::aarde_thinnest_Cu_doorsnede,
        &CrossSectionSet::aarde_thinnest_Al_doorsnede,
        &CrossSectionSet::aarde_by3_doorsnede,
        &model::velmotype::aarde_doorsnede};
    return role;
}

const ConductorRole &neutral_role()
{
    static const ConductorRole role{
        36776,
        engineering::bericht_teksten(QStringLiteral("engineering.program_error.neutral_not_defined")),
        37379,
        engineering::bericht_teksten(QStringLiteral("engineering.program_error.neutral_fixed_section_not_set")),
        &CrossSectionSet::nul_half_doorsnede,
        &CrossSectionSet::nul_thinnest_Cu_doorsnede,
        &CrossSectionSet::nul_thinnest_Al_doorsnede,
        &CrossSectionSet::nul_by3_doorsnede,
        &model::velmotype::nul_doorsnede};
    return role;
}

bool valid_size(int size) { return size >= 1 && size <= 31; }

double conductor_section(const ConductorRole &role, const engineering::Origin &origin, int choice,
                         int type_row, int phase_size, int fixed_size, int &parallel, bool copper)
{
    if (choice < 0 || choice > 5) {
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text), role.choice_texts);
        choice = 0;
    }
    if ((choice == 5 && fixed_size < 1) || fixed_size > 31) {
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text), role.fixed_texts);
        fixed_size = 1;
    }
    if (!valid_size(phase_size))
        return 0;
    if (type_row >= 1 && type_row <= 8)
        return (velmotype_row(type_row).*role.per_type)[phase_size];
    const CrossSectionSet &series = model::conductor_tables().sections.mm2awg;
    const model::BySizeNr<double> &active = model::conductor_tables().sizes.mm2AWG;
    switch (choice) {
    case 1: return active[phase_size];
    case 2:
        if (model::data_model().zlk_afgaand.een_aderig
            && model::program_state().aardenul_enkeladerig_werkelijkhalvedoorsnede == 1
            && parallel >= 2) {
            parallel = (parallel + 1) / 2;
            return active[phase_size];
        }
        return (series.*role.half)[phase_size];
    case 3: return (series.*(copper ? role.thinnest_cu : role.thinnest_al))[phase_size];
    case 4: return (series.*role.by3)[phase_size];
    case 5: return active[fixed_size];
    default: return 0;
    }
}

// Multi-core table value, or for single-core cables the single-core value (three times it
// when the multi-core screen is the larger).
double single_core_adjusted(model::lijst2 &zuded, const CrossSectionTable &multi, const CrossSectionTable &single,
                            int size)
{
    zuded.een_aderig_afgschermd_isx3gedaan = 0;
    const double a = multi[size];
    const double b = single[size];
    if (!zuded.een_aderig)
        return a;
    if (3 * a > b) {
        zuded.een_aderig_afgschermd_isx3gedaan = 1;
        return 3 * b;
    }
    return b;
}

double screen_table(model::lijst2 &zuded, int size)
{
    const CrossSectionSet &s = model::conductor_tables().sections.mm2awg;
    const model::velmotype &type = velmotype_of(zuded);
    const QString c = services::strupr(type.kern_materiaal);
    const QString m = services::strupr(type.afscherming_materiaal);
    auto is = [](const QString &text, std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (text == QLatin1String(name))
                return true;
        }
        return false;
    };
    const bool graphene = is(c, {"CU GRAFEEN", "CU GRAFENE"});
    const int kind = zuded.afgeschermd;
    if (kind == 1 || kind == 2) {
        if (graphene || (c == QLatin1String("CU") && is(m, {"CU", "CUAL"}))) {
            const bool single = zuded.is_awg == 0 && zuded.een_aderig;
            if (kind == 1)
                return (single ? s.afscherming_CuCu_HD604_sc_doorsnede : s.afscherming_CuCu_HD604_doorsnede)[size];
            return (single ? s.afscherming_CuCu_HD603_sc_doorsnede : s.afscherming_CuCu_HD603_doorsnede)[size];
        }
        if (c == QLatin1String("CU") && m == QLatin1String("AL"))
            return s.afscherming_CuAl_doorsnede[size];
        if (c == QLatin1String("AL") && m == QLatin1String("AL"))
            return s.afscherming_AlAl_doorsnede[size];
        if (c == QLatin1String("AL") && is(m, {"CU", "CU GRAFEEN", "CU GRAFENE", "CUAL"}))
            return s.afscherming_AlCu_doorsnede[size];
        if (c == QLatin1String("AL") && m == QLatin1String("ST"))
            return s.afscherming_AlSt_doorsnede[size];
        return s.afscherming_CuSt_doorsnede[size];
    }
    if (kind == 20) {
        if (c == QLatin1String("CU") && is(m, {"CU", "CUAL"}))
            return s.afscherming_CuCu_thinner_doorsnede[size];
        if ((c == QLatin1String("CU") || graphene) && m == QLatin1String("AL"))
            return s.afscherming_CuAl_thinner_doorsnede[size];
        if (c == QLatin1String("AL") && m == QLatin1String("AL"))
            return s.afscherming_AlAl_thinner_doorsnede[size];
        if (c == QLatin1String("AL") && is(m, {"CU", "CUGRAFEEN", "CUGRAFENE", "CUAL"}))
            return s.afscherming_AlCu_thinner_doorsnede[size];
        if (c == QLatin1String("AL") && m == QLatin1String("ST"))
            return s.afscherming_AlSt_thinner_doorsnede[size];
        return s.afscherming_CuSt_thinner_doorsnede[size];
    }
    // kind 30, thin
    if (c == QLatin1String("CU") && is(m, {"CU", "CUAL"}))
        return single_core_adjusted(zuded, s.afscherming_CuCu_thinnest_doorsnede,
                                    s.afscherming_CuCu_thinnest_sc_doorsnede, size);
    if (c == QLatin1String("CU") && m == QLatin1String("AL"))
        return s.afscherming_CuAl_thinnest_doorsnede[size];
    if (c == QLatin1String("AL") && m == QLatin1String("AL"))
        return s.afscherming_AlAl_thinnest_doorsnede[size];
    if (c == QLatin1String("AL") && is(m, {"CU", "CUAL"}))
        return single_core_adjusted(zuded, s.afscherming_AlCu_thinnest_doorsnede,
                                    s.afscherming_AlCu_thinnest_sc_doorsnede, size);
    if (c == QLatin1String("AL") && m == QLatin1String("ST"))
        return s.afscherming_AlSt_thinnest_doorsnede[size];
    return s.afscherming_CuSt_thinnest_doorsnede[size];
}

} // namespace

double bepaal_aarde_doorsnede_bij_fasedoorsnede(const engineering::Origin &origin, int choice, int type_row,
                                                int phase_size, int fixed_size, int &parallel, bool copper,
                                                bool &)
{
    return conductor_section(earth_role(), origin, choice, type_row, phase_size, fixed_size, parallel,
                             copper);
}

double bepaal_nul_doorsnede_bij_fasedoorsnede(const engineering::Origin &origin, int choice, int type_row,
                                              int phase_size, int fixed_size, int &parallel, bool copper,
                                              bool &)
{
    return conductor_section(neutral_role(), origin, choice, type_row, phase_size, fixed_size, parallel,
                             copper);
}

int aantal_geleiders_van_keuze(const model::lijst2 &zuded, int choice, int parallel)
{
    return choice == 3 && zuded.een_aderig && parallel >= 2 ? 1 : parallel;
}

int aantal_beschermingsgeleiders(const model::lijst2 &zuded, int parallel)
{
    const bool user_construction = zuded.velmotype_volgnr >= 1 && zuded.velmotype_volgnr <= 8;
    if (zuded.aarde == 5 && !user_construction && parallel >= 2)
        return 1;
    return aantal_geleiders_van_keuze(zuded, zuded.aarde, parallel);
}

double bepaal_afscherming_doorsnede_bij_fasedoorsnede(int module, int context, const QString &origin,
                                                      model::lijst2 &zuded, int phase_size, int caller1,
                                                      int caller2)
{
    model::check_instellingafscherming(module, context, origin, zuded.afgeschermd, 36779, true);
    const QString callers = QLatin1Char('/') + QString::number(caller1) + QLatin1Char('/') + QString::number(caller2);
    if ((zuded.afgeschermd == 40 && zuded.afgeschermdvastedoorsnedenr < 1) || zuded.afgeschermdvastedoorsnedenr > 31) {
        meld(kind_error, maak_string_vanafmodule(module, context, origin),
            engineering::bericht_teksten(QStringLiteral("engineering.program_error.screen_fixed_section_not_set"), {callers}));
        zuded.afgeschermdvastedoorsnedenr = 1;
    }
    if (!valid_size(phase_size))
        return 0;
    const int row = zuded.velmotype_volgnr;
    if (row >= 1 && row <= 8)
        return velmotype_row(row).afscherming_doorsnede[phase_size];
    switch (zuded.afgeschermd) {
    case 40:
        return valid_size(zuded.afgeschermdvastedoorsnedenr)
            ? model::conductor_tables().sizes.mm2AWG[zuded.afgeschermdvastedoorsnedenr] : 0;
    case 50: return velmotype_row(row).mm2awg_afscherming_pertype_doorsnede[phase_size];
    case 1:
    case 2:
    case 20:
    case 30: return screen_table(zuded, phase_size);
    default: {
        const QString value = QString::number(zuded.afgeschermd);
        const QString size = QString::number(phase_size);
        meld(kind_error, QString(),
            engineering::bericht_teksten(QStringLiteral("engineering.program_error.screen_section_number"), {callers, value, size}));
        return 0;
    }
    }
}

} // namespace velmo::engineering
