#pragma once
// A zuded construction of the user's own (rows 1 to 8 of the zuded type table) as the
// construction editor shows it: texts and item indexes, one memo line per size. The editor
// window only copies these to and from its controls; the rules are here, without a window.
#include <QString>
#include <QStringList>

namespace velmo::model {
struct lijst2;
struct velmotype;
}

namespace velmo::dialogs {

struct UserConstructionForm {
    QString omschr;
    QString kern_materiaal;
    QStringList mm2;                 // conductor sizes, line k for size k
    QString isolatie;
    int isolatie_extra = 0;          // item indexes: 0 no, 1 yes (-1 nothing chosen)
    int aarde_aanwezig = 0;
    QString aarde_materiaal;
    QStringList mm2_aarde;
    int nul_aanwezig = 0;
    QString nul_materiaal;
    QStringList mm2_nul;
    int afscherming_aanwezig = 0;
    QString afscherming_materiaal;
    QStringList mm2_as;              // screen, and the armour with it
    int armering_aanwezig = 0;
    QString mantel;
    int functiebehoud = 0;
    int enkeladerig = 0;
    int flexibel = 0;                // 0..3: class 2, 21, 5, 6
    int bron_warmtegeleidingscoefficient = 0;  // 0 insulation chosen, 1 conductivity entered
    QString warmtegeleidingscoefficient;
    QString warmtegeleiding_relatievedikte;
    QString velmomaxbedrijfstemp;    // the temperature box's text; its first item is the default
    bool velmomaxbedrijfstemp_default = false;
    QString velmomaxkortsltemp;
    QString soortelijke_weerstand_fase;
    QString soortelijke_weerstand_versus_temp_fase;
    QString soortelijke_weerstand_afscherming;
    QString soortelijke_weerstand_versus_temp_afscherming;
    QStringList buitendiameter;
    QStringList gewicht;
    QStringList prijs;
    QString tan_d;

    bool operator==(const UserConstructionForm &) const = default;
};

// The number of sizes a construction has room for.
inline constexpr int construction_sizes = 31;

// A size as a memo line: every digit it has, with the decimal sign of the interface language.
QString size_line(double value);

// The construction of `row` in the interface language.
UserConstructionForm vars_naar_editvelden(const model::velmotype &row);

// Writes the construction into row `row_number` (1 to 8) and derives what follows from its
// materials. False after the message of a failed check; the row then keeps what the steps
// before the check wrote.
bool editvelden_naar_vars(const UserConstructionForm &form, int row_number);

// The default sizes the editor's default buttons fill a memo with, 31 lines, for the size
// system of the caller's zuded (0 mm², 1 AWG, 2 SWG; another system gives none). `material`
// is the earth's, neutral's or screen's material, `conductor` the conductor's.
enum class DefaultSizes { phase, earth_half, earth_small, neutral_half, neutral_small, screen };
QStringList default_sizes(DefaultSizes which, int size_system, const QString &material, const QString &conductor);

// Constructions are defined in mm² only: a zuded in AWG or SWG is set to mm², with a notice.
void user_construction_in_mm2(model::lijst2 &zuded);

} // namespace velmo::dialogs
